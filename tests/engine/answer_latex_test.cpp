// The answers in LaTeX, as a handout takes them, and in the program's own notation.
#include "engine/answer_latex.h"

#include <gtest/gtest.h>

#include "engine/answer_text.h"
#include "engine/method.h"
#include "entry/sample_function.h"

namespace mincard {
namespace {

// The answer in LaTeX, as the lists and the clipboard write it.
std::string LatexOf(const Answer& answer) {
  std::string out;
  AppendAnswerLatex(out, answer);
  return out;
}

TEST(AnswerLatex, TheThreeVariableSampleAsAnAlignBlock) {
  Method method;
  method.Restart(3);
  method.SetFunction(SampleFunction(3));
  // Next does its work in the condition, so the body is empty; the outcome is read only once no
  // step is left.
  while (method.Next()) {
  }
  EXPECT_EQ(AnswersLatex(method.Outcome().List.Answers()),
            "\\begin{align*}\n"
            "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{B} \\\\\n"
            "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{C}\n"
            "\\end{align*}\n");
}

// Each answer in both notations, written from the same value.
TEST(AnswerLatex, SingleAnswers) {
  const struct {
    Answer answer;
    const char* text;
    const char* latex;
  } cases[] = {
      {{AnswerKind::Disjunction, 3, {{2, 6}, {5, 5}}}, "^A& B v  A& C", "\\overline{A}B \\lor AC"},
      {{AnswerKind::Disjunction, 1, {{1, 1}}}, " A", "A"},
      {{AnswerKind::Disjunction, 8, {{0, 1}}}, "^H", "\\overline{H}"},
      {{AnswerKind::Disjunction, 5, {{2, 30}, {0, 1}}},
       "^A&^B&^C& D v ^E",
       "\\overline{A}\\,\\overline{B}\\,\\overline{C}D \\lor \\overline{E}"},
      {{AnswerKind::Disjunction, 4, {{10, 15}}}, " A&^B& C&^D", "A\\overline{B}C\\overline{D}"},
      {{AnswerKind::ConstantOne, 4, {}}, "F = 1 (тождественная истина)", "1"},
      {{AnswerKind::ConstantZero, 4, {}}, "F = 0 (тождественная ложь)", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnswerText(c.answer), c.text);
    EXPECT_EQ(LatexOf(c.answer), c.latex) << c.text;
  }
  EXPECT_EQ(AnswersLatex(std::vector{Answer{AnswerKind::ConstantOne, 2, {}}}),
            "\\begin{align*}\nF &= 1\n\\end{align*}\n");
}

}  // namespace
}  // namespace mincard
