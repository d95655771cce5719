// Every answer of many functions, as the list hands it out, is 1 on exactly the rows
// where the function is 1, and a constant answer is the constant function.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "card_fixture.h"
#include "engine/answer_text.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/random.h"

namespace mincard {
namespace {

using testing::MethodAfter;
using testing::VarCountOf;

// Evaluates each answer by definition, row by row, without the method's own tables. An ASSERT that
// fails leaves this helper alone, so the calling loop goes on to its next column.
void ExpectAnswersCoverTheFunction(std::string_view column) {
  const int n = VarCountOf(column);
  const auto answers = MethodAfter(column, 10).Outcome().List.Answers();
  ASSERT_FALSE(answers.empty()) << column;
  for (const Answer& answer : answers) {
    const std::string text = AnswerText(answer);
    ASSERT_EQ(answer.VarCount, n) << column << ": " << text;
    if (answer.Kind != AnswerKind::Disjunction) {
      EXPECT_TRUE(answer.Conjunctions.empty()) << column << ": " << text;
      const char value = answer.Kind == AnswerKind::ConstantOne ? '1' : '0';
      // The callers build columns of 0 and 1 alone, so a constant answer demands one digit
      // repeated over the whole column; a don't-care row would fail here.
      EXPECT_EQ(column, std::string(column.size(), value)) << text;
      continue;
    }
    for (unsigned row = 0; row < column.size(); ++row) {
      bool covered = false;
      for (const Conjunction& c : answer.Conjunctions) {
        EXPECT_EQ(c.Row & ~c.Mask, 0) << column << ": " << text << " holds values off its mask";
        EXPECT_NE(c.Mask, 0) << column << ": " << text << " holds a conjunction of no letter";
        // A conjunction is 1 where the row agrees with c.Row on the bits of c.Mask. With Row 2 and
        // Mask 6, row 3 gives (3 ^ 2) & 6 = 0 and is covered; row 6 gives 4 and is not.
        covered |= ((row ^ c.Row) & c.Mask) == 0;
      }
      EXPECT_EQ(covered, column[row] == '1') << column << ": " << text << ", row " << row;
    }
  }
}

TEST(AnswerCover, EveryAnswerOfEveryThreeVariableFunction) {
  for (std::uint64_t number = 0; number < 256; ++number) {
    ExpectAnswersCoverTheFunction(ColumnText(FunctionWithNumber(3, number)));
  }
}

TEST(AnswerCover, EveryAnswerOfRandomFourAndFiveVariableFunctions) {
  RandomGenerator random;
  // Three variables are left out because the test above goes through all 256 of their functions.
  for (int n : {1, 2, 4, 5}) {
    for (int k = 0; k < 150; ++k) {
      std::string column;
      for (int row = 0; row < (1 << n); ++row) column += random.RandomBelow(2) ? '1' : '0';
      ExpectAnswersCoverTheFunction(column);
    }
  }
  ExpectAnswersCoverTheFunction(ColumnText(FunctionWithNumber(5, 2147417832)));  // 25,434 answers
}

}  // namespace
}  // namespace mincard
