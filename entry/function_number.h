// The function's number: its column read from row 0 down as a binary number, row 0
// giving the most significant bit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/build_card.h"

namespace mincard {

// The number of the column of rowCount rows (at most the last 64 of them are read).
std::uint64_t FunctionNumber(const FunctionBits& column, unsigned rowCount);

// The value on the given row of the function with the given number, for rowCount rows
// (rows before the last 64 are 0).
constexpr bool FunctionBit(std::uint64_t number, unsigned rowCount, unsigned row) {
  const unsigned shift = rowCount - 1 - row;
  return shift < 64 && ((number >> shift) & 1u);
}

// The column of the function as a text of "0" and "1", row 0 first.
std::string FunctionColumn(std::uint64_t number, unsigned rowCount);

// The column of the function as bits.
FunctionBits FunctionColumnBits(std::uint64_t number, unsigned rowCount);

// A column given as text, row 0 first: 1 for the character '1', 0 for any other.
FunctionBits ColumnBits(std::string_view column);

// The largest number of a function of n variables, 2^(2^n) - 1, for n from 1 to 6.
constexpr std::uint64_t TopFunctionNumber(unsigned n) {
  return n >= 6 ? ~std::uint64_t{0} : (std::uint64_t{1} << (1u << n)) - 1;
}

}  // namespace mincard
