// The loop of a conjunction on the map: the cells of the rows where it is 1 form on
// each half a block of whole rows and columns, which is one rectangle or, where it
// wraps around an edge, two or four pieces at opposite edges, each drawn open on the
// side where it goes on across the edge. Without the variable E a five-variable
// conjunction has such pieces on both halves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "display/map/map_layout.h"
#include "engine/answer.h"
#include "engine/masks.h"

namespace mincard {

// A block of cells of one half: rows Top .. Bottom - 1 and columns Left .. Right - 1.
struct LoopPiece {
  int Half = 0;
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

// The pieces of the conjunction of the mask's variables that is 1 on the row (bits of
// the map's variables, A the highest); the empty mask, the constant 1, fills every half.
std::vector<LoopPiece> LoopPieces(const MapShape& shape, std::uint8_t mask, std::uint8_t row);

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
