#include "engine/card.h"

#include <cstring>

namespace mincard {

void SetCardSize(Card& card, std::uint8_t varCount) {
  if (varCount > 8) varCount = 8;
  card.VarCount = varCount;
  card.TopBit = varCount == 0 ? 0 : static_cast<std::uint8_t>(1u << (varCount - 1));
  card.CombCount = static_cast<std::uint16_t>(1u << varCount);
}

void ClearCardState(Card& card) {
  static_assert(csLive == 0);
  std::memset(card.CardState, csLive, card.DirtyRows * sizeof card.CardState[0]);
  card.DirtyRows = card.CombCount;  // the steps write only the rows of the card
}

}  // namespace mincard
