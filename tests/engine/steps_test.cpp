// The card after each step, for the worked examples and the edge cases of the method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_fixture.h"
#include "engine/strike.h"

namespace mincard {
namespace {

using testing::CardCodes;
using testing::MethodAfter;
using Rows = std::vector<std::string>;

// One expected card. The column gives the function's value per row, row 0 first, and its length
// sets the number of variables: "01" is one variable, with the single cell A.
struct StepCase {
  // Ends up in the test's name, so it must be unique within its suite and hold only letters,
  // digits and underscores.
  const char* name;
  const char* column;
  std::uint32_t step;
  Rows rows;  // per row: the row state, a blank, the cells of columns 1 ..
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in StepCase's namespace;
// without it a failure would show the struct's raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.column << " after step " << c.step;
}

class CardAfterStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(CardAfterStep, MatchesTheTable) {
  const StepCase& c = GetParam();
  const Method method = MethodAfter(c.column, c.step);
  EXPECT_EQ(CardCodes(method.GetCard()), c.rows);
}

// F = B or (not A and C): zero rows 000, 100, 101; columns A B C AB AC BC ABC.
const char* const kBOrNotAC = "01110011";
// The sample function of three variables.
const char* const kSample3 = "11100110";

// Row 001 of kBOrNotAC shows the marks in turn. Zero row 000 has the same A, B and AB, which
// become 2; zero row 101 then takes C and BC. AC and ABC are left, and ABC becomes 3 because the
// shorter AC is live. AC now stands alone and is unique, 4. Rows 110 and 111 have only B, already
// taken at row 010, so step 8 turns their 4 into 5; row 011 has B and AC, both taken, and gets 6.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CardAfterStep,
    ::testing::Values(StepCase{"FirstZeroRowStruck",
                               kBOrNotAC,
                               2,
                               {"1 1111111", "0 2202000", "0 2020200", "0 2000000", "9 0220020",
                                "9 0200000", "0 0020000", "0 0000000"}},
                      StepCase{"AllZeroRowsStruck",
                               kBOrNotAC,
                               3,
                               {"1 1111111", "0 2222020", "0 2020200", "0 2020000", "1 1111111",
                                "1 1111111", "0 2020200", "0 2020200"}},
                      StepCase{"StepFourChangesNothing",
                               kBOrNotAC,
                               4,
                               {"1 1111111", "0 2222020", "0 2020200", "0 2020000", "1 1111111",
                                "1 1111111", "0 2020200", "0 2020200"}},
                      StepCase{"LongConjunctionsOfFirstLiveRow",
                               kBOrNotAC,
                               5,
                               {"1 1111111", "0 2222023", "0 2020200", "0 2020000", "1 1111111",
                                "1 1111111", "0 2020200", "0 2020200"}},
                      StepCase{"LongConjunctionsOfEveryLiveRow",
                               kBOrNotAC,
                               6,
                               {"1 1111111", "0 2222023", "0 2023233", "0 2023033", "1 1111111",
                                "1 1111111", "0 2023233", "0 2023233"}},
                      StepCase{"UniqueConjunctionsMarked",
                               kBOrNotAC,
                               7,
                               {"1 1111111", "4 2222423", "4 2423233", "0 2023033", "1 1111111",
                                "1 1111111", "4 2423233", "4 2423233"}},
                      StepCase{"CoveredRowsAndRepeatedUniques",
                               kBOrNotAC,
                               8,
                               {"1 1111111", "4 2222423", "4 2423233", "6 2623633", "1 1111111",
                                "1 1111111", "5 2523233", "5 2523233"}},
                      StepCase{"Sample3AfterLongConjunctions",
                               kSample3,
                               6,
                               {"0 2220023", "0 2220203", "0 2222003", "1 1111111", "1 1111111",
                                "0 2222203", "0 2222203", "1 1111111"}},
                      StepCase{"Sample3SameColumnOtherValuesDoNotCover",
                               kSample3,
                               8,
                               {"0 2220023", "6 2227263", "6 2222763", "1 1111111", "1 1111111",
                                "4 2222243", "4 2222243", "1 1111111"}},
                      StepCase{"Sample3ChoiceRowCollected",
                               kSample3,
                               9,
                               {"8 2228823", "6 2227263", "6 2222763", "1 1111111", "1 1111111",
                                "4 2222243", "4 2222243", "1 1111111"}}),
    [](const auto& info) { return std::string(info.param.name); });

// In "11" the two A cells stand for A = 0 and A = 1, different conjunctions, so both are 4 and
// neither repeats the other. In "0110" each single letter is shared with a zero row, and AB stays
// live because no shorter conjunction is left in its row. A zero row still waiting, 9, also takes
// marks from an earlier one, until its own strike overwrites the whole row with 1.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CardAfterStep,
    ::testing::Values(
        StepCase{"OneVariableZeroRowMarksNoOtherCell", "01", 2, {"1 1", "0 0"}},
        StepCase{"OneVariableSingleCellRowIsUnique", "01", 8, {"1 1", "4 4"}},
        StepCase{"OneVariableBothRowsUniqueInOneColumn", "11", 8, {"4 4", "4 4"}},
        StepCase{"AllOnesKeepOneLetterConjunctions",
                 "11111111",
                 8,
                 {"0 0003333", "0 0003333", "0 0003333", "0 0003333", "0 0003333", "0 0003333",
                  "0 0003333", "0 0003333"}},
        StepCase{"AllZerosFirstRowMarksSharedConjunctions",
                 "00000000",
                 2,
                 {"1 1111111", "9 2202000", "9 2020200", "9 2000000", "9 0220020", "9 0200000",
                  "9 0020000", "9 0000000"}},
        StepCase{"AllZerosEveryRowStruck",
                 "00000000",
                 9,
                 {"1 1111111", "1 1111111", "1 1111111", "1 1111111", "1 1111111", "1 1111111",
                  "1 1111111", "1 1111111"}},
        StepCase{"XorKeepsOnlyFullConjunctions", "0110", 6, {"1 111", "0 220", "0 220", "1 111"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows 00 (0), 01 (-), 10 (1), 11 (-); columns A B AB; D is the code csDontCare. The zero
// row strikes only the don't-care row's A; the long AB goes from every row not struck;
// at step 7 the don't-care rows' cells still live leave as D, and row 10, left with A
// alone, is a unique row; the don't-care row 11 that A stands on is not covered.
const char* const kDontCareRows = "0-1-";

// Step 5 passes over don't-care row 01 and works on row 10, the first with value 1; row 01 loses
// its AB at step 6. Row 11 has both A and B live until step 7 turns them to D, so step 9 finds no
// choice there.
INSTANTIATE_TEST_SUITE_P(
    DontCareRows, CardAfterStep,
    ::testing::Values(
        StepCase{"LabelledFromStepOne", kDontCareRows, 1, {"9 000", "D 000", "0 000", "D 000"}},
        StepCase{"NotStruckByZeroRows", kDontCareRows, 3, {"1 111", "D 200", "0 020", "D 000"}},
        StepCase{"LongConjunctionsOfFirstOneRow",
                 kDontCareRows,
                 5,
                 {"1 111", "D 200", "0 023", "D 000"}},
        StepCase{
            "LongConjunctionsOfEveryRow", kDontCareRows, 6, {"1 111", "D 203", "0 023", "D 003"}},
        StepCase{
            "SetAsideAtUniqueConjunctions", kDontCareRows, 7, {"1 111", "D 2D3", "4 423", "D DD3"}},
        StepCase{"NeverCovered", kDontCareRows, 9, {"1 111", "D 2D3", "4 423", "D DD3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both cards are copies, so the strikes leave the method's own card alone. Row 3 (011) differs
// from row 4 (100) in every letter, so it loses nothing to the zero row and reaches the second
// kind of strike with its cells still live.
TEST(Steps, StrikesAreIdempotent) {
  Method once = MethodAfter(kBOrNotAC, 1);
  Card twice = once.GetCard();
  Card single = once.GetCard();
  StrikeZeroRow(single, 4);
  StrikeZeroRow(twice, 4);
  StrikeZeroRow(twice, 4);
  EXPECT_EQ(CardCodes(single), CardCodes(twice));
  StrikeLongConjunctions(single, 3);
  StrikeLongConjunctions(twice, 3);
  StrikeLongConjunctions(twice, 3);
  EXPECT_EQ(CardCodes(single), CardCodes(twice));
}

// Columns are numbered from 1, so 0 means no pick, as in zero rows. A covered row keeps its pick:
// row 001 of kSample3 has AB and BC live after step 6 and holds 4, though it is BC, column 6, that
// covers it.
TEST(Steps, RowPickHoldsTheFirstLiveColumn) {
  const struct {
    const char* column;
    std::vector<int> rowPick;
  } cases[] = {
      {kBOrNotAC, {0, 5, 2, 2, 0, 0, 2, 2}},  {kSample3, {4, 4, 5, 0, 0, 6, 6, 0}},
      {"01111110", {0, 5, 4, 4, 4, 4, 5, 0}}, {"11111111", {1, 1, 1, 1, 1, 1, 1, 1}},
      {"00000000", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // The method needs a name of its own here, because card refers into it and must not outlive
    // it.
    const Method method = MethodAfter(c.column, 8);
    const Card& card = method.GetCard();
    EXPECT_EQ(std::vector<int>(card.RowPick, card.RowPick + 8), c.rowPick) << c.column;
  }
}

// A repeated unique conjunction is listed once: rows 6 and 7 of kBOrNotAC have the same B as row
// 2, so only rows 1 and 2 appear. In "01111110" each conjunction left live is shared by two rows
// and each row has two of them, so none is unique and all six rows are choices.
TEST(Steps, ChoicesCollected) {
  struct Choice {
    int row;
    std::vector<int> candidates;
    // Lets EXPECT_EQ compare the vectors; the order of candidates counts.
    bool operator==(const Choice&) const = default;
  };
  const struct {
    const char* column;
    int zeroRows;
    std::vector<int> uniqueRows;
    std::vector<Choice> choices;
  } cases[] = {
      {kSample3, 3, {5, 6}, {{0, {4, 5}}}},
      {kBOrNotAC, 3, {1, 2}, {}},
      {"01111110",
       2,
       {},
       {{1, {5, 6}}, {2, {4, 6}}, {3, {4, 5}}, {4, {4, 5}}, {5, {4, 6}}, {6, {5, 6}}}},
      {"1110110000110111", 6, {1, 11}, {{2, {12, 14}}, {13, {12, 14}}}},
  };
  for (const auto& c : cases) {
    const Method method = MethodAfter(c.column, 9);
    const Card& card = method.GetCard();
    EXPECT_EQ(card.ZeroRowCount, c.zeroRows) << c.column;
    EXPECT_EQ(std::vector<int>(card.UniqueRows, card.UniqueRows + card.UniqueRowCount),
              c.uniqueRows)
        << c.column;
    std::vector<Choice> choices;
    // The counts bound what is read; entries past them are no part of the result.
    for (int q = 0; q < card.ChoiceRowCount; ++q) {
      const ChoiceRow& row = card.ChoiceRows[q];
      choices.push_back({row.Row, {row.Candidates, row.Candidates + row.CandidateCount}});
    }
    EXPECT_EQ(choices, c.choices) << c.column;
  }
}

}  // namespace
}  // namespace mincard
