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
  ColumnSet all;
  for (int c = 1; c < card.CombCount; ++c) all.Set(c);
  for (int r = 0; r < card.CombCount; ++r) card.LiveCells[r] = all;
  for (int r = card.CombCount; r < card.DirtyRows; ++r) card.LiveCells[r] = {};
  // The steps write only the cells of the card.
  card.DirtyRows = card.CombCount;
  card.DirtyColumns = card.CombCount;

  for (TColumnEntry& entry : card.ColumnOrder) entry = {};
  std::memset(card.RowPick, 0, sizeof card.RowPick);
  std::memset(card.UniqueRows, 0, sizeof card.UniqueRows);
  card.ZeroRowCount = 0;
  card.UniqueRowCount = 0;
  for (int q = 0; q < card.DirtyChoiceRows; ++q) card.ChoiceRows[q] = ChoiceRow{};
  card.ChoiceRowCount = 0;
  card.DirtyChoiceRows = 0;
}

}  // namespace mincard
