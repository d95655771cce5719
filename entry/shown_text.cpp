#include "entry/shown_text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "entry/utf8.h"

namespace mincard {

namespace {

struct Range {
  char32_t First, Last;
};

// The format characters of Unicode 15 (general category Cf).
constexpr Range kFormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool IsFormatCharacter(char32_t c) {
  const Range* range = std::upper_bound(std::begin(kFormatCharacters), std::end(kFormatCharacters),
                                        c, [](char32_t x, const Range& r) { return x < r.First; });
  return range != std::begin(kFormatCharacters) && c <= std::prev(range)->Last;
}

// Controls (Cc), separators other than the blank (Zs, Zl, Zp), and what is no character.
bool IsEscaped(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool separator = c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
                         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
  const bool noCharacter = (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
  return control || separator || noCharacter || IsFormatCharacter(c);
}

std::string Escape(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The shown form of a character.
std::string Shown(char32_t c) {
  switch (c) {
    case U'\\':
      return "\\\\";
    case U'\t':
      return "\\t";
    case U'\r':
      return "\\r";
    case U'\n':
      return "\\n";
    default:
      break;
  }
  if (!IsEscaped(c)) {
    std::string text;
    AppendUtf8(text, c);
    return text;
  }
  const auto code = static_cast<unsigned>(c);
  if (c < 0x80) return Escape("\\x%02X", code);
  return Escape(c > 0xFFFF ? "\\U%08X" : "\\u%04X", code);
}

// Appends the piece when it fits in the places left, and says whether it did. An escape
// (the only piece that starts with a backslash) takes a place for each of its
// characters, any other piece, one character, one.
bool Fit(std::string& shown, std::size_t& left, const std::string& piece) {
  const std::size_t width = piece[0] == '\\' ? piece.size() : 1;
  if (width > left) return false;
  shown += piece;
  left -= width;
  return true;
}

}  // namespace

std::string ShownText(std::u32string_view text, std::size_t places) {
  std::string shown;
  for (const char32_t c : text) {
    if (!Fit(shown, places, Shown(c))) return shown + "…";
  }
  return shown;
}

std::string ShownProse(std::u32string_view line) {
  std::string shown;
  for (const char32_t c : line) {
    if (c == U'\\' || c == U'\t') {
      AppendUtf8(shown, c);
    } else {
      shown += Shown(c);
    }
  }
  return shown;
}

std::string ShownText(std::string_view utf8, std::size_t places) {
  std::string shown;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t length = ReadUtf8(utf8, i, c);
    const std::string piece =
        length == 0 ? Escape("\\x%02X", static_cast<unsigned char>(utf8[i])) : Shown(c);
    if (!Fit(shown, places, piece)) return shown + "…";
    i += length == 0 ? 1 : length;
  }
  return shown;
}

}  // namespace mincard
