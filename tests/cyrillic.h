// Whether a text holds a Cyrillic letter: in UTF-8 every character of U+0400 .. U+04FF,
// and no other, begins with one of the bytes D0 .. D3.
#pragma once

#include <string>
#include <string_view>

namespace mincard::testing {

inline bool HasCyrillic(std::string_view utf8) {
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xD0 && byte <= 0xD3) return true;
  }
  return false;
}

// The Cyrillic letters of a text, each as its UTF-8 bytes.
inline std::string CyrillicLetters(std::string_view utf8) {
  std::string letters;
  for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte >= 0xD0 && byte <= 0xD3) letters += utf8.substr(i, 2);
  }
  return letters;
}

}  // namespace mincard::testing
