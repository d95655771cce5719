#include "entry/function_number.h"

#include <algorithm>

namespace mincard {

namespace {

constexpr int kNumberedVars = 6;  // 64 rows: one bit of a 64-bit number each

}  // namespace

BooleanFunction FunctionWithNumber(int varCount, std::uint64_t number) {
  varCount = std::clamp(varCount, 1, kNumberedVars);
  const int rows = 1 << varCount;
  // Row 0 takes the highest of the function's bits of the number.
  std::uint64_t ones = 0;
  for (int row = 0; row < rows; ++row) ones |= (number >> (rows - 1 - row) & 1) << row;
  return BooleanFunction(varCount, BooleanFunction::Rows(ones));
}

std::optional<std::uint64_t> FunctionNumber(const BooleanFunction& function) {
  const int rows = function.RowCount();
  if (function.VarCount() > kNumberedVars ||
      function.Defined().count() != static_cast<std::size_t>(rows)) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  for (int row = 0; row < rows; ++row) number = number << 1 | (function.IsOne(row) ? 1u : 0u);
  return number;
}

}  // namespace mincard
