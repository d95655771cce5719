// The map's geometry: every row of the truth table in its Gray-code place for 1 to 6
// variables, the labels that name the places, the loop of every conjunction covering
// exactly the rows where it is 1, in pieces at both edges where it wraps around, and its
// links between the maps of five and six variables that it goes on across.
#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/map/map_layout.h"
#include "app/map/map_loops.h"
#include "engine/masks.h"

namespace mincard {
namespace {

// The rows of each map, row by row, as textbooks draw the map.
struct PlacementCase {
  int VarCount;
  std::vector<std::vector<int>> Maps;
};

// Names a case by its number of variables: Variables3.
std::string VariablesName(int varCount) {
  return "Variables" + std::to_string(varCount);
}

class MapPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MapPlacementTest, EveryRowStandsInItsGrayCodePlace) {
  const PlacementCase& expected = GetParam();
  const MapShape shape = MapShapeOf(expected.VarCount);
  ASSERT_EQ(shape.Maps, std::ssize(expected.Maps));
  for (int map = 0; map < shape.Maps; ++map) {
    const std::vector<int>& rows = expected.Maps[static_cast<std::size_t>(map)];
    ASSERT_EQ(std::ssize(rows), shape.Rows * shape.Columns);
    for (int row = 0; row < shape.Rows; ++row) {
      for (int column = 0; column < shape.Columns; ++column) {
        const int r = rows[static_cast<std::size_t>(row * shape.Columns + column)];
        EXPECT_EQ(RowOfCell(shape, {map, row, column}), r) << map << " " << row << " " << column;
        EXPECT_EQ(CellOfRow(shape, r), (MapCell{map, row, column})) << r;
      }
    }
  }
}

// The rows of a four-variable map, and of the same map when the higher variables are
// the value given.
std::vector<int> FourVariableMap(int higher) {
  std::vector<int> rows = {0, 1, 3, 2, 4, 5, 7, 6, 12, 13, 15, 14, 8, 9, 11, 10};
  for (int& row : rows) row += 16 * higher;
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, MapPlacementTest,
    ::testing::Values(
        PlacementCase{1, {{0, 1}}}, PlacementCase{2, {{0, 1, 2, 3}}},
        PlacementCase{3, {{0, 1, 3, 2, 4, 5, 7, 6}}}, PlacementCase{4, {FourVariableMap(0)}},
        // A = 0 left, A = 1 right.
        PlacementCase{5, {FourVariableMap(0), FourVariableMap(1)}},
        // AB = 00, 01 above, 10, 11 below.
        PlacementCase{
            6, {FourVariableMap(0), FourVariableMap(1), FourVariableMap(2), FourVariableMap(3)}}),
    [](const auto& info) { return VariablesName(info.param.VarCount); });

// The bits in which two rows differ.
int Distance(int a, int b) {
  return std::popcount(static_cast<unsigned>(a ^ b));
}

class MapShapeTest : public ::testing::TestWithParam<int> {};

TEST_P(MapShapeTest, EachRowOnceAndNeighboursDifferInOneVariable) {
  const int n = GetParam();
  const MapShape shape = MapShapeOf(n);
  EXPECT_EQ(shape.Maps * shape.Rows * shape.Columns, 1 << n);
  EXPECT_EQ(shape.MapRows * shape.MapColumns, shape.Maps);
  std::set<std::tuple<int, int, int>> seen;
  for (int r = 0; r < 1 << n; ++r) {
    const MapCell cell = CellOfRow(shape, r);
    ASSERT_GE(cell.Row, 0);
    ASSERT_LT(cell.Row, shape.Rows);
    ASSERT_GE(cell.Column, 0);
    ASSERT_LT(cell.Column, shape.Columns);
    ASSERT_LT(cell.Map, shape.Maps);
    EXPECT_TRUE(seen.insert({cell.Map, cell.Row, cell.Column}).second) << r;
    EXPECT_EQ(RowOfCell(shape, cell), r);
  }
  for (int map = 0; map < shape.Maps; ++map) {
    for (int row = 0; row < shape.Rows; ++row) {
      for (int column = 0; column < shape.Columns; ++column) {
        const int r = RowOfCell(shape, {map, row, column});
        // The neighbours right and below, across the edge for the last ones; an axis of
        // one or two places has no distinct neighbour across its edge.
        if (shape.Columns > 1) {
          const int right = RowOfCell(shape, {map, row, (column + 1) % shape.Columns});
          EXPECT_EQ(Distance(r, right), 1) << r << " " << right;
        }
        if (shape.Rows > 1) {
          const int below = RowOfCell(shape, {map, (row + 1) % shape.Rows, column});
          EXPECT_EQ(Distance(r, below), 1) << r << " " << below;
        }
        // The same cell of the map beside it and of the map below it: one variable
        // that chooses the maps differs.
        if (MapColumnOf(shape, map) + 1 < shape.MapColumns) {
          EXPECT_EQ(Distance(r, RowOfCell(shape, {map + 1, row, column})), 1) << r;
        }
        if (MapRowOf(shape, map) + 1 < shape.MapRows) {
          EXPECT_EQ(Distance(r, RowOfCell(shape, {map + shape.MapColumns, row, column})), 1) << r;
        }
      }
    }
  }
}

TEST_P(MapShapeTest, LabelsNameTheValuesOfEachPlace) {
  const int n = GetParam();
  const MapShape shape = MapShapeOf(n);
  const MapLabels labels = LabelsOf(shape);
  ASSERT_EQ(std::ssize(labels.RowValues), shape.Rows);
  ASSERT_EQ(std::ssize(labels.ColumnValues), shape.Columns);
  for (int r = 0; r < 1 << n; ++r) {
    const MapCell cell = CellOfRow(shape, r);
    // The row's digits, A first, read off the labels of its map, row and column.
    std::string title = shape.Maps > 1 ? labels.Titles[static_cast<std::size_t>(cell.Map)] : "";
    if (!title.empty()) title = title.substr(title.find(" = ") + 3);
    const std::string digits = title + labels.RowValues[static_cast<std::size_t>(cell.Row)] +
                               labels.ColumnValues[static_cast<std::size_t>(cell.Column)];
    EXPECT_EQ(digits,
              RowPattern(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>((1 << n) - 1)))
        << r;
  }
}

INSTANTIATE_TEST_SUITE_P(OneToSix, MapShapeTest, ::testing::Range(1, 7),
                         [](const auto& info) { return VariablesName(info.param); });

struct LabelCase {
  int VarCount;
  std::string Corner;
  std::vector<std::string> Rows;
  std::vector<std::string> Columns;
  std::vector<std::string> Titles;
};

class MapLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(MapLabelTest, AsTextbooksWriteThem) {
  const LabelCase& expected = GetParam();
  const MapLabels labels = LabelsOf(MapShapeOf(expected.VarCount));
  EXPECT_EQ(labels.Corner, expected.Corner);
  EXPECT_EQ(labels.RowValues, expected.Rows);
  EXPECT_EQ(labels.ColumnValues, expected.Columns);
  EXPECT_EQ(labels.Titles, expected.Titles);
}

const std::vector<std::string> kTwoBits = {"00", "01", "11", "10"};

INSTANTIATE_TEST_SUITE_P(
    Textbook, MapLabelTest,
    ::testing::Values(
        LabelCase{1, "A", {""}, {"0", "1"}, {}}, LabelCase{2, "A\\B", {"0", "1"}, {"0", "1"}, {}},
        LabelCase{3, "A\\BC", {"0", "1"}, kTwoBits, {}},
        LabelCase{4, "AB\\CD", kTwoBits, kTwoBits, {}},
        LabelCase{5, "BC\\DE", kTwoBits, kTwoBits, {"A = 0", "A = 1"}},
        LabelCase{6, "CD\\EF", kTwoBits, kTwoBits, {"AB = 00", "AB = 01", "AB = 10", "AB = 11"}}),
    [](const auto& info) { return VariablesName(info.param.VarCount); });

// Every conjunction of n variables: each mask with each value of its variables.
TEST_P(MapShapeTest, EveryLoopCoversExactlyTheRowsOfItsConjunction) {
  const int n = GetParam();
  const MapShape shape = MapShapeOf(n);
  int wrapping = 0;
  for (int mask = 0; mask < 1 << n; ++mask) {
    for (int row = 0; row < 1 << n; ++row) {
      if ((row & ~mask) != 0) continue;
      const auto m = static_cast<std::uint8_t>(mask);
      const auto r = static_cast<std::uint8_t>(row);
      const std::vector<LoopPiece> pieces = LoopPieces(shape, m, r);
      std::multiset<int> covered;
      for (const LoopPiece& piece : pieces) {
        ASSERT_LT(piece.Top, piece.Bottom);
        ASSERT_LT(piece.Left, piece.Right);
        for (int y = piece.Top; y < piece.Bottom; ++y) {
          for (int x = piece.Left; x < piece.Right; ++x) {
            covered.insert(RowOfCell(shape, {piece.Map, y, x}));
          }
        }
        // An open side lies at the map's edge, and the piece that goes on across it
        // stands at the opposite edge, beside it and open towards it.
        const auto partner = [&](auto matches) {
          return std::count_if(pieces.begin(), pieces.end(), matches) == 1;
        };
        if (piece.OpenLeft) {
          EXPECT_EQ(piece.Left, 0);
          EXPECT_TRUE(partner([&](const LoopPiece& p) {
            return p.Map == piece.Map && p.Top == piece.Top && p.Bottom == piece.Bottom &&
                   p.Right == shape.Columns && p.OpenRight;
          }));
        }
        if (piece.OpenRight) {
          EXPECT_EQ(piece.Right, shape.Columns);
        }
        if (piece.OpenTop) {
          EXPECT_EQ(piece.Top, 0);
          EXPECT_TRUE(partner([&](const LoopPiece& p) {
            return p.Map == piece.Map && p.Left == piece.Left && p.Right == piece.Right &&
                   p.Bottom == shape.Rows && p.OpenBottom;
          }));
        }
        if (piece.OpenBottom) {
          EXPECT_EQ(piece.Bottom, shape.Rows);
        }
        wrapping += piece.OpenLeft || piece.OpenTop;
      }
      std::multiset<int> expected;
      for (int other = 0; other < 1 << n; ++other) {
        if (SameConjunction(m, static_cast<std::uint8_t>(other), r)) expected.insert(other);
      }
      EXPECT_EQ(covered, expected) << "mask " << mask << " row " << row;
      // On every map whose variables the conjunction leaves free, or agrees with.
      std::set<int> maps;
      for (const LoopPiece& piece : pieces) maps.insert(piece.Map);
      const int free =
          shape.MapVars - std::popcount(static_cast<unsigned>(mask) >> (n - shape.MapVars));
      EXPECT_EQ(std::ssize(maps), 1 << free);
      // A link between each two neighbouring maps that both hold it, from the piece
      // nearest the other map, which stands on both.
      std::set<std::pair<int, int>> linked;
      for (const LoopLink& link : LoopLinks(shape, m, r)) {
        EXPECT_TRUE(maps.contains(link.From) && maps.contains(link.To));
        EXPECT_EQ(link.To - link.From, link.SideBySide ? 1 : shape.MapColumns);
        EXPECT_EQ(Distance(RowOfCell(shape, {link.From, 0, 0}), RowOfCell(shape, {link.To, 0, 0})),
                  1);
        EXPECT_EQ(link.Piece.Map, link.From);
        LoopPiece twin = link.Piece;
        twin.Map = link.To;
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), link.Piece), pieces.end());
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), twin), pieces.end());
        for (const LoopPiece& piece : pieces) {
          if (piece.Map != link.From) continue;
          EXPECT_LE(link.SideBySide ? piece.Right : piece.Bottom,
                    link.SideBySide ? link.Piece.Right : link.Piece.Bottom);
        }
        linked.insert({link.From, link.To});
      }
      int neighbours = 0;
      for (int a : maps) {
        for (int b : maps) {
          const bool beside = b == a + 1 && MapColumnOf(shape, a) + 1 < shape.MapColumns;
          const bool below = b == a + shape.MapColumns;
          neighbours += beside || below;
        }
      }
      EXPECT_EQ(std::ssize(linked), neighbours) << "mask " << mask << " row " << row;
    }
  }
  // Three and more variables have conjunctions that wrap around an edge.
  if (n >= 3) {
    EXPECT_GT(wrapping, 0);
  } else {
    EXPECT_EQ(wrapping, 0);
  }
}

struct PieceCase {
  const char* Name;
  int VarCount;
  std::uint8_t Mask;
  std::uint8_t Row;
  std::vector<LoopPiece> Pieces;
};

class LoopPieceTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(LoopPieceTest, AsTextbooksDrawThem) {
  const PieceCase& expected = GetParam();
  EXPECT_EQ(LoopPieces(MapShapeOf(expected.VarCount), expected.Mask, expected.Row),
            expected.Pieces);
}

// LoopPiece{map, top, left, bottom, right, open top, open bottom, open left, open right}
INSTANTIATE_TEST_SUITE_P(
    Textbook, LoopPieceTest,
    ::testing::Values(
        // B'D' on four variables: the four corners.
        PieceCase{"corners",
                  4,
                  0b0101,
                  0b0000,
                  {{0, 0, 0, 1, 1, true, false, true, false},
                   {0, 0, 3, 1, 4, true, false, false, true},
                   {0, 3, 0, 4, 1, false, true, true, false},
                   {0, 3, 3, 4, 4, false, true, false, true}}},
        // C' on three variables: the first and last columns, each open across its edge.
        PieceCase{"columns at both edges",
                  3,
                  0b001,
                  0b000,
                  {{0, 0, 0, 2, 1, false, false, true, false},
                   {0, 0, 3, 2, 4, false, false, false, true}}},
        // BD on four variables: the middle block, closed.
        PieceCase{"middle", 4, 0b0101, 0b0101, {{0, 1, 1, 3, 3}}},
        // The constant 1 fills every map.
        PieceCase{"everything", 5, 0, 0, {{0, 0, 0, 4, 4}, {1, 0, 0, 4, 4}}},
        // AB' on five variables: the rows BC = 00, 01 of the right map, for A = 1.
        PieceCase{"one map", 5, 0b11000, 0b10000, {{1, 0, 0, 2, 4}}},
        // D on five variables: the two right columns (DE = 11, 10) of both maps.
        PieceCase{"both maps", 5, 0b00010, 0b00010, {{0, 0, 2, 4, 4}, {1, 0, 2, 4, 4}}},
        // B'F on six variables: the middle columns (EF = 01, 11) of the maps AB = 00, 10.
        PieceCase{"left maps", 6, 0b010001, 0b000001, {{0, 0, 1, 4, 3}, {2, 0, 1, 4, 3}}},
        // CD'F' on six variables: the row CD = 10 of each map, in the columns EF = 00, 10
        // at its edges.
        PieceCase{"four maps",
                  6,
                  0b001101,
                  0b001000,
                  {{0, 3, 0, 4, 1, false, false, true, false},
                   {0, 3, 3, 4, 4, false, false, false, true},
                   {1, 3, 0, 4, 1, false, false, true, false},
                   {1, 3, 3, 4, 4, false, false, false, true},
                   {2, 3, 0, 4, 1, false, false, true, false},
                   {2, 3, 3, 4, 4, false, false, false, true},
                   {3, 3, 0, 4, 1, false, false, true, false},
                   {3, 3, 3, 4, 4, false, false, false, true}}}),
    [](const ::testing::TestParamInfo<PieceCase>& info) {
      std::string name = info.param.Name;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace mincard
