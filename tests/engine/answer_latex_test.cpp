// The answers in LaTeX, as a handout takes them.
#include "engine/answer_latex.h"

#include <gtest/gtest.h>

#include "engine/answer_text.h"
#include "engine/method.h"
#include "entry/sample_function.h"

namespace mincard {
namespace {

TEST(AnswerLatex, TheThreeVariableSampleAsAnAlignBlock) {
  Method method;
  method.Restart(3);
  method.SetFunction(SampleFunction(3));
  while (method.Next()) {
  }
  EXPECT_EQ(AnswersLatex(method.Outcome().List.Answers()),
            "\\begin{align*}\n"
            "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{B} \\\\\n"
            "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{C}\n"
            "\\end{align*}\n");
}

TEST(AnswerLatex, SingleAnswers) {
  const struct {
    std::string_view text;
    const char* latex;
  } cases[] = {
      {"^A& B v  A& C", "\\overline{A}B \\lor AC"},
      {" A", "A"},
      {"^H", "\\overline{H}"},
      {"^A&^B&^C& D v ^E", "\\overline{A}\\,\\overline{B}\\,\\overline{C}D \\lor \\overline{E}"},
      {" A&^B& C&^D", "A\\overline{B}C\\overline{D}"},
      {ConstantOneAnswer, "1"},
      {ConstantZeroAnswer, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnswerLatex(c.text), c.latex) << c.text;
  EXPECT_EQ(AnswersLatex(std::vector<std::string>{std::string(ConstantOneAnswer)}),
            "\\begin{align*}\nF &= 1\n\\end{align*}\n");
}

}  // namespace
}  // namespace mincard
