// The function's number: its column read from row 0 down as a binary number, row 0
// giving the most significant bit.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mincard {

// The number of the column (at most 64 rows are read); each text counts as 1 exactly
// when it begins with "1".
std::uint64_t FunctionNumber(std::span<const std::string_view> column);

// The value on the given row of the function with the given number, for rowCount rows
// (rows before the last 64 are 0).
constexpr bool FunctionBit(std::uint64_t number, unsigned rowCount, unsigned row) {
  const unsigned shift = rowCount - 1 - row;
  return shift < 64 && ((number >> shift) & 1u);
}

// The column of the function as a text of "0" and "1", row 0 first.
std::string FunctionColumn(std::uint64_t number, unsigned rowCount);

// The largest number of a function of n variables, 2^(2^n) - 1, for n from 1 to 6.
constexpr std::uint64_t TopFunctionNumber(unsigned n) {
  return n >= 6 ? ~std::uint64_t{0} : (std::uint64_t{1} << (1u << n)) - 1;
}

}  // namespace mincard
