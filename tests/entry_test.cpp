// Sample functions, the random generator and the function number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/function_number.h"
#include "entry/random.h"
#include "entry/sample_function.h"

namespace mincard {
namespace {

std::uint64_t NumberOf(const std::string& column) {
  return FunctionNumber(ColumnBits(column), static_cast<unsigned>(column.size()));
}

TEST(SampleFunction, ColumnsAndNumbers) {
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
    EXPECT_EQ(SampleColumn(c.n), c.column) << c.n;
    EXPECT_EQ(NumberOf(c.column), c.number) << c.n;
    EXPECT_EQ(FunctionColumn(c.number, 1u << c.n), c.column) << c.n;
  }
}

TEST(SampleFunction, LargerCountsUseTheirOwnFormulas) {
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
  for (std::uint32_t d : draws) column += d < 4 ? '1' : '0';
  EXPECT_EQ(NumberOf(column), 56235u);
}

TEST(RandomGenerator, FirstDefaultNumbers) {
  RandomGenerator random;
  EXPECT_EQ(random.RandomBelow(65535) + 1, 1u);
  EXPECT_EQ(random.RandomBelow(65535) + 1, 2057u);
  RandomGenerator wide;
  for (int i = 0; i < 1000; ++i) EXPECT_LT(wide.RandomBelow(4294967295u), 4294967295u);
}

TEST(FunctionNumber, ColumnsOfNumbers) {
  EXPECT_EQ(FunctionColumn(6, 4), "0110");
  EXPECT_EQ(FunctionColumn(2, 2), "10");
  EXPECT_EQ(FunctionColumn(3000000000u, 32), "10110010110100000101111000000000");
  EXPECT_EQ(FunctionColumn(4294967295u, 32), std::string(32, '1'));
  EXPECT_EQ(FunctionColumn(~std::uint64_t{0}, 4), "1111");  // -1: its low bits
  EXPECT_EQ(TopFunctionNumber(1), 3u);
  EXPECT_EQ(TopFunctionNumber(4), 65535u);
  EXPECT_EQ(TopFunctionNumber(5), 4294967295u);
  EXPECT_EQ(NumberOf("1x71"), 0b1001u);  // only the character 1 counts
  // Past 64 rows the number holds the last 64 values, as FunctionBit reads them.
  const std::string wide = std::string(63, '1') + "0" + std::string(63, '0') + "1";
  EXPECT_EQ(NumberOf(wide), 1u);
  EXPECT_EQ(FunctionColumnBits(1, 128), ColumnBits(wide) & ~ColumnBits(std::string(63, '1')));
  EXPECT_EQ(FunctionColumnBits(6, 4), ColumnBits("0110"));
}

TEST(FunctionNumber, ColumnBitsHoldTheNumbersBitsOnTheirRows) {
  for (unsigned rows : {1u, 2u, 16u, 32u, 63u, 64u, 65u, 128u, 256u}) {
    for (std::uint64_t number :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x8000000000000001},
          std::uint64_t{0x0123456789ABCDEF}, ~std::uint64_t{0}}) {
      const FunctionBits bits = FunctionColumnBits(number, rows);
      for (unsigned row = 0; row < 256; ++row) {
        ASSERT_EQ(bits[row], row < rows && FunctionBit(number, rows, row))
            << rows << " rows, number " << number << ", row " << row;
      }
      if (rows <= 64) {
        const std::uint64_t lowBits = ~std::uint64_t{0} >> (64 - rows);
        EXPECT_EQ(FunctionNumber(bits, rows), number & lowBits) << rows << " rows";
      }
    }
  }
}

}  // namespace
}  // namespace mincard
