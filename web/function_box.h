// The page's function box: one line that takes the function as mincard-cli takes it by
// --number, --column or --expr (a formula or a row list), told apart by what it holds,
// with mincard-cli's messages.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/boolean_function.h"
#include "texts/message.h"

namespace mincard {

struct FunctionBoxReading {
  std::optional<BooleanFunction> Function;
  Message Error;  // why there is no function, as mincard-cli says it
  // Where the reader stopped, in code points from the start, when it says so.
  std::optional<std::size_t> Position;
};

// The text of the box for a table of `vars` variables, of at most maxVars (5, or 7 with
// large cards):
// - only 0, 1 and the don't-care signs, 2^vars of them: the function column;
// - only decimal digits (a sign in front allowed): the function's number;
// - only 0, 1 and don't-care signs, 2^n of them for another n from 1 to maxVars: the
//   column of n variables;
// - anything else: a formula or a row list of up to maxVars variables, and at least vars.
// So 2^vars binary digits are the column even where they would also be a number in range
// ("0010" of two variables): a student who writes one digit a row means the column.
FunctionBoxReading ReadFunctionBox(std::string_view text, int vars, int maxVars);

}  // namespace mincard
