// The user's text as the messages show it: which characters become escapes, and where a
// long text is cut.
#include "entry/shown_text.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/utf8.h"

namespace mincard {
namespace {

struct ShownCase {
  std::string text;  // UTF-8, or bytes that are not
  std::string shown;
};

// Each case through both forms of ShownText: the bytes, and the code points when the
// bytes are UTF-8.
void ExpectShown(const ShownCase& c, std::size_t places) {
  EXPECT_EQ(ShownText(std::string_view(c.text), places), c.shown) << c.text;
  const DecodedText decoded = DecodeUtf8(c.text);
  if (decoded.Valid) {
    EXPECT_EQ(ShownText(std::u32string_view(decoded.CodePoints), places), c.shown) << c.text;
  }
}

TEST(ShownText, EscapesWhatActsOnTheScreenOrHides) {
  const ShownCase cases[] = {
      {"A & (B v C)", "A & (B v C)"},
      {"пять Σm(1) ¬A∧B ⊕ 😀", "пять Σm(1) ¬A∧B ⊕ 😀"},
      {"a\\b", "a\\\\b"},
      {"\t\r\n", "\\t\\r\\n"},
      {"\x1B[2J\x07\x7F", "\\x1B[2J\\x07\\x7F"},
      {std::string("A\0B", 3), "A\\x00B"},
      {"\u0085\u009B", "\\u0085\\u009B"},
      // bytes that are not UTF-8: a stray byte, a cut letter, an overlong form, a
      // surrogate, a code point past U+10FFFF
      {"\xFF\xC2", "\\xFF\\xC2"},
      {"A\xE2\x88", "A\\xE2\\x88"},
      {"\xC0\x80", "\\xC0\\x80"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      // format characters, which reorder or hide text, and their neighbours, which do not
      {"A\u202EB", "A\\u202EB"},
      {"\u00AD\u0600\u0605\u061C\u06DD\u070F\u0890\u08E2\u180E",
       "\\u00AD\\u0600\\u0605\\u061C\\u06DD\\u070F\\u0890\\u08E2\\u180E"},
      {"\u200B\u200C\u200D\u200E\u200F", "\\u200B\\u200C\\u200D\\u200E\\u200F"},
      {"\u202A\u202B\u202C\u202D", "\\u202A\\u202B\\u202C\\u202D"},
      {"\u2060\u2064\u2066\u2067\u2068\u2069\u206F",
       "\\u2060\\u2064\\u2066\\u2067\\u2068\\u2069\\u206F"},
      {"\uFEFF\uFFF9\uFFFB", "\\uFEFF\\uFFF9\\uFFFB"},
      {"\U000110BD\U0001343F\U0001BCA0\U0001D173\U000E0001\U000E007F",
       "\\U000110BD\\U0001343F\\U0001BCA0\\U0001D173\\U000E0001\\U000E007F"},
      {"\u061B\u2010\u2030\u2070\uFFFC\U000E0100", "\u061B\u2010\u2030\u2070\uFFFC\U000E0100"},
      // separators other than the blank
      {"A B", "A B"},
      {"\u00A0\u2003\u2009\u202F\u3000", "\\u00A0\\u2003\\u2009\\u202F\\u3000"},
      {"\u2028\u2029", "\\u2028\\u2029"},
  };
  for (const ShownCase& c : cases) ExpectShown(c, 60);
}

TEST(ShownText, IsCutWhereItWouldTakeMoreThanItsPlaces) {
  const std::string escapes16 = [] {
    std::string text;
    for (int i = 0; i < 16; ++i) text += '\x01';
    return text;
  }();
  const std::string escaped15 = [] {
    std::string text;
    for (int i = 0; i < 15; ++i) text += "\\x01";
    return text;
  }();
  const ShownCase cases[] = {
      {std::string(60, '7'), std::string(60, '7')},
      {std::string(61, '7'), std::string(60, '7') + "…"},
      {std::string(59, 'x') + "ж", std::string(59, 'x') + "ж"},
      {std::string(59, 'x') + "жж", std::string(59, 'x') + "ж…"},
      {std::string(57, 'x') + "\u202E", std::string(57, 'x') + "…"},  // the escape takes six
      {std::string(54, 'x') + "\u202E", std::string(54, 'x') + "\\u202E"},
      {escapes16, escaped15 + "…"},
  };
  for (const ShownCase& c : cases) ExpectShown(c, 60);
  ExpectShown({"0123456789", "0123…"}, 4);
}

}  // namespace
}  // namespace mincard
