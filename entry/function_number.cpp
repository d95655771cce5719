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
  FunctionBits bits;
  for (unsigned i = 0; i < rowCount && i < bits.size(); ++i)
    bits[i] = FunctionBit(number, rowCount, i);
  return bits;
}

FunctionBits ColumnBits(std::string_view column) {
  FunctionBits bits;
  for (std::size_t i = 0; i < column.size() && i < bits.size(); ++i) bits[i] = column[i] == '1';
  return bits;
}

}  // namespace mincard
