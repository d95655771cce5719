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

// The values of an axis of the given variables in Gray-code order, as binary digits.
std::vector<std::string> AxisValues(int vars) {
  std::vector<std::string> values;
  for (int k = 0; k < 1 << vars; ++k) {
    std::string digits;
    for (int bit = vars - 1; bit >= 0; --bit) digits += GrayCode(k) >> bit & 1 ? '1' : '0';
    values.push_back(digits);
  }
  return values;
}

}  // namespace

MapShape MapShapeOf(int varCount) {
  MapShape shape;
  shape.VarCount = std::clamp(varCount, 1, kMaxMapVars);
  shape.Halves = shape.VarCount == 5 ? 2 : 1;
  const int inHalf = shape.VarCount == 5 ? 4 : shape.VarCount;
  shape.RowVars = inHalf / 2;
  shape.ColumnVars = inHalf - shape.RowVars;
  shape.Rows = 1 << shape.RowVars;
  shape.Columns = 1 << shape.ColumnVars;
  return shape;
}

MapCell CellOfRow(const MapShape& shape, int row) {
  MapCell cell;
  if (shape.Halves == 2) {
    cell.Half = row & 1;
    row >>= 1;
  }
  cell.Row = GrayPosition(row >> shape.ColumnVars);
  cell.Column = GrayPosition(row & (shape.Columns - 1));
  return cell;
}

int RowOfCell(const MapShape& shape, MapCell cell) {
  const int inHalf = GrayCode(cell.Row) << shape.ColumnVars | GrayCode(cell.Column);
  return shape.Halves == 2 ? inHalf << 1 | cell.Half : inHalf;
}

MapLabels LabelsOf(const MapShape& shape) {
  MapLabels labels;
  const std::string columnLetters = Letters(shape.RowVars, shape.ColumnVars);
  labels.Corner =
      shape.RowVars == 0 ? columnLetters : Letters(0, shape.RowVars) + "\\" + columnLetters;
  labels.RowValues = AxisValues(shape.RowVars);  // one empty value for no variables
  labels.ColumnValues = AxisValues(shape.ColumnVars);
  if (shape.Halves == 2) labels.HalfTitles = {"E = 0", "E = 1"};
  return labels;
}

}  // namespace mincard
