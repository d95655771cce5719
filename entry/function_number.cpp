#include "entry/function_number.h"

namespace mincard {

std::uint64_t FunctionNumber(const FunctionBits& column, unsigned rowCount) {
  const unsigned first = rowCount > 64 ? rowCount - 64 : 0;
  std::uint64_t number = 0;
  for (unsigned row = first; row < rowCount && row < column.size(); ++row) {
    number = number << 1 | (column[row] ? 1u : 0u);
  }
  return number;
}

std::string FunctionColumn(std::uint64_t number, unsigned rowCount) {
  std::string column(rowCount, '0');
  for (unsigned i = 0; i < rowCount; ++i) {
    if (FunctionBit(number, rowCount, i)) column[i] = '1';
  }
  return column;
}

FunctionBits FunctionColumnBits(std::uint64_t number, unsigned rowCount) {
  // Row rowCount - 1 - k holds bit k of the number: the number's bits reversed, then
  // moved to the last 64 rows.
  std::uint64_t x = number;
  x = (x >> 1 & 0x5555555555555555) | (x & 0x5555555555555555) << 1;
  x = (x >> 2 & 0x3333333333333333) | (x & 0x3333333333333333) << 2;
  x = (x >> 4 & 0x0F0F0F0F0F0F0F0F) | (x & 0x0F0F0F0F0F0F0F0F) << 4;
  x = (x >> 8 & 0x00FF00FF00FF00FF) | (x & 0x00FF00FF00FF00FF) << 8;
  x = (x >> 16 & 0x0000FFFF0000FFFF) | (x & 0x0000FFFF0000FFFF) << 16;
  x = x >> 32 | x << 32;
  if (rowCount == 0) return {};
  if (rowCount < 64) return FunctionBits(x >> (64 - rowCount));
  return FunctionBits(x) << (rowCount - 64);
}

FunctionBits ColumnBits(std::string_view column) {
  FunctionBits bits;
  for (std::size_t i = 0; i < column.size() && i < bits.size(); ++i) bits[i] = column[i] == '1';
  return bits;
}

}  // namespace mincard
