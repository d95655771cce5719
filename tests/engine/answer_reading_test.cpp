// Answer texts read back into conjunctions: the notation case by case, texts that are
// no answer, and every answer of many functions read back to its own text and to a cover
// of exactly the rows where the function is 1.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "engine/answer_reading.h"
#include "entry/function_number.h"
#include "entry/random.h"

namespace mincard {
namespace {

using testing::MethodAfter;
using testing::VarCountOf;
using Conjunctions = std::vector<std::pair<int, int>>;  // (mask, row) pairs

std::optional<Conjunctions> Read(std::string_view text, int varCount) {
  const auto read = ReadAnswerText(text, static_cast<std::uint8_t>(varCount));
  if (!read) return std::nullopt;
  Conjunctions pairs;
  for (const Conjunction& c : *read) pairs.emplace_back(c.Mask, c.Row);
  return pairs;
}

TEST(AnswerReading, Notation) {
  const struct {
    const char* text;
    int varCount;
    std::optional<Conjunctions> conjunctions;
  } cases[] = {
      {"^B& C v  B&^C v ^A&^B", 3, Conjunctions{{3, 1}, {3, 2}, {6, 0}}},
      {" A", 1, Conjunctions{{1, 1}}},
      {"^A", 1, Conjunctions{{1, 0}}},
      {" B v  A", 2, Conjunctions{{1, 1}, {2, 2}}},
      {"^A& D v  A& B&^C v  A& B& E v  B& D", 5,
       Conjunctions{{0x12, 0x02}, {0x1C, 0x18}, {0x19, 0x19}, {0x0A, 0x0A}}},
      {"^A&^B&^C&^D& E& F& G& H", 8, Conjunctions{{0xFF, 0x0F}}},
      {"F = 1 (тождественная истина)", 4, Conjunctions{{0, 0}}},
      {"F = 0 (тождественная ложь)", 4, Conjunctions{}},
      // Not answers of these variables.
      {"", 3, std::nullopt},
      {" D", 3, std::nullopt},         // no such variable
      {"^B&^A", 3, std::nullopt},      // letters out of order
      {" A& A", 3, std::nullopt},      // a letter twice
      {"A", 3, std::nullopt},          // no sign
      {"+A", 3, std::nullopt},         // a sign of no meaning
      {" A&", 3, std::nullopt},        // ends with "&"
      {" A v ", 3, std::nullopt},      // ends with the separator
      {" A v  B v", 3, std::nullopt},  // a cut separator
      {" A&&^B", 3, std::nullopt},     // two "&"
      {" A  ^B", 3, std::nullopt},     // no "&"
      {" a", 3, std::nullopt},         // lower case
      {" A vv  B", 3, std::nullopt},   // no separator
      {"F = 1", 3, std::nullopt},      // a cut constant
      {" A", 0, std::nullopt},         // no variables
      {" A", 9, std::nullopt},         // too many variables
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.text, c.varCount), c.conjunctions) << '"' << c.text << '"';
  }
}

TEST(AnswerReading, LetterCount) {
  EXPECT_EQ(AnswerLetterCount("^A&^C v  A& C v ^A&^B&^D v  A& B& D", 4), 10);
  EXPECT_EQ(AnswerLetterCount(" A", 1), 1);
  EXPECT_EQ(AnswerLetterCount("F = 1 (тождественная истина)", 4), 0);
  EXPECT_EQ(AnswerLetterCount("F = 0 (тождественная ложь)", 4), 0);
  EXPECT_EQ(AnswerLetterCount("^A& Q", 4), 0);
}

// Each answer reads back to conjunctions whose text is the answer's own, and which are
// 1 on exactly the rows where the function is 1.
void ExpectAnswersReadBack(std::string_view column) {
  const int n = VarCountOf(column);
  const auto top = static_cast<std::uint8_t>(1u << (n - 1));
  const auto answers = MethodAfter(column, 10).Outcome().List.Answers();
  ASSERT_FALSE(answers.empty()) << column;
  for (const std::string& answer : answers) {
    const auto read = ReadAnswerText(answer, static_cast<std::uint8_t>(n));
    ASSERT_TRUE(read) << column << ": " << answer;
    const bool constant = answer == ConstantOneAnswer || answer == ConstantZeroAnswer;
    if (!constant) {
      std::string text;
      AppendAnswerDisplay(text, *read, top);
      EXPECT_EQ(text, answer) << column;
    }
    for (unsigned row = 0; row < column.size(); ++row) {
      bool covered = false;
      for (const Conjunction& c : *read) covered |= ((row ^ c.Row) & c.Mask) == 0;
      EXPECT_EQ(covered, column[row] == '1') << column << ": " << answer << ", row " << row;
    }
  }
}

TEST(AnswerReading, EveryAnswerOfEveryThreeVariableFunction) {
  for (std::uint64_t number = 0; number < 256; ++number) {
    ExpectAnswersReadBack(testing::NumberedColumn(3, number));
  }
}

TEST(AnswerReading, EveryAnswerOfRandomFourAndFiveVariableFunctions) {
  RandomGenerator random;
  for (int n : {1, 2, 4, 5}) {
    for (int k = 0; k < 150; ++k) {
      std::string column;
      for (int row = 0; row < (1 << n); ++row) column += random.RandomBelow(2) ? '1' : '0';
      ExpectAnswersReadBack(column);
    }
  }
  ExpectAnswersReadBack(testing::NumberedColumn(5, 2147417832));  // 25,434 answers
}

}  // namespace
}  // namespace mincard
