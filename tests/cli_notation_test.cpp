// mincard-cli's answers in the notations of courses and tools, through every way of
// writing them: lines, LaTeX and --batch.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"

namespace {

using namespace mincard::testing;

// The text as one word of the shell.
std::string ShellWord(const std::string& text) {
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

TEST(CliNotation, AnswerLinesInEachNotation) {
  const struct {
    const char* args;
    const char* out;
  } cases[] = {
      {"--vars 2 --number 6 --notation card", "^A& B v  A&^B\n"},
      {"--vars 2 --number 6 --notation prime", "A'B + AB'\n"},
      {"--vars 2 --number 6 --notation=bar", "ĀB ∨ AB\u0304\n"},
      {"--vars 2 --number 6 --notation logic", "¬A∧B ∨ A∧¬B\n"},
      {"--vars 2 --number 6 --notation c", "!A&B | A&!B\n"},
      {"--vars 3 --form cnf --notation prime", "(B' + C')(A' + B + C)\n"},
      {"--vars 3 --form cnf --notation c", "(!B | !C) & (!A | B | C)\n"},
      {"--vars 3 --column 11111111 --notation logic", "1\n"},
      {"--vars 3 --column 11111111 --notation card", "F = 1 (тождественная истина)\n"},
      {"--vars 2 --number 6 --notation prime --format latex",
       "\\begin{align*}\nF &= \\overline{A}B + A\\overline{B}\n\\end{align*}\n"},
      {"--vars 3 --form cnf --notation prime --format latex",
       "\\begin{align*}\nF &= (\\overline{B} + \\overline{C}) \\cdot (\\overline{A} + B + C)\n"
       "\\end{align*}\n"},
      {"--vars 3 --form cnf --notation logic --format latex",
       "\\begin{align*}\nF &= (\\overline{B} \\lor \\overline{C}) \\land (\\overline{A} \\lor B "
       "\\lor C)\n\\end{align*}\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << c.args << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
  }
}

// The number and the count that begin a --batch line are as before; the answers after
// them follow the notation.
TEST(CliNotation, BatchKeepsItsFirstFields) {
  const CliRun run = RunCli("--vars 2 --batch --notation c", "6\n0015\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "6\t1\t!A&B | A&!B\n0015\t1\t1\n");
}

// Each notation of every answer of the four-variable sample reads back through --expr as
// the same answers.
TEST(CliNotation, EachNotationReadsBackThroughExpr) {
  const std::string card = RunCli("").out;
  ASSERT_GT(Lines(card), 1u);
  for (const char* notation : {"prime", "bar", "logic", "c"}) {
    const std::string answers = RunCli(std::string("--notation ") + notation).out;
    std::size_t from = 0;
    for (std::size_t end; (end = answers.find('\n', from)) != std::string::npos; from = end + 1) {
      const CliRun back = RunCli("--vars 4 --expr " + ShellWord(answers.substr(from, end - from)));
      EXPECT_EQ(back.out, card) << notation << ": " << answers.substr(from, end - from);
    }
  }
}

// The key of an exercise sheet in the notation, as text and in LaTeX; the problems stay.
TEST(CliNotation, SheetKeys) {
  const std::string sheet = "--exercises 2 --vars 3 --seed 7 --dont-cares";
  const CliRun card = RunCli(sheet, "", {.locale = "LANG=en_US.UTF-8"});
  const CliRun prime = RunCli(sheet + " --notation prime", "", {.locale = "LANG=en_US.UTF-8"});
  ASSERT_EQ(prime.status, 0) << prime.err;
  const std::size_t key = card.out.find("\nAnswers\n");
  ASSERT_NE(key, std::string::npos) << card.out;
  EXPECT_EQ(prime.out.substr(0, key), card.out.substr(0, key));
  EXPECT_EQ(Lines(prime.out), Lines(card.out));
  EXPECT_NE(prime.out.find("'", key), std::string::npos) << prime.out;
  EXPECT_EQ(prime.out.find(" v ", key), std::string::npos) << prime.out;
  const CliRun latex = RunCli(sheet + " --notation prime --format latex");
  EXPECT_NE(latex.out.find("F &= "), std::string::npos) << latex.out;
  EXPECT_NE(latex.out.find(" + ", latex.out.find("\\newpage")), std::string::npos) << latex.out;
  EXPECT_EQ(latex.out.find("\\lor"), std::string::npos) << latex.out;
}

TEST(CliNotation, Refusals) {
  ExpectRefusedInEnglish("--notation C",
                         "the notation “C” is unknown; allowed are card, prime, bar, logic and c");
  ExpectRefusedInEnglish("--notation c --check A", "--notation cannot be used with --check");
  ExpectRefused("--notation", "после --notation нет значения");
}

}  // namespace
