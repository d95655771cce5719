#include "engine/message.h"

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
  for (const Case& c : cases) EXPECT_EQ(Fill(c.Pattern, {"7", "%1"}), c.Expected) << c.Pattern;
}

TEST(Fill, EachArgumentInTheLanguageOfItsPlace) {
  constexpr Phrase kRow{"строка %1: %2", "row %1: %2"};
  constexpr Phrase kOne{"единица", "one"};
  const Message message = Fill(kRow, {"5", kOne});
  EXPECT_EQ(message.In(Language::Russian), "строка 5: единица");
  EXPECT_EQ(message.In(Language::English), "row 5: one");
  EXPECT_EQ((message + Message(" ") + kOne).English, "row 5: one one");
}

TEST(LanguageOfLocale, RussianOnlyForRussianLocales) {
  EXPECT_EQ(LanguageOfLocale("ru_RU.UTF-8"), Language::Russian);
  EXPECT_EQ(LanguageOfLocale("ru"), Language::Russian);
  for (const char* name : {"", "C", "C.UTF-8", "POSIX", "en_US.UTF-8", "de_DE", "uk_UA.UTF-8"})
    EXPECT_EQ(LanguageOfLocale(name), Language::English) << name;
}

}  // namespace
}  // namespace mincard
