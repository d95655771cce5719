// The exact search lists what the enumeration of every combination lists, and finds
// every shortest answer where there are far too many combinations to enumerate.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "eight_variable_set.h"
#include "engine/answer_text.h"
#include "engine/exact_search.h"
#include "entry/function_number.h"
#include "prime_cover.h"

namespace mincard {
namespace {

using testing::MethodAfter;

std::string ColumnOf(std::uint64_t number, int n) {
  return testing::NumberedColumn(n, number);
}

void ExpectSameLists(std::uint64_t number, int n) {
  Method method = MethodAfter(ColumnOf(number, n), 9);
  const AnswerOutcome exact = testing::ExactOutcome(method);
  const AnswerOutcome all = ListAnswersExhaustive(method.GetCard());
  ASSERT_FALSE(all.TooManyCombinations);
  ASSERT_EQ(exact.List.Answers(), all.List.Answers()) << n << " variables, number " << number;
}

TEST(ExactSearch, AgreesWithEnumerationOnEveryFunctionOfUpToThreeVariables) {
  for (int n = 1; n <= 3; ++n) {
    for (std::uint64_t number = 0; number < (std::uint64_t{1} << (1 << n)); ++number) {
      ExpectSameLists(number, n);
    }
  }
}

TEST(ExactSearch, AgreesWithEnumerationOnASampleOfFourVariableFunctions) {
  int checked = 0;
  for (std::uint64_t number = 0; number < 65536; number += 13, ++checked)
    ExpectSameLists(number, 4);
  for (std::uint64_t number : {32766u, 60471u, 27030u, 38505u}) ExpectSameLists(number, 4);
  EXPECT_GE(checked, 5000);
}

TEST(ExactSearch, ListsHundredsOfAnswersInTheOrderOfTheEnumeration) {
  // 1 exactly when one or two inputs are 1, and when one, two or four are: 704 answers
  // each, ordered by many choice rows of several candidates.
  for (std::uint64_t number : {2129193088u, 2129258902u}) {
    ExpectSameLists(number, 5);
    Method method = MethodAfter(ColumnOf(number, 5), 10);
    EXPECT_EQ(method.Outcome().List.Size(), 704u) << number;
  }
}

TEST(ExactSearch, FiveVariableFunctionsWithHugeCombinationCounts) {
  const struct {
    std::uint64_t number;
    std::size_t answers;
    std::size_t terms;  // conjunctions in each answer
  } cases[] = {
      {2147483646, 24, 5},     // 0 only on 00000 and 11111
      {2147417832, 25434, 0},  // 1 exactly when one to three inputs are 1
  };
  for (const auto& c : cases) {
    const std::string column = ColumnOf(c.number, 5);
    Method method = MethodAfter(column, 9);
    EXPECT_GT(CombinationCount(method.GetCard()), kMaxEnumeratedCombinations);
    const AnswerOutcome exact = testing::ExactOutcome(method);
    ASSERT_FALSE(exact.TimedOut || exact.TooManyAnswers);
    const std::vector<Answer> answers = exact.List.Answers();
    EXPECT_EQ(answers.size(), c.answers) << c.number;
    const auto sets = testing::AnswerSets(answers);
    EXPECT_EQ(sets.size(), answers.size()) << "each set of conjunctions is listed once";
    EXPECT_EQ(sets, testing::ShortestPrimeCovers(column)) << c.number;
    if (c.terms > 0) {
      for (const auto& set : sets) EXPECT_EQ(set.size(), c.terms);
    }
  }
}

TEST(ExactSearch, FiveVariableSampleOfRandomFunctionsMatchesPrimeCovers) {
  std::uint32_t seed = 12345;
  for (int i = 0; i < 40; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const std::string column = ColumnOf(seed, 5);
    Method method = MethodAfter(column, 10);
    EXPECT_EQ(testing::AnswerSets(method.Outcome().List.Answers()),
              testing::ShortestPrimeCovers(column))
        << column;
  }
}

TEST(ExactSearch, LimitsStopTheSearchWithoutAPartialList) {
  // A function of the benchmark set that takes tens of thousands of branches.
  const std::vector<std::string> eight = testing::EightVariableFunctions();
  ASSERT_EQ(eight.size(), 20u);
  Method slow = MethodAfter(eight[5], 9);
  const AnswerOutcome timed = testing::ExactOutcome(slow, {0.001});
  EXPECT_TRUE(timed.TimedOut);
  EXPECT_FALSE(timed.TooManyAnswers);
  EXPECT_TRUE(timed.List.Answers().empty());
  EXPECT_GT(timed.Progress.Nodes, 0u);
  EXPECT_GT(timed.Progress.BestLength, 0);
  EXPECT_EQ(timed.Progress.SetsAtBest, 1u);

  // Eight variables, 1 exactly when one to three inputs are 1: millions of answers,
  // known to be too many before they are listed.
  std::string band;
  for (int r = 0; r < 256; ++r) {
    const int ones = __builtin_popcount(r);
    band += (ones >= 1 && ones <= 3) ? '1' : '0';
  }
  Method wide = MethodAfter(band, 9);
  const AnswerOutcome many = testing::ExactOutcome(wide, {10});
  EXPECT_TRUE(many.TooManyAnswers);
  EXPECT_FALSE(many.TimedOut);
  EXPECT_TRUE(many.List.Answers().empty());
  EXPECT_GT(many.Progress.SetsAtBest, SearchLimits{}.MaxAnswers);
  EXPECT_GT(many.Progress.BestLength, 0);

  Method five = MethodAfter(ColumnOf(2147417832, 5), 9);
  const AnswerOutcome capped = testing::ExactOutcome(five, {0, 25433});
  EXPECT_TRUE(capped.TooManyAnswers);
  EXPECT_TRUE(capped.List.Answers().empty());
  EXPECT_GT(capped.Progress.SetsAtBest, 25433u);
  EXPECT_EQ(testing::ExactOutcome(five, {0, 25434}).List.Answers().size(), 25434u);
}

TEST(ExactSearch, FewCombinationsAreCappedAsTheSearchCapsThem) {
  // Four variables, 64 combinations of 9 shortest answers, and 8 combinations of 8.
  for (const auto& [number, answers] : {std::pair{15834u, 9u}, {5758u, 8u}}) {
    Method method = MethodAfter(ColumnOf(number, 4), 9);
    const AnswerOutcome capped = testing::ExactOutcome(method, {0, answers - 1});
    EXPECT_TRUE(capped.TooManyAnswers) << number;
    EXPECT_TRUE(capped.List.Answers().empty()) << number;
    EXPECT_GT(capped.Progress.SetsAtBest, answers - 1) << number;
    const AnswerOutcome all = testing::ExactOutcome(method, {0, answers});
    EXPECT_FALSE(all.TooManyAnswers) << number;
    EXPECT_EQ(all.List.Answers(), ListAnswersExhaustive(method.GetCard()).List.Answers()) << number;
    EXPECT_EQ(all.Progress.SetsAtBest, answers) << number;
    EXPECT_EQ(all.Progress.BestLength, static_cast<int>(AnswerText(all.List.Answers()[0]).size()))
        << number;
  }
}

}  // namespace
}  // namespace mincard
