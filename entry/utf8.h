// UTF-8 text as code points, so that a position in it counts what the user sees
// as one character (a QLineEdit's cursor counts the same for every character the
// function texts use).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mincard {

// Reads strictly: overlong forms, surrogates, code points past U+10FFFF and sequences cut
// short are not well-formed. The length of the well-formed sequence that starts at
// text[i], with its code point in c; 0 when the bytes there are not one.
std::size_t ReadUtf8(std::string_view text, std::size_t i, char32_t& c);

struct DecodedText {
  std::u32string CodePoints;  // the text up to the first bad sequence
  bool Valid = true;          // false when a byte sequence is not well-formed UTF-8
};

// The whole text by ReadUtf8; when it is not valid, CodePoints ends just before the bad
// sequence, so its size is the position of the fault.
DecodedText DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& out, char32_t c);

}  // namespace mincard
