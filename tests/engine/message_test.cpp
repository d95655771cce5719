/*
 * Checks the bilingual texts: filling numbered places in a pattern, choosing a plural form by
 * count, and choosing the language from a locale name. Expected texts are written out in full, so
 * a changed wording rule fails on the exact string.
 */
#include "texts/message.h"

#include <gtest/gtest.h>

namespace mincard {
namespace {

TEST(Fill, PlacesArgumentsInOnePass) {
  struct Case {
    std::string_view Pattern;
    std::string Expected;
  };
  const Case cases[] = {
      {"row %1 of %2", "row 7 of %1"},  // an argument's own %1 is not a place
      {"%2, %1", "%1, 7"},
      {"%3 stays", "%3 stays"},  // no third argument
      {"100%% and %", "100% and %"},
      {"%0 %a %", "%0 %a %"},
  };
  // Each pattern gets "7" for %1 and the text "%1" for %2. A second pass over "%2, %1" would turn
  // "%1, 7" into "7, 7".
  for (const Case& c : cases) EXPECT_EQ(Fill(c.Pattern, {"7", "%1"}), c.Expected) << c.Pattern;
}

TEST(Fill, EachArgumentInTheLanguageOfItsPlace) {
  constexpr Phrase kRow{"строка %1: %2", "row %1: %2"};
  constexpr Phrase kOne{"единица", "one"};
  // The plain "5" appears in both languages, while kOne gives each language its own word.
  const Message message = Fill(kRow, {"5", kOne});
  EXPECT_EQ(message.In(Language::Russian), "строка 5: единица");
  EXPECT_EQ(message.In(Language::English), "row 5: one");
  EXPECT_EQ((message + Message(" ") + kOne).English, "row 5: one one");
}

TEST(Counted, RussianHasThreeFormsEnglishTwo) {
  constexpr CountedPhrase kRows{"%1 строка", "%1 строки", "%1 строк", "%1 row", "%1 rows"};
  struct Case {
    long long Count;
    std::string_view Russian;
    std::string_view English;
  };
  // Russian goes by the last two digits: 21 and 101 take the form of 1, but 11 and 111 take that
  // of 5.
  const Case cases[] = {
      {0, "0 строк", "0 rows"},     {1, "1 строка", "1 row"},       {2, "2 строки", "2 rows"},
      {4, "4 строки", "4 rows"},    {5, "5 строк", "5 rows"},       {11, "11 строк", "11 rows"},
      {12, "12 строк", "12 rows"},  {14, "14 строк", "14 rows"},    {21, "21 строка", "21 rows"},
      {22, "22 строки", "22 rows"}, {111, "111 строк", "111 rows"}, {101, "101 строка", "101 rows"},
  };
  for (const Case& c : cases) {
    const Message message = Counted(kRows, c.Count);
    EXPECT_EQ(message.Russian, c.Russian);
    EXPECT_EQ(message.English, c.English);
  }
}

TEST(LanguageOfLocale, RussianOnlyForRussianLocales) {
  EXPECT_EQ(LanguageOfLocale("ru_RU.UTF-8"), Language::Russian);
  EXPECT_EQ(LanguageOfLocale("ru"), Language::Russian);
  for (const char* name : {"", "C", "C.UTF-8", "POSIX", "en_US.UTF-8", "de_DE", "uk_UA.UTF-8"})
    EXPECT_EQ(LanguageOfLocale(name), Language::English) << name;
}

}  // namespace
}  // namespace mincard
