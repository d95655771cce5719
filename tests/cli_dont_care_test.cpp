// mincard-cli with don't-care rows: in the column, in a row list, by --dc beside --ones
// or --expr; the mistakes it refuses, and the trace's code of such rows.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"

namespace {

using namespace mincard::testing;

TEST(Cli, DontCareRowsFromEverySource) {
  const struct {
    const char* args;
    const char* out;
  } cases[] = {
      {"--column 01-x", " B\n"},
      // the odd BCD digits, the codes 10 to 15 never given
      {"--column '0101010101**X*x-'", " D\n"},
      {"--ones 'Σm(1,3,5,7,9) + Σd(10-15)'", " D\n"},
      {"--ones '1, 3, 5, 7, 9' --dc 'd(10-15)'", " D\n"},
      {"--ones 'm(1,3,5,7,9) + d(10-12)' --dc '13-15'", " D\n"},
      {"--expr '^A&D v A&^B&^C&D' --dc '10-15'", " D\n"},
      // the rows of M(…) are 0, those of d(…) don't-care, the others 1
      {"--ones 'M(0,2) + d(5)' --vars 3", " C v  A\n"},
      {"--ones 'M(0,2)' --dc 5 --vars 3", " C v  A\n"},
      // a don't-care row past the formula's letters widens the table; where the formula
      // is 1 on a row of --dc, the row is don't-care all the same
      {"--expr A --dc 5", " A\n"},
      {"--expr 'A v B' --vars 2 --dc 3", " B v  A\n"},
      {"--column 1---", "F = 1 (тождественная истина)\n"},
      {"--column 0-", "F = 0 (тождественная ложь)\n"},
      {"--ones 'm() + d(0-3)' --vars 2", "F = 0 (тождественная ложь)\n"},
      // LaTeX names the rows first, since the answers hold on the defined rows alone
      {"--ones 'm(1,3) + d(0,7)' --vars 3 --format latex",
       "\\begin{align*}\nF &= \\sum m(1, 3) + \\sum d(0, 7) \\\\\nF &= \\overline{A}C\n"
       "\\end{align*}\n"},
      {"--ones 'm(1,3) + d(0,7)' --vars 3 --format latex --form cnf",
       "\\begin{align*}\nF &= \\sum m(1, 3) + \\sum d(0, 7) \\\\\nF &= (C) \\land (\\overline{A})\n"
       "\\end{align*}\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
    EXPECT_EQ(run.err, "") << c.args;
  }
}

TEST(Cli, DontCareMistakesAreRefusedWithStatusTwo) {
  const struct {
    const char* args;
    const char* message;  // the line on standard error without the program's name and the hint
  } cases[] = {
      {"--ones 'm(1,3)' --dc 3",
       "строка 3 указана и в --ones, и в --dc: на ней функция либо равна 1, либо её значение не "
       "важно"},
      {"--ones 'M(0,2)' --dc 'd(2)' --vars 2",
       "строка 2 указана и в --ones, и в --dc: на ней функция либо равна 0, либо её значение не "
       "важно"},
      {"--ones 'm(1,3) + d(3)'",
       "--ones, знак 12: строка 3 указана и в m(…), и в d(…): на ней функция либо равна 1, либо "
       "её значение не важно"},
      {"--ones 1 --dc 'm(2)'",
       "--dc, знак 1: здесь перечисляются строки, где значение функции не важно: d(0, 7) или 0, 7"},
      {"--ones 1 --dc 256",
       "--dc, знак 1: строки 256 нет: номера строк от 0 до 255 (не больше 8 переменных)"},
      {"--column 01-y",
       "столбец функции «01-y» содержит не только 0, 1 и -; допустимы 0, 1 и знаки безразличной "
       "строки -, x, X, *"},
      {"--column 01-x --dc 1",
       "--dc допустим только вместе с --ones или --expr (в --column такие строки пишутся знаком "
       "-)"},
      {"--vars 2 --number 3 --dc 1",
       "--dc допустим только вместе с --ones или --expr (в --column такие строки пишутся знаком "
       "-)"},
      {"--dc 1",
       "--dc допустим только вместе с --ones или --expr (в --column такие строки пишутся знаком "
       "-)"},
      {"--ones 1 --dc 1 --dc 2", "параметр --dc указан дважды; каждый допустим один раз"},
  };
  for (const auto& c : cases) ExpectRefused(c.args, c.message);
}

TEST(Cli, TraceGivesDontCareRowsAndTheirSetAsideCellsACodeOfTheirOwn) {
  // Rows 00 (0), 01 (-), 10 (1), 11 (-); columns A, B, AB. The zero row strikes the
  // don't-care row's A; step 6 strikes the long AB on both don't-care rows; at step 7
  // their cells still live take code 10, and A is the unique conjunction of row 10.
  const CliRun run = RunCli("--column 0-1- --trace");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("step 1\n"
                         "00 0 9 0 0 0\n"
                         "01 - 10 0 0 0\n"
                         "10 1 0 0 0 0\n"
                         "11 - 10 0 0 0\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("step 6\n"
                         "00 0 1 1 1 1\n"
                         "01 - 10 2 0 3\n"
                         "10 1 0 0 2 3\n"
                         "11 - 10 0 0 3\n"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(
      run.out.ends_with("step 9\n"
                        "00 0 1 1 1 1\n"
                        "01 - 10 2 10 3\n"
                        "10 1 4 4 2 3\n"
                        "11 - 10 10 10 3\n"
                        " A\n"))
      << run.out;
}

}  // namespace
