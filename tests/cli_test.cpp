// mincard-cli as a user runs it: its output, its messages and its exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the tool through the shell with the given arguments and standard input.
CliRun RunCli(const std::string& args, const std::string& input = "") {
  // Tests may run in parallel processes: the files carry the process id.
  const std::string dir = ::testing::TempDir() + std::to_string(getpid()) + "_";
  const std::string in = dir + "cli_in", out = dir + "cli_out", err = dir + "cli_err";
  std::ofstream(in, std::ios::binary) << input;
  const std::string command =
      std::string(MINCARD_CLI) + " " + args + " <" + in + " >" + out + " 2>" + err;
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
}

TEST(Cli, AnswersOfNumbersColumnsAndSamples) {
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
    EXPECT_EQ(run.err, "") << c.args;
  }
}

TEST(Cli, BadInputIsRefusedWithStatusTwo) {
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
      {"--column 012", "0 и 1"},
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
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args;
  }
}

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
      {"--format pdf", "запись ответов «pdf» неизвестна; допустимы text и latex"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(run.err,
              std::string("mincard-cli: ") + c.message + " (справка: mincard-cli --help)\n")
        << c.args;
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
  EXPECT_EQ(good.out.substr(0, 8), "60471\t4\t");
}

TEST(Cli, EnumerationIsTheReference) {
  const CliRun exact = RunCli("--number 32766");
  const CliRun all = RunCli("--number 32766 --exhaustive");
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out, exact.out);
  EXPECT_EQ(std::count(exact.out.begin(), exact.out.end(), '\n'), 6);

  const CliRun tooMany = RunCli("--vars 5 --number 2147483646 --exhaustive");
  EXPECT_EQ(tooMany.status, 3);
  EXPECT_EQ(tooMany.out, "");
  EXPECT_NE(tooMany.err.find("2147483647"), std::string::npos) << tooMany.err;

  const CliRun exactFive = RunCli("--vars 5 --number 2147483646");
  EXPECT_EQ(exactFive.status, 0);
  EXPECT_EQ(std::count(exactFive.out.begin(), exactFive.out.end(), '\n'), 24);
}

TEST(Cli, ManyVariablesAndTheTimeLimit) {
  const CliRun six = RunCli("--vars 6");
  EXPECT_EQ(six.status, 0);
  EXPECT_EQ(six.out, "^A&^B&^C&^D v ^E&^F v  E& F v ^A&^B& C& D v  A& B&^C&^D v  A& B& C& D\n");

  // Eight variables, 1 exactly when one to three inputs are 1: far too many answers.
  std::string band;
  for (int r = 0; r < 256; ++r) {
    const int ones = __builtin_popcount(r);
    band += (ones >= 1 && ones <= 3) ? '1' : '0';
  }
  const CliRun timed = RunCli("--column " + band + " --time-limit 0.2");
  EXPECT_EQ(timed.status, 3);
  EXPECT_EQ(timed.out, "");
  EXPECT_NE(timed.err.find("--time-limit"), std::string::npos) << timed.err;
  EXPECT_NE(timed.err.find("проверено ветвей"), std::string::npos) << timed.err;

  const CliRun bad = RunCli("--time-limit soon");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("от 0 до"), std::string::npos) << bad.err;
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
  EXPECT_EQ(run.out.substr(0, 27), "columns A B C AB AC BC ABC\n");
  EXPECT_NE(run.out.find(step8), std::string::npos) << run.out;
  for (int k = 1; k <= 9; ++k) {
    EXPECT_NE(run.out.find("step " + std::to_string(k) + "\n"), std::string::npos) << k;
  }
  EXPECT_EQ(run.out.find("step 10"), std::string::npos);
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
  EXPECT_NE(run.out.find("--batch"), std::string::npos);
  for (const char* option : {"--expr", "--ones", "--format"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
