// The method as a whole: every answer is the function, and one method reused for cards
// of other sizes gives what a fresh one gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "card_fixture.h"
#include "engine/answer_text.h"
#include "entry/function_number.h"
#include "entry/sample_function.h"

namespace mincard {
namespace {

// The truth table of an answer text of n variables as one bit per row, row 0 lowest;
// false when the text is not an answer as the program writes them.
bool EvaluateAnswer(std::string_view answer, int n, std::uint64_t& rows) {
  const std::uint64_t all = n == 6 ? ~std::uint64_t{0} : (std::uint64_t{1} << (1 << n)) - 1;
  if (answer == kConstantOneAnswer || answer == kConstantZeroAnswer) {
    rows = answer == kConstantOneAnswer ? all : 0;
    return true;
  }
  rows = 0;
  while (true) {
    const std::size_t end = answer.find(kAnswerSeparator);
    const std::string_view term = answer.substr(0, end);
    std::uint64_t product = all;
    for (std::size_t i = 0; i < term.size(); i += 3) {
      if (i + 1 >= term.size()) return false;
      const int variable = term[i + 1] - 'A';
      const bool plain = term[i] == ' ';
      const bool wellFormed = (plain || term[i] == '^') && variable >= 0 && variable < n &&
                              (i + 2 == term.size() || (term[i + 2] == '&' && i + 3 < term.size()));
      if (!wellFormed) return false;
      std::uint64_t literal = 0;
      for (int r = 0; r < (1 << n); ++r) {
        if (((r >> (n - 1 - variable)) & 1) == plain) literal |= std::uint64_t{1} << r;
      }
      product &= literal;
    }
    if (term.empty()) return false;
    rows |= product;
    if (end == std::string_view::npos) return true;
    answer.remove_prefix(end + kAnswerSeparator.size());
  }
}

TEST(Method, EveryAnswerOfEveryFourVariableFunctionIsTheFunction) {
  Method method;
  for (std::uint64_t number = 0; number < 65536; ++number) {
    method.Restart(4);
    method.SetFunction(FunctionWithNumber(4, number));
    while (method.Next()) {
    }
    const std::vector<std::string> answers = testing::AnswerTexts(method.Outcome().List);
    ASSERT_FALSE(answers.empty()) << number;
    std::uint64_t function = 0;
    for (int r = 0; r < 16; ++r) function |= (number >> (15 - r) & 1) << r;
    for (const std::string& answer : answers) {
      std::uint64_t rows = 0;
      ASSERT_TRUE(EvaluateAnswer(answer, 4, rows)) << number << ": " << answer;
      ASSERT_EQ(rows, function) << number << ": " << answer;
      ASSERT_EQ(answer.size(), answers[0].size()) << number << ": every answer is a shortest one";
    }
  }
}

TEST(Method, EvaluateAnswerReadsOnlyAnswerTexts) {
  std::uint64_t rows = 0;
  EXPECT_TRUE(EvaluateAnswer("^A& B v  A&^B", 2, rows));
  EXPECT_EQ(rows, 0b0110u);
  EXPECT_TRUE(EvaluateAnswer(" B", 2, rows));
  EXPECT_EQ(rows, 0b1010u);
  for (const char* bad : {"", " B v ", "^C", " A&", "A", " A& B&", "^A&^B v"}) {
    EXPECT_FALSE(EvaluateAnswer(bad, 2, rows)) << bad;
  }
}

// Every table of the card that the window, the trace or step 10 reads, byte for byte.
void ExpectSameCard(const Card& reused, const Card& fresh, const std::string& where) {
  EXPECT_EQ(reused.VarCount, fresh.VarCount) << where;
  EXPECT_EQ(reused.CombCount, fresh.CombCount) << where;
  for (int r = 0; r < kMaxRows; ++r) {
    ASSERT_EQ(std::memcmp(reused.CardState[r], fresh.CardState[r], kMaxRows), 0)
        << where << ", row " << r << ": " << testing::RowCodes(reused, r)
        << " != " << testing::RowCodes(fresh, r);
  }
  EXPECT_EQ(std::memcmp(reused.ColumnOrder, fresh.ColumnOrder, sizeof fresh.ColumnOrder), 0)
      << where;
  EXPECT_EQ(std::memcmp(reused.RowPick, fresh.RowPick, sizeof fresh.RowPick), 0) << where;
  EXPECT_EQ(reused.ZeroRowCount, fresh.ZeroRowCount) << where;
  EXPECT_EQ(reused.UniqueRowCount, fresh.UniqueRowCount) << where;
  EXPECT_EQ(std::memcmp(reused.UniqueRows, fresh.UniqueRows, sizeof fresh.UniqueRows), 0) << where;
  EXPECT_EQ(reused.ChoiceRowCount, fresh.ChoiceRowCount) << where;
  for (int q = 0; q < kMaxRows; ++q) {
    const ChoiceRow& a = reused.ChoiceRows[q];
    const ChoiceRow& b = fresh.ChoiceRows[q];
    ASSERT_TRUE(a.Row == b.Row && a.CandidateCount == b.CandidateCount &&
                std::memcmp(a.Candidates, b.Candidates, sizeof b.Candidates) == 0)
        << where << ", choice record " << q;
  }
}

TEST(Method, OneMethodForCardsOfOtherSizesGivesTheCardsOfFreshOnes) {
  // Five variables with thirty choice rows, three, five with few, eight, and two: each
  // card is smaller or larger than the one before and leaves cells, picks and choice
  // records that the next must not see.
  const std::string columns[] = {testing::NumberedColumn(5, 2147483646), "01111110",
                                 ColumnText(SampleFunction(5)), ColumnText(SampleFunction(8)),
                                 "1101"};
  Method reused;
  for (const std::string& column : columns) {
    const BooleanFunction function = ReadFunctionColumn(column).Function.value();
    const auto n = static_cast<std::uint8_t>(function.VarCount());
    reused.Restart(n);
    reused.SetFunction(function);
    Method fresh;
    fresh.Restart(n);
    fresh.SetFunction(function);
    for (int step = 0; step <= StepNumber(kLastStep); ++step) {
      if (step > 0) {
        reused.RunStep(StepNumbered(step));
        fresh.RunStep(StepNumbered(step));
      }
      ExpectSameCard(reused.GetCard(), fresh.GetCard(),
                     column + " after step " + std::to_string(step));
    }
    EXPECT_EQ(reused.Outcome().List.Answers(), fresh.Outcome().List.Answers()) << column;
    EXPECT_FALSE(fresh.Outcome().List.Answers().empty()) << column;
  }
}

}  // namespace
}  // namespace mincard
