// The random function that the window offers in place of the sample.
#pragma once

#include "engine/boolean_function.h"
#include "entry/random.h"

namespace mincard {

// A function of n variables drawn row by row from row 0: each row is 1 with the
// chance 4 in 10.
BooleanFunction RandomFunction(int varCount, RandomGenerator& random);

}  // namespace mincard
