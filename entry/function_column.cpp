/*
 * Converts between a BooleanFunction and its column of characters, taking the number of variables
 * from the column's length. Reading checks the characters before the length, so a column wrong in
 * both ways is reported as BadCharacter.
 */
#include "entry/function_column.h"

namespace mincard {

namespace {

RowValue ValueOf(char c) {
  if (c == '1') return RowValue::One;
  return c == '0' ? RowValue::Zero : RowValue::DontCare;
}

}  // namespace

char ValueCharacter(RowValue value) {
  if (value == RowValue::DontCare) return '-';
  return value == RowValue::One ? '1' : '0';
}

ColumnReading ReadFunctionColumn(std::string_view column) {
  ColumnReading reading;
  for (char c : column) {
    if (c != '0' && c != '1' && kDontCareMarks.find(c) == std::string_view::npos) {
      reading.Fault = ColumnFault::BadCharacter;
      return reading;
    }
  }
  // Stops at the first n whose 2^n reaches the length, or at the maximum: 5 characters stop at n =
  // 3 and fail against 8, an empty column stops at 1 and fails against 2.
  int n = 1;
  while (n < kMaxFunctionVars && (std::size_t{1} << n) < column.size()) ++n;
  if (column.size() != std::size_t{1} << n) {
    reading.Fault = ColumnFault::BadLength;
    return reading;
  }
  BooleanFunction& function = reading.Function.emplace(n);
  for (int row = 0; row < function.RowCount(); ++row) {
    function.SetValue(row, ValueOf(column[static_cast<std::size_t>(row)]));
  }
  return reading;
}

std::string ColumnText(const BooleanFunction& function) {
  std::string text;
  for (int row = 0; row < function.RowCount(); ++row) text += ValueCharacter(function.Value(row));
  return text;
}

}  // namespace mincard
