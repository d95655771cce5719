/*
 * Finds the rows with a single live conjunction and retires the rows those conjunctions cover. The
 * passes talk through the card: byte 0 of a row holds its state, RowPick its chosen column, and
 * LiveCells the cells still in play. FindUniqueRows must run before MarkUniqueCells, and both
 * before DiscardCoveredRows, which looks for the csSingle cells they leave.
 */
#include "engine/unique.h"

#include <cstring>

namespace mincard {

void FindUniqueRows(Card& card) {
  // Rows that are not live keep pick 0, so a pick means something only for a row that was live
  // here.
  std::memset(card.RowPick, 0, card.CombCount);
  WithCardWords(card.CombCount, [&](auto words) {
    ForEach<words>(RowsWhere<words>(card, IsLiveRow), [&](int r) {
      card.RowPick[r] = static_cast<std::uint8_t>(Lowest<words>(card.LiveCells[r]));
      if (IsSingle<words>(card.LiveCells[r])) card.CardState[r][0] = csSingle;
    });
  });
}

void SetDontCareRowsAside(Card& card) {
  if (card.DontCareRowCount == 0) return;  // most functions: no scan of the rows
  WithCardWords(card.CombCount, [&](auto words) {
    ForEach<words>(RowsWhere<words>(card, IsDontCareRow), [&](int r) {
      PaintCells<words>(card, r, card.LiveCells[r], csDontCare);
      card.LiveCells[r] = {};
    });
  });
}

void MarkUniqueCells(Card& card) {
  WithCardWords(card.CombCount, [&](auto words) {
    ForEach<words>(RowsWhere<words>(card, IsSingleRow), [&](int r) {
      const int pick = card.RowPick[r];
      // A marked cell is no longer in LiveCells, so a second run skips its row.
      if (card.LiveCells[r].Test(pick)) {
        card.CardState[r][pick] = csSingle;
        card.LiveCells[r].Reset(pick);
      }
    });
  });
}

namespace {

// Column leaves LiveCells before the rest is painted, or csCovered would overwrite its csSingleOn.
// On a row covered earlier nothing is live, so only this cell and the row state are written.
template <int W>
void CoverRow(Card& card, int j, int column) {
  std::uint8_t* row = card.CardState[j];
  row[column] = csSingleOn;
  row[0] = csSingleOn;
  card.LiveCells[j].Reset(column);
  PaintCells<W>(card, j, card.LiveCells[j], csCovered);
  card.LiveCells[j] = {};
}

template <int W>
void DiscardCoveredRows(Card& card) {
  const unsigned allBits = card.CombCount - 1u;
  ForEach<W>(RowsWhere<W>(card, IsSingleRow), [&](int i) {
    // An earlier unique row may have taken this one's conjunction (csAgain).
    if (card.CardState[i][0] != csSingle) return;
    const int a = card.RowPick[i];
    // The rows that hold the same conjunction agree with row i on its mask and take
    // any values off it.
    const unsigned mask = card.ColumnOrder[a].Mask;
    const unsigned free = allBits & ~mask;
    const unsigned fixed = static_cast<unsigned>(i) & mask;
    // Walks the subsets of the free bits downwards. With allBits 111, mask 101 and i = 5, free is
    // 010 and fixed 101, so j is 7, then 5. The exit stands at the end because rest = 0 is a row
    // too, and stepping on from 0 would wrap round to free again.
    for (unsigned rest = free;; rest = (rest - 1) & free) {
      const int j = static_cast<int>(fixed | rest);
      std::uint8_t& cell = card.CardState[j][a];
      if (j != i && cell == csSingle) {
        cell = csAgain;
        card.CardState[j][0] = csAgain;
      } else if (j != i && (cell == csLive || cell == csCovered)) {
        CoverRow<W>(card, j, a);
      }
      if (rest == 0) break;
    }
  });
}

}  // namespace

void DiscardCoveredRows(Card& card) {
  WithCardWords(card.CombCount, [&](auto words) { DiscardCoveredRows<words>(card); });
}

}  // namespace mincard
