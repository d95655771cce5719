// Where each row of the truth table stands on the map of its function, as textbooks
// draw it: the variables split between the map's rows (the higher ones) and columns,
// each side in Gray-code order, so that neighbouring cells, those at opposite edges
// included, differ in one variable. Five variables take two four-variable maps side by
// side, for A = 0 and A = 1; six take four, for AB = 00 and 01 above, 10 and 11 below,
// so that the maps side by side differ in B and those one above the other in A. Seven
// variables are not drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mincard {

inline constexpr int kMaxMapVars = 6;

// The size of the map of n variables (1 to 6).
struct MapShape {
  int VarCount = 1;
  int Maps = 1;        // 2 for five variables, 4 for six
  int MapVars = 0;     // the highest variables, which choose the map: A, or A and B
  int MapRows = 1;     // how the maps stand: rows of maps (A) ...
  int MapColumns = 1;  // ... and columns of maps (B for six, A for five)
  int RowVars = 0;     // the next variables, along the rows of each map, the highest first
  int ColumnVars = 1;  // the next ones, along the columns
  int Rows = 1;        // cell rows of one map
  int Columns = 2;     // cell columns of one map
};

// A cell of the map: its map, numbered by the values of the variables that choose it
// (A for five variables, AB for six), and its place in that map from the top left.
struct MapCell {
  int Map = 0;
  int Row = 0;
  int Column = 0;
  bool operator==(const MapCell&) const = default;
};

// The map's labels: the corner names its row and column variables ("AB\CD"), each
// row and column its values in Gray-code order ("00", "01", "11", "10"), each map its
// values of the variables that choose it ("A = 0", "AB = 01"), none for a single map.
struct MapLabels {
  std::string Corner;
  std::vector<std::string> RowValues;
  std::vector<std::string> ColumnValues;
  std::vector<std::string> Titles;
};

// n is kept within 1 to 6.
MapShape MapShapeOf(int varCount);

// The k-th value of an axis in Gray-code order: 0, 1, 3, 2, ...
constexpr int GrayCode(int k) {
  return k ^ (k >> 1);
}

// The row of maps and the column of maps where a map stands.
inline int MapRowOf(const MapShape& shape, int map) {
  return map / shape.MapColumns;
}
inline int MapColumnOf(const MapShape& shape, int map) {
  return map % shape.MapColumns;
}

// The cell of row r of the truth table, and the row of a cell.
MapCell CellOfRow(const MapShape& shape, int row);
int RowOfCell(const MapShape& shape, MapCell cell);

MapLabels LabelsOf(const MapShape& shape);

}  // namespace mincard
