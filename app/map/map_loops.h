// The loop of a conjunction on the map: the cells of the rows where it is 1 form on
// each map a block of whole rows and columns, which is one rectangle or, where it
// wraps around an edge, two or four pieces at opposite edges, each drawn open on the
// side where it goes on across the edge. A conjunction without a variable that chooses
// the maps (A for five variables, A or B for six) has such pieces on several maps; the
// same cells of two neighbouring maps are neighbours too, and a link between the maps
// shows that the loop goes on from one into the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/map/map_layout.h"
#include "engine/answer.h"
#include "engine/masks.h"

namespace mincard {

// A block of cells of one map: rows Top .. Bottom - 1 and columns Left .. Right - 1.
struct LoopPiece {
  int Map = 0;
  int Top = 0;
  int Left = 0;
  int Bottom = 0;
  int Right = 0;
  bool OpenTop = false;  // goes on across the map's top edge, from its bottom row
  bool OpenBottom = false;
  bool OpenLeft = false;
  bool OpenRight = false;
  bool operator==(const LoopPiece&) const = default;
};

// A loop going on from a map into the one right of it (SideBySide) or below it: the
// same piece stands on both, Piece (of the first map) the one nearest the other map.
struct LoopLink {
  int From = 0;
  int To = 0;
  bool SideBySide = true;
  LoopPiece Piece;
  bool operator==(const LoopLink&) const = default;
};

// The pieces of the conjunction of the mask's variables that is 1 on the row (bits of
// the map's variables, A the highest); the empty mask, the constant 1, fills every map.
std::vector<LoopPiece> LoopPieces(const MapShape& shape, std::uint8_t mask, std::uint8_t row);

// The links of the conjunction between neighbouring maps that both hold its pieces.
std::vector<LoopLink> LoopLinks(const MapShape& shape, std::uint8_t mask, std::uint8_t row);

// Loops on the same cells stand one level further in each, up to this many levels.
inline constexpr int kLoopLevels = 4;

// The level of loop `index` of the list: the loops before it that go round some row of
// it, modulo kLoopLevels. valueOf gives a loop's conjunction.
template <class Loop, class ValueOf>
int LoopLevel(std::span<const Loop> loops, std::size_t index, ValueOf valueOf) {
  const Conjunction& own = valueOf(loops[index]);
  int level = 0;
  for (std::size_t k = 0; k < index; ++k) {
    const Conjunction& other = valueOf(loops[k]);
    // Two conjunctions share a row unless a variable of both is plain in one and
    // negated in the other.
    const auto common = static_cast<std::uint8_t>(own.Mask & other.Mask);
    level += SameConjunction(common, own.Row, other.Row);
  }
  return level % kLoopLevels;
}

}  // namespace mincard
