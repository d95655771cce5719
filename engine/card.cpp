#include "engine/card.h"

namespace mincard {

void SetCardSize(Card& card, std::uint8_t varCount) {
  if (varCount > 8) varCount = 8;
  card.VarCount = varCount;
  card.TopBit = varCount == 0 ? 0 : static_cast<std::uint8_t>(1u << (varCount - 1));
  card.CombCount = static_cast<std::uint16_t>(1u << varCount);
}

void ClearCardState(Card& card) {
  static_assert(csLive == 0);
  for (int r = 0; r < card.DirtyRows; ++r)
    std::memset(card.CardState[r], csLive, card.DirtyColumns);
  // The steps write only the cells of the card.
  card.DirtyRows = card.CombCount;
  card.DirtyColumns = card.CombCount;
  ColumnSet all;
  for (int c = 1; c < card.CombCount; ++c) all.Set(c);
  for (int r = 0; r < card.CombCount; ++r) card.LiveCells[r] = all;
}

}  // namespace mincard
