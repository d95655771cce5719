// The method on functions with don't-care rows: the card keeps such a row's conjunctions
// live until the rows are settled and then sets the row aside, and the answers are the
// least-cost covers of the one rows by prime implicants of the ones and don't-care rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "engine/answer_text.h"
#include "engine/exact_search.h"
#include "entry/function_column.h"
#include "entry/random.h"
#include "entry/random_function.h"
#include "prime_cover.h"

namespace mincard {
namespace {

// The column of every function of n variables over 0, 1 and -, by its index in base 3.
std::string TernaryColumn(int n, int index) {
  std::string column;
  for (int row = 0; row < (1 << n); ++row, index /= 3) column += "01-"[index % 3];
  return column;
}

int TernaryCount(int n) {
  int count = 1;
  for (int row = 0; row < (1 << n); ++row) count *= 3;
  return count;
}

// Is the conjunction of the card's column c on row r a prime implicant of the ones and
// the don't-care rows: on no zero row, and on one again without any of its letters.
bool IsPrimeImplicant(const std::string& column, unsigned mask, unsigned row) {
  const auto implicant = [&](unsigned m) {
    for (unsigned z = 0; z < column.size(); ++z) {
      if (column[z] == '0' && ((z ^ row) & m) == 0) return false;
    }
    return true;
  };
  if (!implicant(mask)) return false;
  for (unsigned bit = 1; bit <= mask; bit <<= 1) {
    // The card has no column without letters: a single letter is prime when no zero row is.
    if ((mask & bit) && (mask & ~bit) != 0 && implicant(mask & ~bit)) return false;
  }
  return true;
}

// Runs the method on the function with the column up to the step, in the method's
// memory: a fresh method for each of thousands of functions would take most of the time.
const Card& CardAfter(Method& method, const std::string& column, int lastStep) {
  const BooleanFunction function = ReadFunctionColumn(column).Function.value();
  method.Restart(static_cast<std::uint8_t>(function.VarCount()));
  method.SetFunction(function);
  for (int k = 1; k <= lastStep; ++k) method.RunStep(StepNumbered(k));
  return method.GetCard();
}

// The card of a function with don't-care rows at the steps where they matter, each fact
// derived from the column alone.
void ExpectCardSetsDontCareRowsApart(const std::string& column) {
  static Method struck, settledLong, collected;
  const Card& three = CardAfter(struck, column, 3);
  const Card& six = CardAfter(settledLong, column, 6);
  const Card& nine = CardAfter(collected, column, 9);
  int dontCares = 0;
  for (int r = 0; r < three.CombCount; ++r) {
    const char value = column[static_cast<std::size_t>(r)];
    const bool dontCare = value == '-';
    dontCares += dontCare;
    ASSERT_EQ(three.CardState[r][0] == csDontCare, dontCare) << column << " row " << r;
    ASSERT_EQ(nine.CardState[r][0] == csDontCare, dontCare) << column << " row " << r;
    if (value == '0') continue;
    for (int c = 1; c < three.CombCount; ++c) {
      const unsigned mask = three.ColumnOrder[c].Mask;
      bool onZeroRow = false;
      for (unsigned z = 0; z < column.size(); ++z) {
        onZeroRow |= column[z] == '0' && ((z ^ static_cast<unsigned>(r)) & mask) == 0;
      }
      // Only a zero row strikes a conjunction, on a one row and a don't-care row alike.
      ASSERT_EQ(three.CardState[r][c], onZeroRow ? csZeroDup : csLive)
          << column << " row " << r << " column " << c;
      // The long conjunctions struck, what is left on every row is its prime implicants.
      ASSERT_EQ(six.CardState[r][c] == csLive, IsPrimeImplicant(column, mask, r))
          << column << " row " << r << " column " << c;
      if (!dontCare) continue;
      // Settled, a don't-care row keeps no live cell: those it had leave as csDontCare.
      ASSERT_EQ(nine.CardState[r][c] == csDontCare, six.CardState[r][c] == csLive)
          << column << " row " << r << " column " << c;
    }
    if (dontCare) {
      ASSERT_TRUE(IsEmpty<kCardWords>(nine.LiveCells[r])) << column << " row " << r;
    }
  }
  EXPECT_EQ(nine.DontCareRowCount, dontCares) << column;
  for (int k = 0; k < nine.UniqueRowCount; ++k) {
    EXPECT_NE(column[nine.UniqueRows[k]], '-') << column << ": a unique row";
  }
  for (int q = 0; q < nine.ChoiceRowCount; ++q) {
    EXPECT_EQ(column[nine.ChoiceRows[q].Row], '1') << column << ": a choice row";
  }
}

// The exact search lists what the enumeration lists, in its order, and as sets the
// answers are the least-cost covers of the ones by prime implicants. A function with
// more combinations than the enumeration tries is checked against the prime implicants
// alone; false for such a function.
bool ExpectAnswersOfTheMethod(const std::string& column, ExactSearch& search) {
  static Method method;
  const Card& card = CardAfter(method, column, 9);
  AnswerOutcome exact;
  search.ListAnswers(card, {}, exact);
  const std::vector<Answer> answers = exact.List.Answers();
  EXPECT_EQ(testing::AnswerSets(answers), testing::ShortestPrimeCovers(column)) << column;
  if (CombinationCount(card) > kMaxEnumeratedCombinations) return false;
  EXPECT_EQ(answers, ListAnswersExhaustive(card).List.Answers()) << column;
  return true;
}

TEST(DontCareRows, TheCardOfEveryFunctionOfUpToThreeVariables) {
  for (int n = 1; n <= 3; ++n) {
    for (int index = 0; index < TernaryCount(n); ++index) {
      ExpectCardSetsDontCareRowsApart(TernaryColumn(n, index));
      if (HasFailure()) return;
    }
  }
}

TEST(DontCareRows, ExactSearchAgreesWithEnumerationOnEveryFunctionOfUpToThreeVariables) {
  ExactSearch search;
  int checked = 0;
  for (int n = 1; n <= 3; ++n) {
    for (int index = 0; index < TernaryCount(n); ++index) {
      checked += ExpectAnswersOfTheMethod(TernaryColumn(n, index), search);
      if (HasFailure()) return;
    }
  }
  EXPECT_EQ(checked, 9 + 81 + 6561) << "every one enumerated";
}

// Random functions with about a quarter of their rows don't-care rows.
std::vector<std::string> RandomColumns(int n, int count, RandomGenerator& random) {
  std::vector<std::string> columns;
  for (int k = 0; k < count; ++k)
    columns.push_back(ColumnText(RandomFunctionWithDontCares(n, random)));
  return columns;
}

// How many random functions of each size the sample runs; the slow build's is longer.
#ifdef MINCARD_LONG_SWEEP
constexpr int kScale = 10;
#else
constexpr int kScale = 1;
#endif

TEST(DontCareRows, ExactSearchAgreesWithEnumerationOnRandomFourAndFiveVariableFunctions) {
  RandomGenerator random;
  ExactSearch search;
  for (const auto& [n, count] : {std::pair{4, 20000 * kScale}, {5, 4000 * kScale}}) {
    int enumerated = 0;
    for (const std::string& column : RandomColumns(n, count, random)) {
      ExpectCardSetsDontCareRowsApart(column);
      enumerated += ExpectAnswersOfTheMethod(column, search);
      if (HasFailure()) return;
    }
    // All but a few functions of far too many combinations.
    EXPECT_GE(enumerated, count - count / 1000) << n << " variables";
  }
}

}  // namespace
}  // namespace mincard
