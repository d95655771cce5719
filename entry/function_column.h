// The function column as text, row 0 first: "1" where the function is 1, "0" where it
// is 0 and "-" where its value does not matter (read also as x, X or *). mincard-cli
// takes a function so, the printed card shows its values so, and the tests write their
// functions so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/boolean_function.h"

namespace mincard {

enum class ColumnFault {
  None,
  BadCharacter,  // a character other than 0, 1, -, x, X and *
  BadLength,     // not 2^n characters for an n from 1 to 8
};

struct ColumnReading {
  std::optional<BooleanFunction> Function;
  ColumnFault Fault = ColumnFault::None;  // why there is no function
};

// The characters that mark a don't-care row in a column.
inline constexpr std::string_view kDontCareMarks = "-xX*";

ColumnReading ReadFunctionColumn(std::string_view column);

std::string ColumnText(const BooleanFunction& function);

// A row's value as the column writes it: '1', '0' or '-'.
char ValueCharacter(RowValue value);

}  // namespace mincard
