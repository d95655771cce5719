// The function's number: its column read from row 0 down as a binary number, row 0
// giving the most significant bit.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/boolean_function.h"

namespace mincard {

// The most variables of a function that has a number: six, the numbers of 64 bits.
inline constexpr int kMaxNumberedVars = 6;

// The largest number of a function of n variables, 2^(2^n) - 1, for n from 1 to 6.
constexpr std::uint64_t TopFunctionNumber(unsigned n) {
  return n >= 6 ? ~std::uint64_t{0} : (std::uint64_t{1} << (1u << n)) - 1;
}

// The function of n variables (1 to 6) with the number; bits above its rows are left
// out.
BooleanFunction FunctionWithNumber(int varCount, std::uint64_t number);

// The number of the function, which a function of up to six variables defined on every
// row has.
std::optional<std::uint64_t> FunctionNumber(const BooleanFunction& function);

}  // namespace mincard
