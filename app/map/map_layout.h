// Where each row of the truth table stands on the map of its function, as textbooks
// draw it: the variables split between the map's rows (the higher ones) and columns,
// each side in Gray-code order, so that neighbouring cells, those at opposite edges
// included, differ in one variable. Five variables take two four-variable maps side by
// side, the left one for E = 0 and the right one for E = 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mincard {

inline constexpr int kMaxMapVars = 5;

// The size of the map of n variables (1 to 5).
struct MapShape {
  int VarCount = 1;
  int Halves = 1;      // 2 for five variables
  int RowVars = 0;     // the variables along the rows, the highest first
  int ColumnVars = 1;  // the next ones, along the columns
  int Rows = 1;        // cell rows of one half
  int Columns = 2;     // cell columns of one half
};

// A cell of the map: its half and its place in that half, counted from the top left.
struct MapCell {
  int Half = 0;
  int Row = 0;
  int Column = 0;
  bool operator==(const MapCell&) const = default;
};

// The map's labels: the corner names its row and column variables ("AB\CD"), each
// row and column its values in Gray-code order ("00", "01", "11", "10"), each half its
// value of E ("E = 0"), none for a single half.
struct MapLabels {
  std::string Corner;
  std::vector<std::string> RowValues;
  std::vector<std::string> ColumnValues;
  std::vector<std::string> HalfTitles;
};

// n is kept within 1 to 5.
MapShape MapShapeOf(int varCount);

// The k-th value of an axis in Gray-code order: 0, 1, 3, 2, ...
constexpr int GrayCode(int k) {
  return k ^ (k >> 1);
}

// The cell of row r of the truth table, and the row of a cell.
MapCell CellOfRow(const MapShape& shape, int row);
int RowOfCell(const MapShape& shape, MapCell cell);

MapLabels LabelsOf(const MapShape& shape);

}  // namespace mincard
