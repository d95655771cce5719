// mincard-cli with a function typed as a formula or as its rows, and its answers in
// LaTeX.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"

namespace {

using namespace mincard::testing;

TEST(Cli, FormulasAndRowListsGiveTheSameAnswersAsTheirColumns) {
  std::string alternate;
  for (int r = 0; r < 128; ++r) alternate += "01";
  const struct {
    std::string text;    // --expr or --ones and the rest
    std::string column;  // the same function written out
  } cases[] = {
      {"--expr '^A&B v C'", "--column 01110101"},
      {"--expr 'f = ¬A·B ∨ A·C̄'", "--column 00111010"},
      {"--expr '(a xor b) and not c'", "--column 00101000"},
      {"--expr h", "--column " + alternate},  // H alone: eight variables
      // constants keep --vars, 4 by default; --vars widens a formula, traced to show it
      {"--expr 1", "--column 1111111111111111"},
      {"--vars 2 --expr '0 v 0'", "--column 0000"},
      {"--vars 4 --expr 'A v B' --trace", "--column 0000111111111111 --trace"},
      // a row list takes --vars, 4 by default, or more when a row needs it
      {"--ones '1, 3, 5-7' --vars 3", "--column 01010111"},
      {"--ones 'Σm(1,3)' --vars 2", "--column 0101"},
      {"--ones 'm(5)' --vars 2", "--column 00000100"},
      {"--ones 1", "--column 0100000000000000"},
      {"--ones=255", "--column " + std::string(255, '0') + "1"},
      // M(...) lists the rows where the function is 0
      {"--ones 'M(0,2)' --vars 2", "--column 0101"},
      {"--ones 'ΠM(0, 2)' --vars 2", "--column 0101"},
      {"--expr '∏M(1)'", "--column 1011111111111111"},
      {"--ones 'M(5)' --vars 2", "--column 11111011"},
      // a letter with macron in one character, as documents write it
      {"--expr 'ĀB v C'", "--column 01110101"},
      {"--expr 'f = ¬A·B ∨ A·C\u0304'", "--column 00111010"},
  };
  for (const auto& c : cases) {
    const CliRun text = RunCli(c.text);
    const CliRun column = RunCli(c.column);
    EXPECT_EQ(text.status, 0) << c.text << "\n" << text.err;
    EXPECT_EQ(text.err, "") << c.text;
    EXPECT_EQ(text.out, column.out) << c.text;
    EXPECT_FALSE(text.out.empty()) << c.text;
  }
}

// Each way of giving a function makes the same function: the trace, which shows its
// value on every row, and the answers are the same; --batch gives those answers too.
TEST(Cli, EverySourceOfAFunctionTracesTheSame) {
  const std::string sources[] = {
      "--vars 3",  // the sample function
      "--vars 3 --number 230",
      "--column 11100110",
      "--vars 3 --ones '0-2, 5, 6'",
      "--expr \"B'C + BC' + A'B'C'\"",
  };
  const CliRun sample = RunCli(sources[0] + std::string(" --trace"));
  ASSERT_EQ(sample.status, 0) << sample.err;
  EXPECT_NE(sample.out.find("step 1\n000 1 "), std::string::npos) << sample.out;
  for (const std::string& source : sources) {
    const CliRun run = RunCli(source + " --trace");
    EXPECT_EQ(run.status, 0) << source << "\n" << run.err;
    EXPECT_EQ(run.out, sample.out) << source;
  }
  const std::string first = "^B& C v  B&^C v ^A&^B";
  const std::string second = "^B& C v  B&^C v ^A&^C";
  EXPECT_TRUE(sample.out.ends_with("\n" + first + "\n" + second + "\n")) << sample.out;
  EXPECT_EQ(RunCli("--vars 3 --batch", "230\n").out, "230\t2\t" + first + "\t" + second + "\n");
}

// What --help says of the variable count and of the row lists is what the options do:
// a row list keeps --vars (4 by default), a formula goes by its highest letter, and M
// lists the rows where the function is 0.
TEST(Cli, HelpAgreesWithTheRowLists) {
  const CliRun help = RunCli("--help");
  ASSERT_EQ(help.status, 0);
  EXPECT_EQ(help.out.find("наименьшее"), std::string::npos) << help.out;
  for (const char* shown : {"с --expr — по старшей букве",
                            "переменных N (по умолчанию 4) или больше, если нужно номерам",
                            "или где она равна 0: \"M(0,2)\", \"ΠM(0,2)\", \"∏M(0,2)\""}) {
    EXPECT_NE(help.out.find(shown), std::string::npos) << shown;
  }
  EXPECT_EQ(RunCli("--ones 'm(1)'").out, RunCli("--vars 4 --column 0100000000000000").out);
  EXPECT_EQ(RunCli("--expr B").out, RunCli("--column 0101").out);
}

TEST(Cli, AnswersInLatex) {
  const CliRun sample = RunCli("--vars 3 --format latex");
  EXPECT_EQ(sample.status, 0);
  EXPECT_EQ(sample.out,
            "\\begin{align*}\n"
            "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{B} \\\\\n"
            "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{C}\n"
            "\\end{align*}\n");

  const CliRun one = RunCli("--expr '^A&B v C' --format=latex");
  EXPECT_EQ(one.out, "\\begin{align*}\nF &= C \\lor \\overline{A}B\n\\end{align*}\n");

  const CliRun text = RunCli("--vars 3 --format text");
  EXPECT_EQ(text.out, RunCli("--vars 3").out);

  const CliRun batch = RunCli("--vars 2 --batch --format latex", "6\n15\n");
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(batch.out,
            "6\t1\t\\overline{A}B \\lor A\\overline{B}\n"
            "15\t1\t1\n");
}

TEST(Cli, BadFormulasAndRowListsAreRefusedWithStatusTwo) {
  const struct {
    const char* args;
    const char* message;  // the whole line after "mincard-cli: "
  } cases[] = {
      {"--expr 'A & & B'", "--expr, знак 5: перед «&» нет операнда"},
      {"--expr ''", "--expr, знак 1: пустой текст: введите формулу или номера строк"},
      {"--expr 'A & I'",
       "--expr, знак 5: «I» не переменная: переменные — буквы от A до H, «или» — буква v"},
      {"--expr '¬(A ∨ B'", "--expr, знак 2: скобка «(» не закрыта"},
      {"--expr \"$(printf 'A\\377')\"",
       "--expr, знак 2: текст не в кодировке UTF-8: здесь недопустимая последовательность байтов"},
      {"--ones '1, 256'",
       "--ones, знак 4: строки 256 нет: номера строк от 0 до 255 (не больше 8 переменных)"},
      {"--ones 'A'", "--ones, знак 1: в списке строк допустимы номера, запятые и дефисы, а не «A»"},
      {"--ones '7-5'", "--ones, знак 1: диапазон 7-5 убывает: пишите 5-7"},
      {"--expr A --ones 1",
       "--number, --column, --expr, --ones и --batch несовместимы; допустим только один из них"},
      {"--expr A --batch",
       "--number, --column, --expr, --ones и --batch несовместимы; допустим только один из них"},
      {"--expr A --expr B", "параметр --expr указан дважды; каждый допустим один раз"},
      {"--ones", "после --ones нет значения"},
      {"--format pdf", "запись ответов «pdf» неизвестна; допустимы text, latex и pla"},
  };
  for (const auto& c : cases) ExpectRefused(c.args, c.message);
}

TEST(Cli, HelpNamesTheFunctionTextsAndTheFormat) {
  const CliRun run = RunCli("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--expr TEXT", "--ones LIST", "--format F"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
