/*
 * Converts between UTF-8 bytes and code points. ReadUtf8 judges one sequence, DecodeUtf8 steps
 * through a text by the lengths it returns until a 0 stops it, and AppendUtf8 goes the other way.
 */
#include "entry/utf8.h"

namespace mincard {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0u) == 0x80u;
}

}  // namespace

// Needs i < text.size(), since the lead byte is read unchecked. After a 0, c may hold a partial
// value.
std::size_t ReadUtf8(std::string_view text, std::size_t i, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80u) {
    c = lead;
    return 1;
  } else if ((lead & 0xE0u) == 0xC0u) {
    length = 2, least = 0x80, c = lead & 0x1Fu;
  } else if ((lead & 0xF0u) == 0xE0u) {
    length = 3, least = 0x800, c = lead & 0x0Fu;
  } else if ((lead & 0xF8u) == 0xF0u) {
    length = 4, least = 0x10000, c = lead & 0x07u;
  } else {
    return 0;
  }
  // Keeps the loop from reading past the end: E2 82 alone leaves 2 bytes where 3 are needed.
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(byte)) return 0;
    c = (c << 6) | (byte & 0x3Fu);
  }
  // C0 80 decodes to 0, below its least 0x80, so it is refused as overlong.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

DecodedText DecodeUtf8(std::string_view text) {
  DecodedText decoded;
  // Each code point takes at least one byte, so the byte count is room enough.
  decoded.CodePoints.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = ReadUtf8(text, i, c);
    if (length == 0) {
      decoded.Valid = false;
      break;
    }
    decoded.CodePoints.push_back(c);
    i += length;
  }
  return decoded;
}

// U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace mincard
