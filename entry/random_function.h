// The random functions that the window offers in place of the sample.
#pragma once

#include "engine/boolean_function.h"
#include "entry/random.h"

namespace mincard {

// A function of n variables drawn row by row from row 0: each row is 1 with the
// chance 4 in 10.
BooleanFunction RandomFunction(int varCount, RandomGenerator& random);

// A function of n variables with don't-care rows, drawn row by row from row 0 with one
// draw a row: a don't-care row with the chance 1 in 4, else 1 or 0 as 4 to 6, as the
// rows of RandomFunction are.
BooleanFunction RandomFunctionWithDontCares(int varCount, RandomGenerator& random);

}  // namespace mincard
