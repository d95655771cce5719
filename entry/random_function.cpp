#include "entry/random_function.h"

namespace mincard {

BooleanFunction RandomFunction(int varCount, RandomGenerator& random) {
  BooleanFunction function(varCount);
  for (int row = 0; row < function.RowCount(); ++row) {
    function.SetValue(row, random.RandomBelow(10) < 4);
  }
  return function;
}

}  // namespace mincard
