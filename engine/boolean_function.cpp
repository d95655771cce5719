#include "engine/boolean_function.h"

#include <algorithm>

namespace mincard {

BooleanFunction::BooleanFunction(int varCount)
    : varCount_(static_cast<std::uint8_t>(std::clamp(varCount, 1, kMaxFunctionVars))),
      defined_(Rows().set() >> (kMaxFunctionRows - RowCount())) {}

BooleanFunction::BooleanFunction(int varCount, const Rows& ones) : BooleanFunction(varCount) {
  ones_ = ones & defined_;
}

void BooleanFunction::SetValue(int row, bool one) {
  const auto r = static_cast<std::size_t>(row);
  defined_.set(r);
  ones_.set(r, one);
}

BooleanFunction WidenedFunction(const BooleanFunction& function, int varCount) {
  BooleanFunction wide(std::max(varCount, function.VarCount()));
  const int shift = wide.VarCount() - function.VarCount();
  for (int r = 0; r < wide.RowCount(); ++r) wide.SetValue(r, function.IsOne(r >> shift));
  return wide;
}

}  // namespace mincard
