#include "entry/function_column.h"

namespace mincard {

ColumnReading ReadFunctionColumn(std::string_view column) {
  ColumnReading reading;
  if (column.find_first_not_of("01") != std::string_view::npos) {
    reading.Fault = ColumnFault::NotBinary;
    return reading;
  }
  int n = 1;
  while (n < kMaxFunctionVars && (std::size_t{1} << n) < column.size()) ++n;
  if (column.size() != std::size_t{1} << n) {
    reading.Fault = ColumnFault::BadLength;
    return reading;
  }
  BooleanFunction& function = reading.Function.emplace(n);
  for (int row = 0; row < function.RowCount(); ++row) {
    function.SetValue(row, column[static_cast<std::size_t>(row)] == '1');
  }
  return reading;
}

std::string ColumnText(const BooleanFunction& function) {
  std::string text;
  for (int row = 0; row < function.RowCount(); ++row) text += function.IsOne(row) ? '1' : '0';
  return text;
}

}  // namespace mincard
