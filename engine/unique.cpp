#include "engine/unique.h"

#include <cstring>

#include "engine/masks.h"

namespace mincard {

void FindUniqueRows(Card& card) {
  std::memset(card.RowPick, 0, sizeof card.RowPick);
  for (int r = 0; r < card.CombCount; ++r) {
    std::uint8_t* row = card.CardState[r];
    if (row[0] != csLive) continue;
    int count = 0;
    // Scans from the last column down, so the last pick written is the lowest column.
    for (int c = card.CombCount - 1; c >= 1; --c) {
      if (row[c] == csLive) {
        ++count;
        card.RowPick[r] = static_cast<std::uint8_t>(c);
      }
    }
    if (count == 1) row[0] = csSingle;
  }
}

void MarkUniqueCells(Card& card) {
  for (int r = 0; r < card.CombCount; ++r) {
    std::uint8_t* row = card.CardState[r];
    if (row[0] == csSingle && row[card.RowPick[r]] == csLive) row[card.RowPick[r]] = csSingle;
  }
}

namespace {

void CoverRow(Card& card, int j, int column) {
  std::uint8_t* row = card.CardState[j];
  row[column] = csSingleOn;
  row[0] = csSingleOn;
  for (int c = 1; c < card.CombCount; ++c) {
    if (row[c] == csLive) row[c] = csCovered;
  }
}

}  // namespace

void DiscardCoveredRows(Card& card) {
  for (int i = 0; i < card.CombCount; ++i) {
    if (card.CardState[i][0] != csSingle) continue;
    const int a = card.RowPick[i];
    const std::uint8_t mask = card.ColumnOrder[a].Mask;
    for (int j = 0; j < card.CombCount; ++j) {
      if (j == i) continue;
      std::uint8_t& cell = card.CardState[j][a];
      if (!SameConjunction(mask, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j))) {
        continue;
      }
      if (cell == csSingle) {
        cell = csAgain;
        card.CardState[j][0] = csAgain;
      } else if (cell == csLive || cell == csCovered) {
        CoverRow(card, j, a);
      }
    }
  }
}

}  // namespace mincard
