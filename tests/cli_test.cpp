// mincard-cli as a user runs it: its output, its messages and its exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli_run.h"
#include "eight_variable_set.h"

namespace {

using namespace mincard::testing;

TEST(Cli, AnswersOfNumbersColumnsAndSamples) {
  // In a number row 0 is the highest bit: 13 for two variables is 1101, which is 1 on rows 00, 01
  // and 11, so the answer is ^A v B. 4294967295 is 2^32 - 1, a 1 in each of the 32 rows of five
  // variables.
  const struct {
    const char* args;
    const char* out;
  } cases[] = {
      {"",
       "^A&^C v  A& C v ^A&^B&^D v  A& B& D\n^A&^C v  A& C v ^B& C&^D v  A& B& D\n"
       "^A&^C v  A& C v ^A&^B&^D v  B&^C& D\n^A&^C v  A& C v ^B& C&^D v  B&^C& D\n"},
      {"--vars 5", "^A& D v  A& B&^C v  A& B& E v  B& D\n"},
      {"--vars 2 --number 6", "^A& B v  A&^B\n"},
      {"--number=13 --vars=2", "^A v  B\n"},
      {"--column 01111110", "^B& C v ^A& B v  A&^C\n^A& C v  B&^C v  A&^B\n"},
      {"--vars 3 --column 11111111", "F = 1 (тождественная истина)\n"},
      {"--vars 1 --number 0", "F = 0 (тождественная ложь)\n"},
      {"--vars 5 --number 4294967295", "F = 1 (тождественная истина)\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
    // A successful run must leave standard error empty, so that a stray warning fails the test
    // too.
    EXPECT_EQ(run.err, "") << c.args;
  }
}

TEST(Cli, BadInputIsRefusedWithStatusTwo) {
  // The upper bound follows from the variables: N of them have 2^N rows, so the largest number is
  // 2^(2^N) - 1. That is 15 for two, 65535 for the default four and 4294967295 for five.
  const struct {
    const char* args;
    const char* mentions;  // part of the message that says what is allowed
  } cases[] = {
      {"--number 12x", "от 0 до 65535"},
      {"--number ''", "от 0 до 65535"},
      {"--number -1", "меньше 0"},
      {"--vars 2 --number 16", "больше 15"},
      {"--vars 5 --number 4294967296", "4294967295"},
      {"--number 99999999999999999999999", "65535"},
      {"--vars 0", "от 1 до 8"},
      {"--vars 9", "от 1 до 8"},
      {"--vars six", "от 1 до 8"},
      {"--vars 6 --number 1", "от 1 до 5"},
      {"--column 0110011", "2, 4, 8"},
      {"--column 012", "допустимы 0, 1 и знаки безразличной строки -, x, X, *"},
      {"--vars 3 --column 0110", "8"},
      {"--column ''", "2, 4, 8"},
      {"--colour 0110", "--column"},
      {"--vars 3 --vars 4", "дважды"},
      {"--trace --trace", "дважды"},
      {"--number 1 --column 01", "только один"},
      {"--vars", "нет значения"},
      {"--help=yes", "не принимает"},
      {"extra", "допустимы"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.args << ": " << run.err;
    // Counts line ends, so the message has to be one complete line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args;
  }
}

TEST(Cli, BatchStreamsAndReportsBadLinesByNumber) {
  const CliRun run = RunCli("--vars 2 --batch", "6\n13\r\nseven\n16\n0\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out,
            "6\t1\t^A& B v  A&^B\n"
            "13\t1\t^A v  B\n"
            "0\t1\tF = 0 (тождественная ложь)\n");
  EXPECT_NE(run.err.find("строка 3"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("строка 4"), std::string::npos) << run.err;

  const CliRun good = RunCli("--batch", "60471\n");
  EXPECT_EQ(good.status, 0);
  // The first eight characters are the number, a tab, the count of answers and a tab. 60471 is the
  // function the tool answers without arguments, which has four shortest forms.
  EXPECT_EQ(good.out.substr(0, 8), "60471\t4\t");
}

// A --batch line longer than any function number or column is refused as soon as it is, so an
// input without line ends cannot fill the memory; the lines before it are answered.
TEST(Cli, BatchRefusesALineTooLongForANumber) {
  // With 299 zeros in front, 13 makes a line of 301 bytes and is refused, while 6 makes one of 300
  // and is answered. The carriage return in the third case does not count towards the 300.
  const std::string zeros(299, '0');
  const struct {
    std::string input;
    Shell shell;
    int status;
    std::string out;
    const char* err;  // in the one line on standard error; "" for none
  } cases[] = {
      {"6\n" + zeros + "13\n",
       {},
       2,
       "6\t1\t^A& B v  A&^B\n",
       "строка 2: длиннее 300 байт, а номер и столбец функции короче: «0000"},
      {"6\n" + std::string(301, '7') + "\n6\n",
       {},
       2,
       "6\t1\t^A& B v  A&^B\n",
       "строка 2: длиннее 300 байт"},
      {zeros + "6\n" + zeros + "6\r\n",
       {},
       0,
       zeros + "6\t1\t^A& B v  A&^B\n" + zeros + "6\t1\t^A& B v  A&^B\n",
       ""},
      // no line end at all; the CPU limit ends a run that reads on
      {"",
       {.setUp = "ulimit -t 20", .stdinFrom = "/dev/zero"},
       2,
       "",
       "строка 1: длиннее 300 байт, а номер и столбец функции короче: «\\x00\\x00"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli("--vars 2 --batch", c.input, c.shell);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.out, c.out) << c.err;
    // An empty text means that nothing may be printed. It needs a branch of its own, because a
    // search for an empty string succeeds in any text.
    if (*c.err == '\0') {
      EXPECT_EQ(run.err, "");
    } else {
      // In the second case the 6 after the long line gets no answer: reading ends at a line that
      // is too long, unlike at one that is merely wrong.
      EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
      EXPECT_EQ(Lines(run.err), 1u) << run.err;
    }
  }
}

// Without a time limit: under the sanitizers on a busy machine a run may take longer than
// the default ten seconds, and what is compared here is the answers.
TEST(Cli, EnumerationIsTheReference) {
  // 32766 is 2^15 - 2, which is 1 on all 16 rows but the first and the last. Its shortest forms
  // join the four variables in a ring of terms such as A&^B, and there are 3! = 6 such rings.
  const CliRun exact = RunCli("--number 32766 --time-limit 0");
  const CliRun all = RunCli("--number 32766 --exhaustive --time-limit 0");
  EXPECT_EQ(all.status, 0);
  // Compares the text as a whole, so both searches must list the answers in the same order too.
  EXPECT_EQ(all.out, exact.out);
  EXPECT_EQ(std::count(exact.out.begin(), exact.out.end(), '\n'), 6);

  // The same kind of function for five variables. The number given is 2147483646, so finding
  // 2147483647 in the message cannot be a mere echo of the input.
  const CliRun tooMany = RunCli("--vars 5 --number 2147483646 --exhaustive");
  EXPECT_EQ(tooMany.status, 3);
  EXPECT_EQ(tooMany.out, "");
  EXPECT_NE(tooMany.err.find("2147483647"), std::string::npos) << tooMany.err;

  const CliRun exactFive = RunCli("--vars 5 --number 2147483646 --time-limit 0");
  EXPECT_EQ(exactFive.status, 0);
  // The rings of five variables: 4! = 24.
  EXPECT_EQ(std::count(exactFive.out.begin(), exactFive.out.end(), '\n'), 24);
}

TEST(Cli, ManyVariablesAndTheTimeLimit) {
  const CliRun six = RunCli("--vars 6");
  EXPECT_EQ(six.status, 0);
  EXPECT_EQ(six.out, "^A&^B&^C&^D v ^E&^F v  E& F v ^A&^B& C& D v  A& B&^C&^D v  A& B& C& D\n");

  // A function of the benchmark set that takes tens of thousands of branches.
  const CliRun timed = RunCli("--column " + mincard::testing::EightVariableFunctions().at(5) +
                              " --time-limit 0.001");
  EXPECT_EQ(timed.status, 3);
  // A search that runs out of time prints no partial list, so nothing on standard output can be
  // mistaken for the complete answer.
  EXPECT_EQ(timed.out, "");
  EXPECT_NE(timed.err.find("--time-limit"), std::string::npos) << timed.err;
  EXPECT_NE(timed.err.find("проверено ветвей"), std::string::npos) << timed.err;

  // Eight variables, 1 exactly when one to three inputs are 1: far too many answers.
  std::string band;
  // Character r of the column is the value of row r, and the ones among the bits of r are the
  // inputs that are 1. Rows 0 and 15 get 0, as they have none and four; row 7 has three and gets
  // 1.
  for (int r = 0; r < 256; ++r) {
    const int ones = __builtin_popcount(r);
    band += (ones >= 1 && ones <= 3) ? '1' : '0';
  }
  const CliRun many = RunCli("--column " + band);
  EXPECT_EQ(many.status, 3);
  EXPECT_EQ(many.out, "");
  EXPECT_NE(many.err.find("кратчайших ответов больше 4194304"), std::string::npos) << many.err;

  // Seconds are a decimal number from 0 to a million, in no other form.
  for (const char* seconds : {"0", "0.5", "-0", ".5", "5.", "1E2", "1e+06"}) {
    const CliRun good = RunCli("--vars 2 --number 5 --time-limit '" + std::string(seconds) + "'");
    EXPECT_EQ(good.status, 0) << seconds << ": " << good.err;
  }
  for (const char* seconds :
       {"soon", "1000001", "1e-400", " 5", "+5", "0x10", "inf", "nan", "1e", ".", "-", ""}) {
    // The single quotes bring the empty value and the one with a leading space to the tool as one
    // argument. 1000001 is just past the limit, and 1e-400 is too small for a double to hold.
    const CliRun bad = RunCli("--vars 2 --number 5 --time-limit '" + std::string(seconds) + "'");
    EXPECT_EQ(bad.status, 2) << seconds;
    EXPECT_NE(bad.err.find("от 0 до"), std::string::npos) << seconds << ": " << bad.err;
  }
}

TEST(Cli, TracePrintsTheCardAfterEachStep) {
  const CliRun run = RunCli("--column 01110011 --trace");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string step8 =
      "step 8\n"
      "000 0 1 1 1 1 1 1 1 1\n"
      "001 1 4 2 2 2 2 4 2 3\n"
      "010 1 4 2 4 2 3 2 3 3\n"
      "011 1 6 2 6 2 3 6 3 3\n"
      "100 0 1 1 1 1 1 1 1 1\n"
      "101 0 1 1 1 1 1 1 1 1\n"
      "110 1 5 2 5 2 3 2 3 3\n"
      "111 1 5 2 5 2 3 2 3 3\n";
  // The first 27 characters are the header line with its line end.
  EXPECT_EQ(run.out.substr(0, 27), "columns A B C AB AC BC ABC\n");
  EXPECT_NE(run.out.find(step8), std::string::npos) << run.out;
  for (int k = 1; k <= 9; ++k) {
    // The line end after the number keeps step 1 from matching the start of step 10.
    EXPECT_NE(run.out.find("step " + std::to_string(k) + "\n"), std::string::npos) << k;
  }
  // Together with the loop above this fixes the count of steps at nine.
  EXPECT_EQ(run.out.find("step 10"), std::string::npos);
  // The card after step 9 equals the one after step 8, yet it must be printed again. The answer
  // follows it directly as the last line.
  EXPECT_TRUE(
      run.out.ends_with("step 9\n"
                        "000 0 1 1 1 1 1 1 1 1\n"
                        "001 1 4 2 2 2 2 4 2 3\n"
                        "010 1 4 2 4 2 3 2 3 3\n"
                        "011 1 6 2 6 2 3 6 3 3\n"
                        "100 0 1 1 1 1 1 1 1 1\n"
                        "101 0 1 1 1 1 1 1 1 1\n"
                        "110 1 5 2 5 2 3 2 3 3\n"
                        "111 1 5 2 5 2 3 2 3 3\n"
                        "^A& C v  B\n"));
}

TEST(Cli, HelpPrintsUsage) {
  const CliRun run = RunCli("--help");
  EXPECT_EQ(run.status, 0);
  // Looks for sample phrases rather than the whole help, so other wording can change. They are
  // Russian because the shell's default locale is.
  for (const char* shown :
       {"--batch", "--max-answers N", "4194304", "4 —", "--dc LIST", "10 — строка, где значение"}) {
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown;
  }
}

TEST(Cli, FailedWritesAndReadsAreReportedWithStatusFour) {
  std::string numbers;
  // Each of the 65536 functions of four variables once, which gives enough output to pass the file
  // size limit set further down.
  for (int k = 0; k < 65536; ++k) numbers += std::to_string(k) + "\n";
  const struct {
    const char* args;
    std::string input;
    Shell shell;
    const char* says;
  } cases[] = {
      {"--vars 3", "", {.stdoutTo = "/dev/full"}, "записать"},
      {"--help", "", {.stdoutTo = "/dev/full"}, "записать"},
      {"--column 01110011 --trace", "", {.stdoutTo = "/dev/full"}, "записать"},
      {"--batch", numbers, {.stdoutTo = "/dev/full"}, "записать"},
      {"--batch", "", {.stdinFrom = "/"}, "прочитать"},  // standard input a folder
      {"--batch", "", {.stdoutTo = "&-"}, "записать"},   // no standard output at all
  };
  for (const auto& c : cases) {
    // /dev/full opens normally and fails each write for lack of space, so a failure can show up as
    // late as the final flush. A folder as standard input opens too, and fails at the first read.
    const CliRun run = RunCli(c.args, c.input, c.shell);
    EXPECT_EQ(run.status, 4) << c.args << " " << c.shell.stdoutTo << c.shell.stdinFrom;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
  }

  // A disk that fills up in the middle of the list: what fitted is written, and the
  // status says that the rest is missing.
  const CliRun whole = RunCli("--batch", numbers);
  // The limit applies to the file that takes the output. A write beyond it raises SIGXFSZ, which
  // by default ends the process, so status 4 also shows that the tool outlives the signal and
  // reports the failed write.
  const CliRun cut = RunCli("--batch", numbers, {.setUp = "ulimit -f 128"});
  EXPECT_EQ(cut.status, 4);
  EXPECT_GT(cut.out.size(), 0u);
  EXPECT_LT(cut.out.size(), whole.out.size());
  // What was written must be an unaltered beginning of the full output; it may end in the middle
  // of a line.
  EXPECT_TRUE(whole.out.starts_with(cut.out));
  EXPECT_NE(cut.err.find("записать"), std::string::npos) << cut.err;
}

TEST(Cli, EchoedInputIsEscapedAndCut) {
  // Ten mebibytes of one digit, far beyond the 300 bytes a line may have, to show that the size of
  // a message does not grow with the input.
  const std::string longLine(10 << 20, '7');
  using namespace std::string_literals;
  // the long line last: it stops the reading
  const std::string input = "1\x1B[2J\r\n12\rx\n\x00\xFF\xC2\n\xE2\x80\xAE"s + "evil\n" +
                            "\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C\n" + longLine + "\n";
  // The input holds six lines, all of them bad, so no answer is expected. It contains a zero byte,
  // which the s suffix of the literals keeps; a plain C string would end there.
  const CliRun run = RunCli("--vars 2 --batch", input);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  const char* shown[] = {"«1\\x1B[2J»", "«12\\rx»", "«\\x00\\xFF\\xC2»", "«\\u202Eevil»", "«пять»"};
  for (const char* text : shown) EXPECT_NE(run.err.find(text), std::string::npos) << text;
  // A long value is cut after 60 characters, and the ellipsis stands inside the quotation marks.
  EXPECT_NE(run.err.find("«" + std::string(60, '7') + "…»"), std::string::npos);
  EXPECT_EQ(Lines(run.err), 6u);
  EXPECT_LT(run.err.size(), 2000u);
  for (const char raw : {'\x1B', '\r', '\0'}) {
    EXPECT_EQ(run.err.find(raw), std::string::npos) << int(raw);
  }
  EXPECT_EQ(run.err.find("\xFF"), std::string::npos);

  // The shell's printf produces the real escape and bell characters, octal 033 and 007, and the
  // double quotes keep the result one argument. It checks an echoed option name, where the lines
  // above check echoed input.
  const CliRun option = RunCli("\"--$(printf '\\033]0;title\\007')\"");
  EXPECT_EQ(option.status, 2);
  EXPECT_NE(option.err.find("\\x1B]0;title\\x07"), std::string::npos) << option.err;
}

// Characters that reorder or hide text (general category Cf) reach the terminal only as
// escapes, through every option that may show its value and every message of the
// formula reader.
TEST(Cli, FormatCharactersAreShownEscapedByEveryOption) {
  const struct {
    std::string args;  // through the shell, the values in single quotes
    std::string input;
    const char* shown;  // in the line on standard error
  } cases[] = {
      {"--number '1\u061C'", "", "номер функции «1\\u061C» не целое число"},
      {"--vars 2 --batch", "1\u061C\n", "строка 1: номер функции «1\\u061C» не целое число"},
      {"--vars '\u061C4'", "", "число переменных «\\u061C4» вне диапазона"},
      {"--column '01\u061C10'", "", "столбец функции «01\\u061C10» содержит не только 0, 1 и -"},
      {"--expr 'A&\u202EB'", "", "--expr, знак 3: неизвестный знак «\\u202E»"},
      {"--expr 'A\u061CB'", "", "--expr, знак 2: неизвестный знак «\\u061C»"},
      {"--expr 'A\u2066B'", "", "--expr, знак 2: неизвестный знак «\\u2066»"},
      {"--ones '1, \u2066'", "",
       "--ones, знак 4: в списке строк допустимы номера, запятые и дефисы, а не «\\u2066»"},
      {"--ones '\u061C1'", "",
       "--ones, знак 1: в списке строк допустимы номера, запятые и дефисы, а не «\\u061C»"},
      {"--ones 'm(1) \u202A'", "", "--ones, знак 6: после списка строк лишний текст «\\u202A»"},
      {"--format 'te\u061Cxt'", "", "запись ответов «te\\u061Cxt» неизвестна"},
      {"--time-limit '1\u061C'", "", "время поиска «1\\u061C» не подходит"},
      {"--max-answers '5\u061C'", "", "число ответов «5\\u061C» не подходит"},
      {"'--\u061Cx'", "", "неизвестный параметр «--\\u061Cx»"},
      {"--number '\u00AD1\u2069\uFEFF\U000E0001'", "",
       "номер функции «\\u00AD1\\u2069\\uFEFF\\U000E0001» не целое число"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args, c.input);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.shown), std::string::npos) << c.args << "\n" << run.err;
    // Looks for all the raw characters after every case, not only for those the case contains.
    for (const char* raw :
         {"\u061C", "\u202E", "\u2066", "\u202A", "\u00AD", "\u2069", "\uFEFF", "\U000E0001"}) {
      EXPECT_EQ(run.err.find(raw), std::string::npos) << c.args;
    }
  }
}

TEST(Cli, MaxAnswersSetsTheCapOfBothSearches) {
  // The cap is inclusive. The five-variable function has 24 answers, so 24 passes and 23 is
  // refused with status 3; the exhaustive search is tried the same way with 6 and 5. The last row
  // sets the largest cap allowed, 2^24.
  const struct {
    const char* args;
    int status;
    std::size_t answers;
  } cases[] = {
      {"--vars 5 --number 2147483646 --max-answers 24", 0, 24},
      {"--vars 5 --number 2147483646 --max-answers 23", 3, 0},
      {"--number 32766 --exhaustive --max-answers 6", 0, 6},
      {"--number 32766 --exhaustive --max-answers 5", 3, 0},
      {"--vars 5 --number 2147417832 --max-answers 16777216", 0, 25434},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
    // A refused run must print no lines at all rather than the answers up to the cap.
    EXPECT_EQ(Lines(run.out), c.answers) << c.args;
    if (c.status == 3) {
      EXPECT_NE(run.err.find("--max-answers"), std::string::npos) << run.err;
    }
  }
  // 0 and 16777217 lie just outside the allowed range on either side; the empty value gets through
  // the shell thanks to the quotes below.
  for (const char* bad : {"0", "16777217", "-1", "many", ""}) {
    const CliRun run = RunCli(std::string("--max-answers '") + bad + "'");
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_NE(run.err.find("от 1 до 16777216"), std::string::npos) << run.err;
  }
}

}  // namespace
