// The built-in sample functions, one for each count of variables from 1 to 8.
#pragma once

#include <cstdint>
#include <span>

#include "engine/boolean_function.h"

namespace mincard {

// The sample function of n variables on one combination: values[k] is variable k
// (A first), 0 or 1. For n outside 1..8 the value is 0.
int SampleValue(int n, std::span<const std::uint8_t> values);

// The value of the sample function of n variables on truth-table row r.
int SampleFunctionOnRow(int n, unsigned row);

// The sample function of n variables (1 to 8).
BooleanFunction SampleFunction(int n);

}  // namespace mincard
