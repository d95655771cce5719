/*
 * Defines one fixed function for each variable count from 1 to 8 and tabulates it: SampleFunction
 * walks the rows, SampleFunctionOnRow splits a row number into variable values, and SampleValue
 * evaluates the formula.
 */
#include "entry/sample_function.h"

namespace mincard {

// values must hold at least n entries for n from 1 to 8; with another n none is read and the
// result is 0.
int SampleValue(int n, std::span<const std::uint8_t> values) {
  const auto v = [&](int k) { return values[k] != 0; };
  bool f = false;
  switch (n) {
    case 1:
      f = v(0);
      break;
    case 2:
      f = !v(0) || v(1);
      break;
    case 3:
      f = v(1) != v(2) || (!v(0) && !v(1) && !v(2));
      break;
    case 4:
      f = v(0) == v(2) || (v(0) && v(1) && v(3)) || (!v(0) && !v(1) && !v(3));
      break;
    case 5:
      f = ((!v(0) || v(1)) && v(3)) || (v(0) && v(1) && !v(2)) || (v(0) && v(1) && v(4));
      break;
    case 6:
      f = (v(0) == v(1) && v(2) == v(3)) || v(4) == v(5);
      break;
    case 7:
      f = !v(0) && !v(1) && (v(2) || (v(4) && v(5)) || !v(6));
      break;
    case 8:
      f = (!v(0) && !v(1) && !v(2) && v(3)) || (v(5) && !v(7));
      break;
    default:
      break;
  }
  return f ? 1 : 0;
}

int SampleFunctionOnRow(int n, unsigned row) {
  std::uint8_t values[8] = {};
  // The first variable is the highest bit: for n = 3, row 6 gives 1, 1, 0.
  for (int k = 0; k < n && k < 8; ++k) values[k] = (row >> (n - 1 - k)) & 1u;
  return SampleValue(n, values);
}

BooleanFunction SampleFunction(int n) {
  BooleanFunction function(n);
  for (int row = 0; row < function.RowCount(); ++row) {
    function.SetValue(row,
                      SampleFunctionOnRow(function.VarCount(), static_cast<unsigned>(row)) == 1);
  }
  return function;
}

}  // namespace mincard
