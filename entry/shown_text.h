// A piece of the user's text as a message shows it, on a terminal or in a window: what
// would act on the screen instead of being seen, or could not be told from something
// else, is written as an escape.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mincard {

// The text as UTF-8 with a backslash escape for
// - every control character: "\t", "\r", "\n", "\x1B", "\u0085";
// - every format character (general category Cf), which reorders or hides text:
//   "\u202E", "\u061C", "\u200B", "\uFEFF", "\U000E0001";
// - every separator but the plain blank: "\u00A0", "\u2003", "\u2028";
// - every byte that is not part of well-formed UTF-8: "\xFF";
// - the backslash itself: "\\";
// cut where it would take more than `places` places on the screen, with "…" there (an
// escape takes a place for each of its characters, any other character one).
std::string ShownText(std::string_view utf8, std::size_t places);
// The same for text already decoded.
std::string ShownText(std::u32string_view text, std::size_t places);

// A line of prose that the user wrote for the window (a step text of messages.txt), whole
// and with the same escapes, except that the backslash and the tab stay as written.
std::string ShownProse(std::u32string_view line);

}  // namespace mincard
