// mincard-cli --form cnf: the shortest CNFs with every other option, each the dual of a
// DNF of the negation, and each reading back through --expr as the function.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "dual_text.h"

namespace {

using namespace mincard::testing;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

TEST(CliCnf, FormWithEveryOption) {
  const struct {
    const char* args;
    const char* out;
  } cases[] = {
      {"--vars 3 --form cnf", "(^B v ^C)&(^A v  B v  C)\n"},
      {"--vars 3 --form dnf", "^B& C v  B&^C v ^A&^B\n^B& C v  B&^C v ^A&^C\n"},
      {"--vars 3 --form=cnf --format latex",
       "\\begin{align*}\n"
       "F &= (\\overline{B} \\lor \\overline{C}) \\land (\\overline{A} \\lor B \\lor C)\n"
       "\\end{align*}\n"},
      {"--vars 4 --number 1000 --form cnf --exhaustive",
       "( A v  B)&( A v  C)&(^A v ^B v ^C)&(^A v ^C v ^D)&(^A v ^B v ^D)\n"
       "( A v  B)&( A v  C)&(^A v ^B v ^C)&( B v ^C v ^D)&(^A v ^B v ^D)\n"
       "( A v  B)&( A v  C)&(^A v ^B v ^C)&(^A v ^C v ^D)&(^B v  C v ^D)\n"
       "( A v  B)&( A v  C)&(^A v ^B v ^C)&( B v ^C v ^D)&(^B v  C v ^D)\n"},
      {"--vars 4 --number 1000 --form cnf --max-answers 4 --time-limit 0",
       "( A v  B)&( A v  C)&(^A v ^B v ^C)&(^A v ^C v ^D)&(^A v ^B v ^D)\n"
       "( A v  B)&( A v  C)&(^A v ^B v ^C)&( B v ^C v ^D)&(^A v ^B v ^D)\n"
       "( A v  B)&( A v  C)&(^A v ^B v ^C)&(^A v ^C v ^D)&(^B v  C v ^D)\n"
       "( A v  B)&( A v  C)&(^A v ^B v ^C)&( B v ^C v ^D)&(^B v  C v ^D)\n"},
      // don't-care rows stay don't-care rows of the negation
      {"--column 1-0--110 --form cnf", "( A v ^B)&(^B v ^C)\n"},
      {"--ones 'm(1,3) + d(0,7)' --vars 3 --form cnf", "( C)&(^A)\n"},
      // a one-letter clause keeps its parentheses; the constants are those of f
      {"--column 1-00 --form cnf", "(^A)\n"},
      {"--column 1-11 --form cnf", "F = 1 (тождественная истина)\n"},
      {"--column 0-00 --form cnf", "F = 0 (тождественная ложь)\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
    EXPECT_EQ(run.err, "") << c.args;
  }
}

TEST(CliCnf, LimitsAndMistakes) {
  const struct {
    const char* args;
    int status;
    const char* err;
  } cases[] = {
      {"--vars 4 --number 1000 --form cnf --max-answers 3", 3,
       "mincard-cli: кратчайших ответов больше 3 (--max-answers), список не составлен; "
       "проверено ветвей поиска: 12, кратчайший найденный ответ: 46 знаков (в записи ДНФ "
       "отрицания функции), таких ответов найдено: 4; неполный список не выводится\n"},
      {"--form knf", 2,
       "mincard-cli: форма ответов «knf» неизвестна; допустимы dnf и cnf (справка: mincard-cli "
       "--help)\n"},
      {"--form cnf --form dnf", 2,
       "mincard-cli: параметр --form указан дважды; каждый допустим один раз (справка: "
       "mincard-cli --help)\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(run.err, c.err) << c.args;
  }
}

// The trace of a CNF is the trace of the DNF of the negation, with the function's own
// values: the rows where it is 1 are the ones struck.
TEST(CliCnf, TraceIsTheNegationsWithTheFunctionsValues) {
  const std::string column = "01-1100-";
  const CliRun cnf = RunCli("--column " + column + " --form cnf --trace");
  const CliRun dnf = RunCli("--column " + NegatedColumn(column) + " --trace");
  ASSERT_EQ(cnf.status, 0) << cnf.err;
  ASSERT_EQ(dnf.status, 0) << dnf.err;
  const std::vector<std::string> cnfLines = Split(cnf.out, '\n'), dnfLines = Split(dnf.out, '\n');
  ASSERT_EQ(cnfLines.size(), dnfLines.size());
  // "step 9", its eight rows, then the answers
  std::size_t answersFrom = 0;
  while (answersFrom < dnfLines.size() && dnfLines[answersFrom] != "step 9") ++answersFrom;
  answersFrom += 1 + column.size();
  ASSERT_LT(answersFrom, dnfLines.size());
  for (std::size_t i = 0; i < cnfLines.size(); ++i) {
    std::string expected = dnfLines[i];
    if (i >= answersFrom) {
      expected = DualText(expected);
    } else if (expected[0] == '0' || expected[0] == '1') {
      // "bits value codes…": the value of f is the other one
      expected[4] = NegatedColumn(expected.substr(4, 1))[0];
    }
    EXPECT_EQ(cnfLines[i], expected) << "line " << i;
  }
}

// Every function of three variables: its CNFs in a batch are the duals of the DNFs of
// its negation; and those of every fourth function, read back by --expr, have the same
// CNFs, so the same column (every CNF is read back by the reader in the engine's tests;
// a run of the tool for each would take seconds).
TEST(CliCnf, BatchAnswersAreDualsAndReadBack) {
  std::string numbers, negations;
  for (int k = 0; k < 256; ++k) {
    numbers += std::to_string(k) + "\n";
    negations += std::to_string(255 - k) + "\n";
  }
  const CliRun cnf = RunCli("--vars 3 --batch --form cnf", numbers);
  const CliRun dnf = RunCli("--vars 3 --batch", negations);
  ASSERT_EQ(cnf.status, 0) << cnf.err;
  ASSERT_EQ(dnf.status, 0) << dnf.err;
  const std::vector<std::string> cnfLines = Split(cnf.out, '\n'), dnfLines = Split(dnf.out, '\n');
  ASSERT_EQ(cnfLines.size(), 256u);
  ASSERT_EQ(dnfLines.size(), 256u);
  int readBack = 0;
  for (int k = 0; k < 256; ++k) {
    const std::vector<std::string> cnfs = Split(cnfLines[k], '\t'), dnfs = Split(dnfLines[k], '\t');
    ASSERT_EQ(cnfs.size(), dnfs.size()) << cnfLines[k];
    ASSERT_EQ(cnfs[0], std::to_string(k));
    std::string list;
    for (std::size_t i = 2; i < cnfs.size(); ++i) {
      EXPECT_EQ(cnfs[i], DualText(dnfs[i])) << "function " << k;
      list += cnfs[i] + "\n";
    }
    for (std::size_t i = 2; i < cnfs.size() && k % 4 == 1; ++i) {
      const CliRun again = RunCli("--vars 3 --form cnf --expr '" + cnfs[i] + "'");
      EXPECT_EQ(again.out, list) << "function " << k << ": " << cnfs[i] << "\n" << again.err;
      ++readBack;
    }
  }
  EXPECT_GE(readBack, 64);
}

// With don't-care rows a CNF read back is the function on its defined rows: the trace's
// value column shows the formula's.
TEST(CliCnf, ReadBackKeepsTheDefinedRows) {
  for (const std::string column : {"1-0--110", "0-1-10-0", "-1100--1"}) {
    const CliRun cnf = RunCli("--column " + column + " --form cnf");
    ASSERT_EQ(cnf.status, 0) << cnf.err;
    for (const std::string& answer : Split(cnf.out, '\n')) {
      const CliRun again = RunCli("--vars 3 --trace --expr '" + answer + "'");
      ASSERT_EQ(again.status, 0) << again.err;
      const std::vector<std::string> lines = Split(again.out, '\n');
      for (int row = 0; row < 8; ++row) {
        // "step 1" and the eight rows follow the column order
        const std::string& line = lines[static_cast<std::size_t>(2 + row)];
        if (column[row] == '-') continue;
        EXPECT_EQ(line[4], column[row]) << column << " " << answer;
      }
    }
  }
}

}  // namespace
