#include "app/map/map_loops.h"

#include "engine/masks.h"

namespace mincard {

namespace {

// A run of positions along one axis: first .. last - 1.
struct Run {
  int First = 0;
  int Last = 0;
};

// The runs of positions of an axis of `vars` variables whose values agree with `value`
// on the mask's bits: one run, or two at both ends where the block wraps around.
std::vector<Run> RunsOf(int vars, unsigned mask, unsigned value) {
  const int size = 1 << vars;
  std::vector<bool> in(static_cast<std::size_t>(size));
  for (int k = 0; k < size; ++k) {
    in[static_cast<std::size_t>(k)] =
        SameConjunction(static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(GrayCode(k)),
                        static_cast<std::uint8_t>(value));
  }
  std::vector<Run> runs;
  for (int k = 0; k < size; ++k) {
    if (!in[static_cast<std::size_t>(k)]) continue;
    if (!runs.empty() && runs.back().Last == k) {
      ++runs.back().Last;
    } else {
      runs.push_back({k, k + 1});
    }
  }
  return runs;
}

}  // namespace

std::vector<LoopPiece> LoopPieces(const MapShape& shape, std::uint8_t mask, std::uint8_t row) {
  unsigned halfMask = mask;
  unsigned halfRow = row;
  std::vector<int> halves = {0};
  if (shape.Halves == 2) {
    halves = mask & 1 ? std::vector<int>{row & 1} : std::vector<int>{0, 1};
    halfMask >>= 1;
    halfRow >>= 1;
  }
  const unsigned columnBits = (1u << shape.ColumnVars) - 1;
  const std::vector<Run> rows =
      RunsOf(shape.RowVars, halfMask >> shape.ColumnVars, halfRow >> shape.ColumnVars);
  const std::vector<Run> columns =
      RunsOf(shape.ColumnVars, halfMask & columnBits, halfRow & columnBits);
  // Two runs of an axis are its two ends, which meet across the edge.
  const bool rowsWrap = rows.size() == 2;
  const bool columnsWrap = columns.size() == 2;
  std::vector<LoopPiece> pieces;
  for (const int half : halves) {
    for (const Run& r : rows) {
      for (const Run& c : columns) {
        LoopPiece piece{half, r.First, c.First, r.Last, c.Last};
        piece.OpenTop = rowsWrap && r.First == 0;
        piece.OpenBottom = rowsWrap && r.Last == shape.Rows;
        piece.OpenLeft = columnsWrap && c.First == 0;
        piece.OpenRight = columnsWrap && c.Last == shape.Columns;
        pieces.push_back(piece);
      }
    }
  }
  return pieces;
}

}  // namespace mincard
