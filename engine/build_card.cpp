#include "engine/build_card.h"

#include <utility>

#include "engine/masks.h"

namespace mincard {

int CompareColumns(TColumnEntry x, TColumnEntry y) {
  if (x.Literals != y.Literals) return x.Literals > y.Literals ? 1 : -1;
  if (x.Mask != y.Mask) return x.Mask < y.Mask ? 1 : -1;
  return 0;
}

// A quicksort whose pivot moves while the range is partitioned: the scan comes from
// the right while d = -1, moving a smaller entry to the pivot's left, and from the
// left while d = +1, moving a greater one to its right.
void SortColumnOrder(Card& card, int lo, int hi) {
  if (lo >= hi) return;
  TColumnEntry* order = card.ColumnOrder;
  int p = lo;
  int j = hi;
  int d = -1;
  while (j != p) {
    if (CompareColumns(order[p], order[j]) * d < 0) {
      std::swap(order[p], order[j]);
      std::swap(p, j);
      d = -d;
    }
    j += d;
  }
  SortColumnOrder(card, lo, p - 1);
  SortColumnOrder(card, p + 1, hi);
}

void BuildCard(Card& card, FunctionValues values) {
  for (int r = 0; r < card.CombCount; ++r) {
    card.CardState[r][0] = IsOneValue(values[r]) ? csLive : csZeroPending;
  }
  for (TColumnEntry& entry : card.ColumnOrder) entry = {};
  for (int k = 0; k < card.CombCount; ++k) {
    const auto mask = static_cast<std::uint8_t>(k);
    card.ColumnOrder[k] = {static_cast<std::uint8_t>(CountLiterals(mask, card.TopBit)), mask};
  }
  SortColumnOrder(card, 1, card.CombCount - 1);
}

}  // namespace mincard
