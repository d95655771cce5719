#include "app/map/map_layout.h"

#include <algorithm>

namespace mincard {

namespace {

// The position of a value along an axis in Gray-code order.
int GrayPosition(int value) {
  int position = 0;
  for (; value != 0; value >>= 1) position ^= value;
  return position;
}

// The variables first .. first + count - 1 by their letters, A for the first.
std::string Letters(int first, int count) {
  std::string letters;
  for (int k = 0; k < count; ++k) letters += static_cast<char>('A' + first + k);
  return letters;
}

// The value as the given number of binary digits, the highest first.
std::string Digits(int value, int count) {
  std::string digits;
  for (int bit = count - 1; bit >= 0; --bit) digits += value >> bit & 1 ? '1' : '0';
  return digits;
}

// The values of an axis of the given variables in Gray-code order, as binary digits.
std::vector<std::string> AxisValues(int vars) {
  std::vector<std::string> values;
  for (int k = 0; k < 1 << vars; ++k) values.push_back(Digits(GrayCode(k), vars));
  return values;
}

// The variables within one map.
int InMapVars(const MapShape& shape) {
  return shape.RowVars + shape.ColumnVars;
}

}  // namespace

MapShape MapShapeOf(int varCount) {
  MapShape shape;
  shape.VarCount = std::clamp(varCount, 1, kMaxMapVars);
  shape.MapVars = std::max(0, shape.VarCount - 4);
  shape.Maps = 1 << shape.MapVars;
  shape.MapRows = shape.MapVars == 2 ? 2 : 1;
  shape.MapColumns = shape.Maps / shape.MapRows;
  const int inMap = shape.VarCount - shape.MapVars;
  shape.RowVars = inMap / 2;
  shape.ColumnVars = inMap - shape.RowVars;
  shape.Rows = 1 << shape.RowVars;
  shape.Columns = 1 << shape.ColumnVars;
  return shape;
}

MapCell CellOfRow(const MapShape& shape, int row) {
  const int inMap = row & ((1 << InMapVars(shape)) - 1);
  return {row >> InMapVars(shape), GrayPosition(inMap >> shape.ColumnVars),
          GrayPosition(inMap & (shape.Columns - 1))};
}

int RowOfCell(const MapShape& shape, MapCell cell) {
  const int inMap = GrayCode(cell.Row) << shape.ColumnVars | GrayCode(cell.Column);
  return cell.Map << InMapVars(shape) | inMap;
}

MapLabels LabelsOf(const MapShape& shape) {
  MapLabels labels;
  const std::string rowLetters = Letters(shape.MapVars, shape.RowVars);
  const std::string columnLetters = Letters(shape.MapVars + shape.RowVars, shape.ColumnVars);
  labels.Corner = shape.RowVars == 0 ? columnLetters : rowLetters + "\\" + columnLetters;
  labels.RowValues = AxisValues(shape.RowVars);  // one empty value for no variables
  labels.ColumnValues = AxisValues(shape.ColumnVars);
  if (shape.Maps > 1) {
    for (int map = 0; map < shape.Maps; ++map) {
      labels.Titles.push_back(Letters(0, shape.MapVars) + " = " + Digits(map, shape.MapVars));
    }
  }
  return labels;
}

}  // namespace mincard
