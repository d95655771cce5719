#include "entry/function_number.h"

#include <algorithm>

namespace mincard {

namespace {

constexpr int kNumberedVars = 6;  // 64 rows: one bit of a 64-bit number each

}  // namespace

BooleanFunction FunctionWithNumber(int varCount, std::uint64_t number) {
  varCount = std::clamp(varCount, 1, kNumberedVars);
  const int rows = 1 << varCount;
  // Row rows - 1 - k holds bit k of the number: the number's bits reversed, then moved
  // down to the function's rows.
  std::uint64_t x = number;
  x = (x >> 1 & 0x5555555555555555) | (x & 0x5555555555555555) << 1;
  x = (x >> 2 & 0x3333333333333333) | (x & 0x3333333333333333) << 2;
  x = (x >> 4 & 0x0F0F0F0F0F0F0F0F) | (x & 0x0F0F0F0F0F0F0F0F) << 4;
  x = (x >> 8 & 0x00FF00FF00FF00FF) | (x & 0x00FF00FF00FF00FF) << 8;
  x = (x >> 16 & 0x0000FFFF0000FFFF) | (x & 0x0000FFFF0000FFFF) << 16;
  x = x >> 32 | x << 32;
  return BooleanFunction(varCount, BooleanFunction::Rows(x >> (64 - rows)));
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
