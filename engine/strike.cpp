#include "engine/strike.h"

#include <cstring>

#include "engine/masks.h"

namespace mincard {

void StrikeZeroRow(Card& card, std::uint8_t z) {
  std::memset(card.CardState[z], csZero, sizeof card.CardState[z]);
  // The last column, the full conjunction, is skipped: no two rows share it. The rows
  // that share column c's conjunction with row z agree with it on the mask and take
  // any values off it, so they are walked directly.
  const unsigned allBits = card.CombCount - 1u;
  for (int c = 1; c <= card.CombCount - 2; ++c) {
    const unsigned mask = card.ColumnOrder[c].Mask;
    const unsigned free = allBits & ~mask;
    const unsigned fixed = z & mask;
    for (unsigned rest = free;; rest = (rest - 1) & free) {
      const unsigned i = fixed | rest;
      std::uint8_t& cell = card.CardState[i][c];
      if (i != z && cell == csLive) cell = csZeroDup;
      if (rest == 0) break;
    }
  }
}

namespace {

// Strikes row r when it is a zero row; true when it was one.
bool StrikeIfZeroRow(Card& card, int r) {
  std::uint8_t& state = card.CardState[r][0];
  if (state == csZeroPending) state = csZero;
  if (state != csZero) return false;
  StrikeZeroRow(card, static_cast<std::uint8_t>(r));
  return true;
}

}  // namespace

void StrikeFirstZeroRow(Card& card) {
  for (int r = 0; r < card.CombCount; ++r) {
    if (StrikeIfZeroRow(card, r)) return;
  }
}

void StrikeZeroRows(Card& card) {
  for (int r = 0; r < card.CombCount; ++r) StrikeIfZeroRow(card, r);
}

void StrikeLongConjunctions(Card& card, std::uint8_t r) {
  std::uint8_t* row = card.CardState[r];
  for (int b = 1; b < card.CombCount; ++b) {
    if (row[b] != csLive) continue;
    const std::uint8_t shortMask = card.ColumnOrder[b].Mask;
    for (int c = b + 1; c < card.CombCount; ++c) {
      if (row[c] == csLive && IsSubMask(shortMask, card.ColumnOrder[c].Mask)) row[c] = csLong;
    }
  }
}

void StrikeFirstLongConjunctions(Card& card) {
  for (int r = 0; r < card.CombCount; ++r) {
    if (card.CardState[r][0] == csLive) {
      StrikeLongConjunctions(card, static_cast<std::uint8_t>(r));
      return;
    }
  }
}

void StrikeAllLongConjunctions(Card& card) {
  for (int r = 0; r < card.CombCount; ++r) {
    if (card.CardState[r][0] == csLive) StrikeLongConjunctions(card, static_cast<std::uint8_t>(r));
  }
}

}  // namespace mincard
