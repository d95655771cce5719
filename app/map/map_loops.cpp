#include "app/map/map_loops.h"

#include <algorithm>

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
  const int inMapVars = shape.RowVars + shape.ColumnVars;
  const unsigned inMapBits = (1u << inMapVars) - 1;
  const unsigned mapMask = static_cast<unsigned>(mask) >> inMapVars;
  const unsigned mapRow = static_cast<unsigned>(row) >> inMapVars;
  const unsigned inMask = mask & inMapBits;
  const unsigned inRow = row & inMapBits;
  const unsigned columnBits = (1u << shape.ColumnVars) - 1;
  const std::vector<Run> rows =
      RunsOf(shape.RowVars, inMask >> shape.ColumnVars, inRow >> shape.ColumnVars);
  const std::vector<Run> columns =
      RunsOf(shape.ColumnVars, inMask & columnBits, inRow & columnBits);
  // Two runs of an axis are its two ends, which meet across the edge.
  const bool rowsWrap = rows.size() == 2;
  const bool columnsWrap = columns.size() == 2;
  std::vector<LoopPiece> pieces;
  for (int map = 0; map < shape.Maps; ++map) {
    if ((static_cast<unsigned>(map) & mapMask) != mapRow) continue;
    for (const Run& r : rows) {
      for (const Run& c : columns) {
        LoopPiece piece{map, r.First, c.First, r.Last, c.Last};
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

std::vector<LoopLink> LoopLinks(const MapShape& shape, std::uint8_t mask, std::uint8_t row) {
  const std::vector<LoopPiece> pieces = LoopPieces(shape, mask, row);
  const auto onMap = [&](int map) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [map](const LoopPiece& p) { return p.Map == map; });
  };
  // The piece of the map nearest its neighbour: the rightmost, or the lowest.
  const auto nearest = [&](int map, bool sideBySide) {
    const LoopPiece* best = nullptr;
    for (const LoopPiece& p : pieces) {
      if (p.Map != map) continue;
      if (!best || (sideBySide ? p.Right > best->Right : p.Bottom > best->Bottom)) best = &p;
    }
    return *best;
  };
  std::vector<LoopLink> links;
  for (int map = 0; map < shape.Maps; ++map) {
    if (!onMap(map)) continue;
    const int mapRow = MapRowOf(shape, map);
    const int mapColumn = MapColumnOf(shape, map);
    if (mapColumn + 1 < shape.MapColumns && onMap(map + 1)) {
      links.push_back({map, map + 1, true, nearest(map, true)});
    }
    if (mapRow + 1 < shape.MapRows && onMap(map + shape.MapColumns)) {
      links.push_back({map, map + shape.MapColumns, false, nearest(map, false)});
    }
  }
  return links;
}

}  // namespace mincard
