// mincard-cli's answers in the notations of courses and tools, through every way of
// writing them: lines, LaTeX, --batch, the notes of --check and the sheets' keys.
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

// The number or column and the count that begin a --batch line are as before; the
// answers after them follow the notation.
TEST(CliNotation, BatchKeepsItsFirstFields) {
  const CliRun run = RunCli("--vars 2 --batch --notation c", "6\n0015\n-110\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "6\t1\t!A&B | A&!B\n0015\t1\t1\n-110\t1\t!A | !B\n");
}

// The first line of --check is the same in every notation, and so are its notes but for
// the terms they quote, written in the notation.
TEST(CliNotation, CheckKeepsItsFirstLineAndQuotesTermsInTheNotation) {
  const struct {
    const char* args;
    const char* card;  // the term that the card's notes quote
    const char* notation;
    const char* term;  // the same term in the notation
  } cases[] = {
      {"--column 11100111 --check '^A&^B&C v ^A&^B v B&^C v A&C'", "^A&^B& C", "prime", "A'B'C"},
      {"--column 11100111 --check '^A&^B&C v ^A&^B v B&^C v A&C'", "^A&^B& C", "bar", "ĀB\u0304C"},
      {"--column 11100111 --check '^A&^B&C v ^A&^B v B&^C v A&C'", "^A&^B& C", "logic", "¬A∧¬B∧C"},
      {"--ones 'm(2,5,7) + d(0,3)' --vars 3 --check '^A&B v A&C v ^A&^B&^C'", "^A&^B&^C", "c",
       "!A&!B&!C"},
      {"--column 00111111 --form cnf --check '(A v B v C)(A v B)'", "( A v  B v  C)", "prime",
       "(A + B + C)"},
      {"--column 00111111 --form cnf --check '(A v B v C)(A v B)'", "( A v  B v  C)", "c",
       "(A | B | C)"},
      // No term quoted: the notes are the card's.
      {"--column 11100111 --check 'A v B'", "", "logic", ""},
      {"--column 11100111 --check '^A&^C v ^B&C v A&B'", "", "bar", ""},
  };
  for (const auto& c : cases) {
    const CliRun card = RunCli(c.args);
    const CliRun run = RunCli(std::string(c.args) + " --notation " + c.notation);
    EXPECT_EQ(run.status, card.status) << c.args << "\n" << run.err;
    EXPECT_EQ(run.err, "") << c.args;
    std::string expected = card.out;
    if (*c.card != '\0') {
      const std::string quoted = std::string("«") + c.card + "»";
      ASSERT_NE(expected.find(quoted), std::string::npos) << c.args << "\n" << card.out;
      for (std::size_t at; (at = expected.find(quoted)) != std::string::npos;) {
        expected.replace(at, quoted.size(), std::string("«") + c.term + "»");
      }
    }
    EXPECT_EQ(run.out, expected) << c.args << " --notation " << c.notation;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), card.out.substr(0, card.out.find('\n')));
  }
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
  ExpectRefused("--notation", "после --notation нет значения");
}

}  // namespace
