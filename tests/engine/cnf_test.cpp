// The shortest CNFs: those of f are the shortest DNFs of not-f, the one and zero rows
// swapped and the don't-care rows kept, read clause for clause with every letter
// inverted and in the same order; each is f on every defined row and reads back through
// the formula reader as f.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dual_text.h"
#include "engine/answer_latex.h"
#include "engine/answer_text.h"
#include "engine/method.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/function_text.h"
#include "entry/random.h"
#include "entry/random_function.h"

namespace mincard {
namespace {

using testing::DualText;
using testing::NegatedColumn;

// The CNF's value on the row: 1 where each clause has a true letter, that is where the
// row leaves the clause's conjunction of not-f in one of its letters.
bool CnfValue(const Answer& answer, int row) {
  if (answer.Kind != AnswerKind::Disjunction) return answer.Kind == AnswerKind::ConstantOne;
  for (const Conjunction& c : answer.Conjunctions) {
    if ((static_cast<unsigned>(row) & c.Mask) == c.Row) return false;
  }
  return true;
}

// Runs both methods on f and not-f (kept from call to call: a fresh method for each of
// thousands of functions would take most of the time) and checks the CNFs of f against
// the DNFs of not-f, their values and their texts read back.
void ExpectCnfsAreDualsOfNegation(const std::string& column) {
  static Method cnfMethod, dnfMethod;
  const BooleanFunction f = ReadFunctionColumn(column).Function.value();
  const std::vector<Answer> cnfs = ShortestAnswers(cnfMethod, f, NormalForm::Cnf);
  const std::vector<Answer> dnfs = ShortestAnswers(
      dnfMethod, ReadFunctionColumn(NegatedColumn(column)).Function.value(), NormalForm::Dnf);
  ASSERT_EQ(cnfs.size(), dnfs.size()) << column;
  ASSERT_FALSE(cnfs.empty()) << column;
  for (std::size_t i = 0; i < cnfs.size(); ++i) {
    const Answer& cnf = cnfs[i];
    const std::string text = AnswerText(cnf);
    ASSERT_EQ(cnf.Form, NormalForm::Cnf) << column;
    ASSERT_EQ(cnf.Conjunctions, dnfs[i].Conjunctions) << column << " answer " << i;
    ASSERT_EQ(text, DualText(AnswerText(dnfs[i]))) << column << " answer " << i;
    ASSERT_EQ(LetterCount(cnf), LetterCount(dnfs[i])) << column;
    if (cnf.Kind != AnswerKind::Disjunction) {
      for (int row = 0; row < f.RowCount(); ++row) {
        if (f.IsDontCare(row)) continue;
        ASSERT_EQ(CnfValue(cnf, row), f.IsOne(row)) << column;
      }
      continue;
    }
    // The reader takes as many variables as the highest letter needs.
    const FunctionTextResult read = ParseFunctionText(text, kMaxFunctionVars, f.VarCount());
    ASSERT_TRUE(read.Function) << text << ": " << read.Error.Message.Russian;
    const BooleanFunction readBack = WidenedFunction(*read.Function, f.VarCount());
    for (int row = 0; row < f.RowCount(); ++row) {
      if (f.IsDontCare(row)) continue;
      ASSERT_EQ(CnfValue(cnf, row), f.IsOne(row)) << column << " " << text << " row " << row;
      ASSERT_EQ(readBack.IsOne(row), f.IsOne(row)) << column << " " << text << " row " << row;
    }
  }
}

// The column of every function of n variables over 0, 1 and -, by its index in base 3.
std::string TernaryColumn(int n, int index) {
  std::string column;
  for (int row = 0; row < (1 << n); ++row, index /= 3) column += "01-"[index % 3];
  return column;
}

TEST(Cnf, EveryFunctionOfUpToFourVariables) {
  for (int n = 1; n <= 4; ++n) {
    for (std::uint64_t number = 0; number < (std::uint64_t{1} << (1 << n)); ++number) {
      ExpectCnfsAreDualsOfNegation(ColumnText(FunctionWithNumber(n, number)));
      if (HasFailure()) return;
    }
  }
}

TEST(Cnf, EveryFunctionOfUpToThreeVariablesWithDontCareRows) {
  for (int n = 1, count = 9; n <= 3; ++n, count *= count) {
    for (int index = 0; index < count; ++index) {
      ExpectCnfsAreDualsOfNegation(TernaryColumn(n, index));
      if (HasFailure()) return;
    }
  }
}

TEST(Cnf, RandomFunctionsOfFourAndFiveVariables) {
  const struct {
    int vars;
    bool dontCares;
    int count;
  } samples[] = {{4, true, 20000}, {5, false, 10000}, {5, true, 10000}};
  RandomGenerator random;
  for (const auto& sample : samples) {
    for (int i = 0; i < sample.count; ++i) {
      const BooleanFunction f = sample.dontCares ? RandomFunctionWithDontCares(sample.vars, random)
                                                 : RandomFunction(sample.vars, random);
      ExpectCnfsAreDualsOfNegation(ColumnText(f));
      if (HasFailure()) return;
    }
  }
}

// The texts and LaTeX of clauses of one and more letters, and the constants of f.
TEST(Cnf, AnswerTextAndLatex) {
  const struct {
    const char* column;
    const char* text;
    const char* latex;
  } cases[] = {
      {"0111", "( A v  B)", "(A \\lor B)"},
      {"0110", "( A v  B)&(^A v ^B)", "(A \\lor B) \\land (\\overline{A} \\lor \\overline{B})"},
      {"1-00", "(^A)", "(\\overline{A})"},
      {"1111", "F = 1 (тождественная истина)", "1"},
      {"0-00", "F = 0 (тождественная ложь)", "0"},
      {"11110001", "(^A v  B)&(^A v  C)", "(\\overline{A} \\lor B) \\land (\\overline{A} \\lor C)"},
  };
  Method method;
  for (const auto& c : cases) {
    const BooleanFunction f = ReadFunctionColumn(c.column).Function.value();
    const std::vector<Answer> answers = ShortestAnswers(method, f, NormalForm::Cnf);
    ASSERT_EQ(answers.size(), 1u) << c.column;
    EXPECT_EQ(AnswerText(answers[0]), c.text) << c.column;
    EXPECT_EQ(AnswersLatex(answers),
              "\\begin{align*}\nF &= " + std::string(c.latex) + "\n\\end{align*}\n")
        << c.column;
  }
}

}  // namespace
}  // namespace mincard
