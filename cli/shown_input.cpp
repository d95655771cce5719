#include "cli/shown_input.h"

#include <cstdint>
#include <cstdio>

namespace mincard::cli {

namespace {

// The length of the valid UTF-8 sequence at the start of text, and its code point; 0
// when the text does not start with one.
std::size_t DecodeUtf8(std::string_view text, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

// Characters that a terminal takes as commands, or that reorder or hide the text.
bool IsHidden(char32_t code) {
  return (code >= 0x80 && code <= 0x9F) || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
}

std::string Escape(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The shown form of the character at the start of text, and how many bytes it takes.
std::string ShownCharacter(std::string_view text, std::size_t& used) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  used = 1;
  switch (lead) {
    case '\\':
      return "\\\\";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    case '\n':
      return "\\n";
    default:
      break;
  }
  if (lead >= 0x20 && lead < 0x7F) return std::string(1, static_cast<char>(lead));
  char32_t code = 0;
  const std::size_t length = lead < 0x80 ? 0 : DecodeUtf8(text, code);
  if (length == 0) return Escape("\\x%02X", lead);
  used = length;
  if (IsHidden(code)) return Escape("\\u%04X", static_cast<unsigned>(code));
  return std::string(text.substr(0, length));
}

}  // namespace

std::string ShownInput(std::string_view text) {
  std::string shown;
  std::size_t width = 0;  // in characters on the screen
  while (!text.empty()) {
    std::size_t used = 0;
    const std::string next = ShownCharacter(text, used);
    const std::size_t nextWidth = used > 1 ? 1 : next.size();  // a UTF-8 letter takes one place
    if (width + nextWidth > kShownInputLength) return shown + "…";
    shown += next;
    width += nextWidth;
    text.remove_prefix(used);
  }
  return shown;
}

}  // namespace mincard::cli
