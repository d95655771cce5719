// A piece of the user's input as a message on the terminal may show it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mincard::cli {

inline constexpr std::size_t kShownInputLength = 60;

// The text with a backslash escape for every control character ("\r", "\t", "\x1B"),
// for every byte that is not part of valid UTF-8 ("\xFF"), for the invisible characters
// that reorder or hide text ("\u202E") and for the backslash itself ("\\"); cut where it
// would take more than kShownInputLength places on the screen, with "…" there.
std::string ShownInput(std::string_view text);

}  // namespace mincard::cli
