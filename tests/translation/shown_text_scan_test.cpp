// Every Russian text of the program reaches the user through a translation: the
// window's through Qt's, that of the engine, the readers and mincard-cli through their
// phrase tables. A Russian literal anywhere else would show Russian in the English
// program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shown_text_scan.h"

namespace mincard {
namespace {

namespace fs = std::filesystem;

TEST(ShownTextScan, FindsTheRussianLiteralsNoTranslationReaches) {
  struct Case {
    std::string_view Code;
    std::vector<int> Lines;  // where untranslated literals stand
  };
  const Case cases[] = {
      {R"(label->setText(tr("Файл"));)", {}},
      {R"(QCoreApplication::translate("Card", "строка %1").arg(n);)", {}},
      {R"(const char* kTexts[] = {QT_TRANSLATE_NOOP("Steps", "шаг"), nullptr};)", {}},
      {R"(constexpr Phrase kRow{"строка %1", "row %1"};)", {}},
      {"constexpr CountedPhrase kRows{\"%1 строка\", \"%1 строки\",\n \"%1 строк\", \"%1 row\", "
       "\"%1 rows\"};",
       {}},
      {"// «шаг» in a comment\n/* и «здесь» */ int x = 1'000;", {}},
      {R"(label->setText(QString("Файл"));)", {1}},
      {"int a;\nstd::string s = \"строка \" + std::to_string(n);", {2}},
      {R"(constexpr Phrase kForm{"ДНФ", "КНФ"};)", {1, 1}},  // no English beside them
      {R"(Show({"строка", Name()});)", {1}},                 // a call is no English
      {"auto s = u8\"шаг\";\nauto r = R\"x(\nшаг)x\";", {1, 2}},
      {R"(f(tr("a"), "б");)", {1}},
      {R"(constexpr char32_t kYo = U'ё'; auto t = U"ё";)", {1}},
  };
  for (const Case& c : cases) {
    std::vector<int> lines;
    for (const UntranslatedText& text : FindUntranslatedLiterals(c.Code))
      lines.push_back(text.Line);
    EXPECT_EQ(lines, c.Lines) << c.Code;
  }
  EXPECT_EQ(FindUntranslatedFormTexts("<string>Файл</string>\n<string notr=\"true\">Шаг</string>\n"
                                      "<string notr=\"true\">A</string>"),
            std::vector<int>{2});
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every source file of the programs, the tests aside: they check the Russian texts.
TEST(ShownTextScan, TheProgramsShowNoRussianLiteralUntranslated) {
  const fs::path root = MINCARD_SOURCE_DIR;
  int files = 0;
  for (const char* folder :
       {"texts", "engine", "entry", "session", "cli", "app", "display", "forms", "data", "bench"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      const std::string extension = path.extension().string();
      if (extension == ".ui") {
        ++files;
        for (int line : FindUntranslatedFormTexts(Contents(path)))
          ADD_FAILURE() << path.string() << ":" << line << ": a Russian text marked notr";
      } else if (extension == ".cpp" || extension == ".h") {
        ++files;
        for (const UntranslatedText& text : FindUntranslatedLiterals(Contents(path)))
          ADD_FAILURE() << path.string() << ":" << text.Line << ": " << text.Literal;
      }
    }
  }
  EXPECT_GT(files, 100);  // the folders were found
}

}  // namespace
}  // namespace mincard
