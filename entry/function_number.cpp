#include "entry/function_number.h"

#include "engine/build_card.h"

namespace mincard {

std::uint64_t FunctionNumber(std::span<const std::string_view> column) {
  const std::size_t count = column.size() < 64 ? column.size() : 64;
  std::uint64_t number = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (IsOneValue(column[i])) number |= std::uint64_t{1} << (count - 1 - i);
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

}  // namespace mincard
