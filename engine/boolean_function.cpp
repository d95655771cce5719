/*
 * Holds a truth table as two bit sets, the ones and the defined rows. The constructors clip both
 * to the table and keep the ones within the defined rows, and SetValue updates both sets together.
 * Equality compares the sets directly, so it depends on this.
 */
#include "engine/boolean_function.h"

#include <algorithm>

namespace mincard {

BooleanFunction::BooleanFunction(int varCount)
    : varCount_(static_cast<std::uint8_t>(std::clamp(varCount, 1, kMaxFunctionVars))),
      defined_(TableRows()) {}

BooleanFunction::BooleanFunction(int varCount, const Rows& ones) : BooleanFunction(varCount) {
  ones_ = ones & defined_;
}

BooleanFunction::BooleanFunction(int varCount, const Rows& ones, const Rows& dontCares)
    : BooleanFunction(varCount) {
  // Don't-cares leave defined_ before the ones are masked by it, so a row given in both loses its
  // one.
  defined_ &= ~dontCares;
  ones_ = ones & defined_;
}

BooleanFunction::Rows BooleanFunction::TableRows() const {
  // For three variables the shift is 256 - 8 = 248, which leaves rows 0 to 7 set.
  return Rows().set() >> (kMaxFunctionRows - RowCount());
}

BooleanFunction::Rows BooleanFunction::DontCares() const {
  return TableRows() & ~defined_;
}

RowValue BooleanFunction::Value(int row) const {
  if (IsDontCare(row)) return RowValue::DontCare;
  return IsOne(row) ? RowValue::One : RowValue::Zero;
}

void BooleanFunction::SetValue(int row, RowValue value) {
  const auto r = static_cast<std::size_t>(row);
  defined_.set(r, value != RowValue::DontCare);
  ones_.set(r, value == RowValue::One);
}

BooleanFunction WidenedFunction(const BooleanFunction& function, int varCount) {
  BooleanFunction wide(std::max(varCount, function.VarCount()));
  const int shift = wide.VarCount() - function.VarCount();
  // Widening two variables to three shifts by 1, so rows 4 and 5 both take the value of row 2.
  for (int r = 0; r < wide.RowCount(); ++r) wide.SetValue(r, function.Value(r >> shift));
  return wide;
}

}  // namespace mincard
