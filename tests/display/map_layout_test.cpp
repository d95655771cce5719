// The map's geometry: every row of the truth table in its Gray-code place for 1 to 5
// variables, the labels that name the places, and the loop of every conjunction covering
// exactly the rows where it is 1, in pieces at both edges where it wraps around.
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

// The rows of each half, row by row, as textbooks draw the map.
struct PlacementCase {
  int VarCount;
  std::vector<std::vector<int>> Halves;
};

// Names a case by its number of variables: Variables3.
std::string VariablesName(int varCount) {
  return "Variables" + std::to_string(varCount);
}

class MapPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MapPlacementTest, EveryRowStandsInItsGrayCodePlace) {
  const PlacementCase& expected = GetParam();
  const MapShape shape = MapShapeOf(expected.VarCount);
  ASSERT_EQ(shape.Halves, std::ssize(expected.Halves));
  for (int half = 0; half < shape.Halves; ++half) {
    const std::vector<int>& rows = expected.Halves[static_cast<std::size_t>(half)];
    ASSERT_EQ(std::ssize(rows), shape.Rows * shape.Columns);
    for (int row = 0; row < shape.Rows; ++row) {
      for (int column = 0; column < shape.Columns; ++column) {
        const int r = rows[static_cast<std::size_t>(row * shape.Columns + column)];
        EXPECT_EQ(RowOfCell(shape, {half, row, column}), r) << half << " " << row << " " << column;
        EXPECT_EQ(CellOfRow(shape, r), (MapCell{half, row, column})) << r;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, MapPlacementTest,
    ::testing::Values(PlacementCase{1, {{0, 1}}}, PlacementCase{2, {{0, 1, 2, 3}}},
                      PlacementCase{3, {{0, 1, 3, 2, 4, 5, 7, 6}}},
                      PlacementCase{4, {{0, 1, 3, 2, 4, 5, 7, 6, 12, 13, 15, 14, 8, 9, 11, 10}}},
                      PlacementCase{5,
                                    {{0, 2, 6, 4, 8, 10, 14, 12, 24, 26, 30, 28, 16, 18, 22, 20},
                                     {1, 3, 7, 5, 9, 11, 15, 13, 25, 27, 31, 29, 17, 19, 23, 21}}}),
    [](const auto& info) { return VariablesName(info.param.VarCount); });

// The bits in which two rows differ.
int Distance(int a, int b) {
  return std::popcount(static_cast<unsigned>(a ^ b));
}

class MapShapeTest : public ::testing::TestWithParam<int> {};

TEST_P(MapShapeTest, EachRowOnceAndNeighboursDifferInOneVariable) {
  const int n = GetParam();
  const MapShape shape = MapShapeOf(n);
  EXPECT_EQ(shape.Halves * shape.Rows * shape.Columns, 1 << n);
  std::set<std::tuple<int, int, int>> seen;
  for (int r = 0; r < 1 << n; ++r) {
    const MapCell cell = CellOfRow(shape, r);
    ASSERT_GE(cell.Row, 0);
    ASSERT_LT(cell.Row, shape.Rows);
    ASSERT_GE(cell.Column, 0);
    ASSERT_LT(cell.Column, shape.Columns);
    ASSERT_LT(cell.Half, shape.Halves);
    EXPECT_TRUE(seen.insert({cell.Half, cell.Row, cell.Column}).second) << r;
    EXPECT_EQ(RowOfCell(shape, cell), r);
  }
  for (int half = 0; half < shape.Halves; ++half) {
    for (int row = 0; row < shape.Rows; ++row) {
      for (int column = 0; column < shape.Columns; ++column) {
        const int r = RowOfCell(shape, {half, row, column});
        // The neighbours right and below, across the edge for the last ones; an axis of
        // one or two places has no distinct neighbour across its edge.
        if (shape.Columns > 1) {
          const int right = RowOfCell(shape, {half, row, (column + 1) % shape.Columns});
          EXPECT_EQ(Distance(r, right), 1) << r << " " << right;
        }
        if (shape.Rows > 1) {
          const int below = RowOfCell(shape, {half, (row + 1) % shape.Rows, column});
          EXPECT_EQ(Distance(r, below), 1) << r << " " << below;
        }
        if (shape.Halves == 2) {
          EXPECT_EQ(RowOfCell(shape, {1 - half, row, column}), r ^ 1);  // E alone differs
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
    // The row's digits, A first, read off the labels of its row, column and half.
    const std::string digits = labels.RowValues[static_cast<std::size_t>(cell.Row)] +
                               labels.ColumnValues[static_cast<std::size_t>(cell.Column)] +
                               (shape.Halves == 2 ? std::to_string(cell.Half) : "");
    EXPECT_EQ(digits,
              RowPattern(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>((1 << n) - 1)))
        << r;
    if (shape.Halves == 2) {
      EXPECT_EQ(labels.HalfTitles[static_cast<std::size_t>(cell.Half)],
                "E = " + std::to_string(cell.Half));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OneToFive, MapShapeTest, ::testing::Range(1, 6),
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
  EXPECT_EQ(labels.HalfTitles, expected.Titles);
}

const std::vector<std::string> kTwoBits = {"00", "01", "11", "10"};

INSTANTIATE_TEST_SUITE_P(
    Textbook, MapLabelTest,
    ::testing::Values(LabelCase{1, "A", {""}, {"0", "1"}, {}},
                      LabelCase{2, "A\\B", {"0", "1"}, {"0", "1"}, {}},
                      LabelCase{3, "A\\BC", {"0", "1"}, kTwoBits, {}},
                      LabelCase{4, "AB\\CD", kTwoBits, kTwoBits, {}},
                      LabelCase{5, "AB\\CD", kTwoBits, kTwoBits, {"E = 0", "E = 1"}}),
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
            covered.insert(RowOfCell(shape, {piece.Half, y, x}));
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
            return p.Half == piece.Half && p.Top == piece.Top && p.Bottom == piece.Bottom &&
                   p.Right == shape.Columns && p.OpenRight;
          }));
        }
        if (piece.OpenRight) {
          EXPECT_EQ(piece.Right, shape.Columns);
        }
        if (piece.OpenTop) {
          EXPECT_EQ(piece.Top, 0);
          EXPECT_TRUE(partner([&](const LoopPiece& p) {
            return p.Half == piece.Half && p.Left == piece.Left && p.Right == piece.Right &&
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
      // One piece per half unless it wraps; a piece per half and edge when it does.
      std::set<int> halves;
      for (const LoopPiece& piece : pieces) halves.insert(piece.Half);
      EXPECT_EQ(std::ssize(halves), shape.Halves == 2 && !(mask & 1) ? 2 : 1);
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

// LoopPiece{half, top, left, bottom, right, open top, open bottom, open left, open right}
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
        // The constant 1 fills every half.
        PieceCase{"everything", 5, 0, 0, {{0, 0, 0, 4, 4}, {1, 0, 0, 4, 4}}},
        // AE' on five variables: rows 11 and 10 of the left half.
        PieceCase{"one half", 5, 0b10001, 0b10000, {{0, 2, 0, 4, 4}}},
        // C on five variables: the two right columns (CD = 11, 10) of both halves.
        PieceCase{"both halves", 5, 0b00100, 0b00100, {{0, 0, 2, 4, 4}, {1, 0, 2, 4, 4}}}),
    [](const ::testing::TestParamInfo<PieceCase>& info) {
      std::string name = info.param.Name;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace mincard
