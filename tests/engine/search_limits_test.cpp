// The most answers and the time limit of step 10, by both searches: a list that holds
// fewer than every shortest answer is never called complete, and one that holds them all
// always is, whether the search keeps what it found or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "eight_variable_set.h"
#include "engine/enumerate.h"
#include "entry/sample_function.h"

namespace mincard {
namespace {

using testing::MethodAfter;

enum class Path { Exact, Exhaustive };

AnswerOutcome Search(Method& method, Path path, const SearchLimits& limits) {
  if (path == Path::Exact) return testing::ExactOutcome(method, limits);
  return ListAnswersExhaustive(method.GetCard(), limits);
}

struct LimitedFunction {
  const char* Name;
  std::string Column;
};

std::vector<LimitedFunction> LimitedFunctions() {
  const std::vector<std::string> eight = testing::EightVariableFunctions();
  return {
      {"the three-variable sample, two answers", ColumnText(SampleFunction(3))},
      {"four variables, nine answers of 64 combinations", testing::NumberedColumn(4, 15834)},
      {"five variables, 25434 answers", testing::NumberedColumn(5, 2147417832)},
      {"eight variables, 8448 answers in groups", eight.at(3)},
  };
}

TEST(SearchLimits, CompleteExactlyWhenTheMostAnswersHoldsEveryAnswer) {
  for (const LimitedFunction& function : LimitedFunctions()) {
    Method method = MethodAfter(function.Column, 9);
    const bool enumerable = CombinationCount(method.GetCard()) <= 1'000'000;
    // Every shortest answer: by the enumeration where it can try every combination.
    const AnswerOutcome full = enumerable ? ListAnswersExhaustive(method.GetCard(), {0, 1u << 24})
                                          : testing::ExactOutcome(method, {0, 1u << 24});
    ASSERT_TRUE(full.Complete()) << function.Name;
    const std::vector<Answer> every = full.List.Answers();
    const std::size_t count = every.size();
    ASSERT_GE(count, 2u) << function.Name;
    std::vector<Path> paths = {Path::Exact};
    if (enumerable) paths.push_back(Path::Exhaustive);

    for (Path path : paths) {
      for (std::size_t most : {std::size_t{1}, count - 1, count, count + 1}) {
        for (bool keep : {false, true}) {
          for (double seconds : {0.0, 3600.0}) {  // none, and one never reached
            const AnswerOutcome outcome = Search(method, path, {seconds, most, keep});
            const std::string name = std::string(function.Name) +
                                     (path == Path::Exact ? ", exact" : ", enumerated") +
                                     ", at most " + std::to_string(most) + (keep ? ", kept" : "") +
                                     ", " + std::to_string(seconds);
            const bool fits = most >= count;
            EXPECT_EQ(outcome.Complete(), fits) << name;
            EXPECT_EQ(outcome.TooManyAnswers, !fits) << name;
            EXPECT_FALSE(outcome.TimedOut || outcome.Cancelled) << name;
            EXPECT_TRUE(outcome.LeastLengthKnown) << name;
            EXPECT_EQ(outcome.Progress.BestLength, full.Progress.BestLength) << name;
            const std::vector<Answer> listed = outcome.List.Answers();
            if (fits) {
              EXPECT_EQ(listed, every) << name;
              EXPECT_EQ(outcome.Progress.SetsAtBest, count) << name;
              continue;
            }
            // More than the most are known, and no more than there are.
            EXPECT_GT(outcome.Progress.SetsAtBest, most) << name;
            EXPECT_LE(outcome.Progress.SetsAtBest, count) << name;
            // Kept: as many as may be, each a shortest answer, each once.
            ASSERT_EQ(listed.size(), keep ? most : 0) << name;
            std::set<std::string> texts;
            for (const Answer& answer : listed) {
              EXPECT_NE(std::find(every.begin(), every.end(), answer), every.end()) << name;
              texts.insert(AnswerText(answer));
            }
            EXPECT_EQ(texts.size(), listed.size()) << name;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace mincard
