// Sample functions, the random generator, the function number and the column text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/function_text.h"
#include "entry/random.h"
#include "entry/random_function.h"
#include "entry/sample_function.h"

namespace mincard {
namespace {

BooleanFunction FunctionOf(const std::string& column) {
  // value() throws when the column can't be read, so a mistyped column in a test fails here
  // instead of being compared as some other function.
  return ReadFunctionColumn(column).Function.value();
}

std::optional<std::uint64_t> NumberOf(const std::string& column) {
  return FunctionNumber(FunctionOf(column));
}

TEST(SampleFunction, ColumnsAndNumbers) {
  // The number is the column read as binary with row 0 as the highest bit: 1101 is 8 + 4 + 1 = 13.
  const struct {
    int n;
    const char* column;
    std::uint64_t number;
  } cases[] = {
      {1, "01", 1},
      {2, "1101", 13},
      {3, "11100110", 230},
      {4, "1110110000110111", 60471},
      {5, "00110011001100110000000011110111", 858980599},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColumnText(SampleFunction(c.n)), c.column) << c.n;
    EXPECT_EQ(NumberOf(c.column), c.number) << c.n;
    EXPECT_EQ(ColumnText(FunctionWithNumber(c.n, c.number)), c.column) << c.n;
  }
}

TEST(SampleFunction, LargerCountsUseTheirOwnFormulas) {
  // Rows are written in binary with one digit per variable, A first. The last entry asks for nine
  // variables, more than a column can hold, and expects 0.
  const struct {
    int n;
    unsigned row;
    int value;
  } cases[] = {
      {6, 0b000000, 1},   {6, 0b100001, 0},   {6, 0b110001, 1},
      {6, 0b101011, 1},  // A = B fails, E = F holds
      {7, 0b0000000, 1},  {7, 0b0000001, 0},  {7, 0b0000111, 1},
      {7, 0b1000000, 0},  {8, 0b00000000, 0}, {8, 0b00010000, 1},
      {8, 0b11100100, 1}, {8, 0b11100101, 0}, {9, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SampleFunctionOnRow(c.n, c.row), c.value) << c.n << " " << c.row;
}

TEST(RandomGenerator, FirstDrawsFromSeedZero) {
  RandomGenerator random;
  std::vector<std::uint32_t> draws;
  for (int i = 0; i < 16; ++i) draws.push_back(random.RandomBelow(10));
  EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 0, 8, 2, 2, 6, 3, 1, 3, 4, 0, 4, 0, 8, 0, 2}));
  std::string column;
  // Draws 0 to 3 out of ten give a 1, so the sixteen draws above make 1101101110101011, which is
  // 56235 in binary.
  for (std::uint32_t d : draws) column += d < 4 ? '1' : '0';
  EXPECT_EQ(NumberOf(column), 56235u);
  // The random function draws the same numbers row by row.
  RandomGenerator again;
  EXPECT_EQ(RandomFunction(4, again), FunctionOf(column));
  // Equal seeds at the end show that RandomFunction took as many draws as the loop did. One draw
  // more or less would shift whatever is drawn next.
  EXPECT_EQ(again.RandomSeed, random.RandomSeed);
}

TEST(RandomGenerator, FirstDefaultNumbers) {
  RandomGenerator random;
  // Adding 1 moves the range 0 to 65534 up to 1 to 65535, the numbers of the four-variable
  // functions other than the constant 0.
  EXPECT_EQ(random.RandomBelow(65535) + 1, 1u);
  EXPECT_EQ(random.RandomBelow(65535) + 1, 2057u);
  RandomGenerator wide;
  for (int i = 0; i < 1000; ++i) EXPECT_LT(wide.RandomBelow(4294967295u), 4294967295u);
}

TEST(FunctionNumber, ColumnsOfNumbers) {
  EXPECT_EQ(ColumnText(FunctionWithNumber(2, 6)), "0110");
  EXPECT_EQ(ColumnText(FunctionWithNumber(1, 2)), "10");
  EXPECT_EQ(ColumnText(FunctionWithNumber(5, 3000000000u)), "10110010110100000101111000000000");
  EXPECT_EQ(ColumnText(FunctionWithNumber(5, 4294967295u)), std::string(32, '1'));
  EXPECT_EQ(ColumnText(FunctionWithNumber(2, ~std::uint64_t{0})), "1111");  // -1: its low bits
  // With n variables there are 2^n rows, and the top number has a 1 in each of them: for n = 4
  // that is sixteen ones, 65535.
  EXPECT_EQ(TopFunctionNumber(1), 3u);
  EXPECT_EQ(TopFunctionNumber(4), 65535u);
  EXPECT_EQ(TopFunctionNumber(5), 4294967295u);
  // Sixty-four rows are the most that a number holds.
  EXPECT_EQ(NumberOf(std::string(63, '0') + "1"), 1u);
  EXPECT_EQ(NumberOf(std::string(127, '0') + "1"), std::nullopt);
}

TEST(FunctionNumber, EveryRowHoldsItsBitOfTheNumber) {
  for (int n = 1; n <= 6; ++n) {
    const int rows = 1 << n;
    for (std::uint64_t number :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x8000000000000001},
          std::uint64_t{0x0123456789ABCDEF}, ~std::uint64_t{0}}) {
      const BooleanFunction function = FunctionWithNumber(n, number);
      ASSERT_EQ(function.VarCount(), n);
      for (int row = 0; row < kMaxFunctionRows; ++row) {
        // Row 0 takes the highest of the low bits in use: with n = 2 it is bit 3, and row 3 is bit
        // 0. Testing row < rows first keeps the shift count from going negative for rows past the
        // table, which must be neither 1 nor defined.
        const bool bit = row < rows && (number >> (rows - 1 - row) & 1);
        ASSERT_EQ(function.Ones()[static_cast<std::size_t>(row)], bit)
            << n << " variables, number " << number << ", row " << row;
        ASSERT_EQ(function.Defined()[static_cast<std::size_t>(row)], row < rows);
      }
      // Shifting all ones down works for each n here: n = 1 shifts by 62 and leaves 3, and n = 6
      // shifts by 0. A mask made from 1 << rows would need a shift by 64 at n = 6, which is
      // undefined for a 64-bit value.
      const std::uint64_t lowBits = ~std::uint64_t{0} >> (64 - rows);
      EXPECT_EQ(FunctionNumber(function), number & lowBits) << n << " variables";
    }
  }
}

TEST(FunctionColumn, ReadsExactlyTheColumnsOfOneToEightVariables) {
  // A bad character is reported ahead of a bad length: "0 1" has three characters and still gives
  // BadCharacter. In "1x71" the fault is the 7, since x marks a don't-care row. A good length is a
  // power of two from 2 to 256.
  const struct {
    std::string text;
    ColumnFault fault;
  } cases[] = {
      {"01", ColumnFault::None},           {std::string(256, '1'), ColumnFault::None},
      {"1x71", ColumnFault::BadCharacter}, {"0 1", ColumnFault::BadCharacter},
      {"", ColumnFault::BadLength},        {"1", ColumnFault::BadLength},
      {"011", ColumnFault::BadLength},     {std::string(512, '0'), ColumnFault::BadLength},
  };
  for (const auto& c : cases) {
    const ColumnReading reading = ReadFunctionColumn(c.text);
    EXPECT_EQ(reading.Fault, c.fault) << c.text;
    EXPECT_EQ(reading.Function.has_value(), c.fault == ColumnFault::None) << c.text;
    if (reading.Function) {
      EXPECT_EQ(ColumnText(*reading.Function), c.text);
    }
  }
}

TEST(FunctionColumn, ReadsDontCareRowsInEveryMarkAndShowsThemAsADash) {
  const struct {
    std::string text;
    std::string shown;      // ColumnText of the function read
    std::string dontCares;  // the don't-care rows, as a column of 1s
  } cases[] = {
      {"01-x", "01--", "0011"},
      {"X*10", "--10", "1100"},
      {"----", "----", "1111"},
      {"1-0-1-0-", "1-0-1-0-", "01010101"},
  };
  for (const auto& c : cases) {
    const ColumnReading reading = ReadFunctionColumn(c.text);
    ASSERT_TRUE(reading.Function) << c.text;
    EXPECT_EQ(ColumnText(*reading.Function), c.shown);
    for (int row = 0; row < reading.Function->RowCount(); ++row) {
      const bool dontCare = c.dontCares[static_cast<std::size_t>(row)] == '1';
      EXPECT_EQ(reading.Function->IsDontCare(row), dontCare) << c.text << " row " << row;
      EXPECT_EQ(reading.Function->Value(row) == RowValue::DontCare, dontCare);
      // shown has a dash in a don't-care row, so IsOne has to be false there.
      EXPECT_EQ(reading.Function->IsOne(row), c.shown[static_cast<std::size_t>(row)] == '1');
    }
    EXPECT_EQ(NumberOf(c.text), std::nullopt) << "a function with don't-care rows has no number";
  }
  for (const char* bad : {"01-y", "0 -1", "0?", "01-+"}) {
    EXPECT_EQ(ReadFunctionColumn(bad).Fault, ColumnFault::BadCharacter) << bad;
  }
}

TEST(BooleanFunction, DontCareRowsFromTheirSetAndFromEachRow) {
  BooleanFunction::Rows ones, dontCares;
  ones.set(1).set(2).set(6);
  dontCares.set(2).set(5).set(40);  // row 2 in both: a don't-care row; row 40 past the table
  const BooleanFunction built(3, ones, dontCares);
  EXPECT_EQ(ColumnText(built), "01-00-10");
  // In Rows, row 0 is the lowest bit, the opposite of the function number: bits 2 and 5 here are
  // rows 2 and 5. Row 40 is dropped, and row 2 is missing from Ones below.
  EXPECT_EQ(built.DontCares(), BooleanFunction::Rows(0b00100100));
  EXPECT_EQ(built.Ones(), BooleanFunction::Rows(0b01000010));
  BooleanFunction set(3);
  for (int row : {1, 6}) set.SetValue(row, RowValue::One);
  for (int row : {2, 5}) set.SetValue(row, RowValue::DontCare);
  EXPECT_EQ(set, built);
  // A plain value must also take the row out of the don't-care set, as the check of DontCares
  // below confirms.
  set.SetValue(2, RowValue::Zero);
  set.SetValue(5, true);
  EXPECT_EQ(ColumnText(set), "01000110");
  EXPECT_EQ(set.DontCares().none(), true);
  // Widened, each don't-care row stands for its rows of the wider table.
  EXPECT_EQ(ColumnText(WidenedFunction(built, 4)), "0011--0000--1100");
}

TEST(RandomGenerator, RandomFunctionWithDontCaresTakesOneDrawARow) {
  RandomGenerator random;
  std::string expected;
  for (int row = 0; row < 32; ++row) {
    const std::uint32_t draw = random.RandomBelow(20);
    // Of the twenty possible draws 5 give a dash, 6 a 1 and 9 a 0. That makes a quarter of the
    // rows don't-care, and 6 / 15 = 0.4 of the others 1.
    expected += draw < 5 ? '-' : draw < 11 ? '1' : '0';
  }
  RandomGenerator again;
  EXPECT_EQ(ColumnText(RandomFunctionWithDontCares(5, again)), expected);
  EXPECT_EQ(again.RandomSeed, random.RandomSeed);
  // About a quarter of many rows are don't-care rows, and 4 in 10 of the others are 1.
  RandomGenerator many;
  std::size_t dontCares = 0, ones = 0;
  for (int k = 0; k < 200; ++k) {
    const BooleanFunction f = RandomFunctionWithDontCares(8, many);
    dontCares += f.DontCares().count();
    ones += f.Ones().count();
  }
  const double rows = 200.0 * 256;
  EXPECT_NEAR(dontCares / rows, 0.25, 0.01);
  EXPECT_NEAR(ones / (rows - dontCares), 0.4, 0.01);
}

// Every source makes the same value of a function: its number, its column, the list of
// its rows and a formula of them; and the value gives its number back.
TEST(FunctionSources, EveryThreeVariableFunctionFromEachSource) {
  for (std::uint64_t number = 0; number <= TopFunctionNumber(3); ++number) {
    const BooleanFunction function = FunctionWithNumber(3, number);
    std::string rows = "m(";
    // Starting from 0 lets each term be added with " v " in front, and gives the function without
    // ones a formula too. Neither "0" nor a list such as m(1) calls for three variables, so the
    // parsers below get 3 as the current count.
    std::string formula = "0";
    for (int row = 0; row < 8; ++row) {
      if (!function.IsOne(row)) continue;
      // The text is longer than the two characters of "m(" once a row has been added, so the comma
      // goes before each row but the first.
      rows += (rows.size() > 2 ? "," : "") + std::to_string(row);
      formula += " v ";
      for (int k = 0; k < 3; ++k) {
        // A is bit 2 of the row, B bit 1 and C bit 0, so row 5, which is 101, adds "A&^B&C".
        formula += std::string(k > 0 ? "&" : "") + (row >> (2 - k) & 1 ? "" : "^") + "ABC"[k];
      }
    }
    rows += ")";
    EXPECT_EQ(FunctionOf(ColumnText(function)), function) << number;
    EXPECT_EQ(ParseRowList(rows, 8, 3).Function, function) << rows;
    EXPECT_EQ(ParseFunctionText(formula, 8, 3).Function, function) << formula;
    EXPECT_EQ(FunctionNumber(function), number);
  }
  EXPECT_EQ(FunctionWithNumber(3, 230), SampleFunction(3));
}

}  // namespace
}  // namespace mincard
