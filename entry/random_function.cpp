/*
 * Fills a truth table from row 0 upwards with one draw of the caller's generator per row, so the
 * same generator state and variable count give the same function.
 */
#include "entry/random_function.h"

namespace mincard {

BooleanFunction RandomFunction(int varCount, RandomGenerator& random) {
  BooleanFunction function(varCount);
  for (int row = 0; row < function.RowCount(); ++row) {
    // Of the draws 0 to 9, the four from 0 to 3 give a 1.
    function.SetValue(row, random.RandomBelow(10) < 4);
  }
  return function;
}

BooleanFunction RandomFunctionWithDontCares(int varCount, RandomGenerator& random) {
  BooleanFunction function(varCount);
  for (int row = 0; row < function.RowCount(); ++row) {
    const std::uint32_t draw = random.RandomBelow(20);  // 5 don't-care, then 6 one, 9 zero
    function.SetValue(row, draw < 5    ? RowValue::DontCare
                           : draw < 11 ? RowValue::One
                                       : RowValue::Zero);
  }
  return function;
}

}  // namespace mincard
