#include "engine/strike.h"

#include <cstring>

#include "engine/column_order.h"

namespace mincard {

namespace {

bool IsZeroRowState(std::uint8_t state) {
  return state == csZero || state == csZeroPending;
}

// Strikes the given rows whole; on every other row, each live cell whose conjunction
// stands on one of them becomes csZeroDup. Two rows share the conjunctions of the
// columns within the mask of the bits they agree on.
template <int W>
void StrikeRows(Card& card, const std::uint8_t* zeros, int count) {
  const ColumnTables& tables = ColumnTablesOf(card.VarCount);
  const unsigned allBits = card.CombCount - 1u;
  bool struck[kMaxRows] = {};
  for (int k = 0; k < count; ++k) {
    const std::uint8_t z = zeros[k];
    std::memset(card.CardState[z], csZero, card.CombCount);
    card.LiveCells[z] = {};
    struck[z] = true;
  }
  for (int i = 0; i < card.CombCount; ++i) {
    if (struck[i]) continue;
    ColumnSet shared;
    for (int k = 0; k < count; ++k) AddColumns<W>(shared, tables.Within[~(i ^ zeros[k]) & allBits]);
    PaintCells<W>(card, i, TakeCommon<W>(card.LiveCells[i], shared), csZeroDup);
  }
}

void StrikeRows(Card& card, const std::uint8_t* zeros, int count) {
  WithColumnWords(card.CombCount, [&](auto words) { StrikeRows<words>(card, zeros, count); });
}

// A live cell is long when a live cell of the row has a subset of its variables; such a
// cell stands in an earlier column, and a long cell's supersets are those of the shorter
// cell too, so every live cell may strike its supersets.
template <int W>
void StrikeLongCells(Card& card, const ColumnTables& tables, int r) {
  ColumnSet longer;
  ForEachColumn<W>(card.LiveCells[r], [&](int c) { AddColumns<W>(longer, tables.Above[c]); });
  PaintCells<W>(card, r, TakeCommon<W>(card.LiveCells[r], longer), csLong);
}

// Strikes the long conjunctions of the first live row, or of every live row.
void StrikeLongCellsOfLiveRows(Card& card, bool firstOnly) {
  const ColumnTables& tables = ColumnTablesOf(card.VarCount);
  WithColumnWords(card.CombCount, [&](auto words) {
    for (int r = 0; r < card.CombCount; ++r) {
      if (card.CardState[r][0] != csLive) continue;
      StrikeLongCells<words>(card, tables, r);
      if (firstOnly) return;
    }
  });
}

}  // namespace

void StrikeZeroRow(Card& card, std::uint8_t z) {
  StrikeRows(card, &z, 1);
}

void StrikeFirstZeroRow(Card& card) {
  for (int r = 0; r < card.CombCount; ++r) {
    if (IsZeroRowState(card.CardState[r][0])) {
      StrikeZeroRow(card, static_cast<std::uint8_t>(r));
      return;
    }
  }
}

void StrikeZeroRows(Card& card) {
  // Striking the zero rows one after the other leaves what striking them at once does:
  // each zero row ends struck whole, and a live cell elsewhere ends csZeroDup when any
  // of them shares its conjunction.
  std::uint8_t zeros[kMaxRows];
  int count = 0;
  for (int r = 0; r < card.CombCount; ++r) {
    if (IsZeroRowState(card.CardState[r][0])) zeros[count++] = static_cast<std::uint8_t>(r);
  }
  StrikeRows(card, zeros, count);
}

void StrikeLongConjunctions(Card& card, std::uint8_t r) {
  const ColumnTables& tables = ColumnTablesOf(card.VarCount);
  WithColumnWords(card.CombCount, [&](auto words) { StrikeLongCells<words>(card, tables, r); });
}

void StrikeFirstLongConjunctions(Card& card) {
  StrikeLongCellsOfLiveRows(card, true);
}

void StrikeAllLongConjunctions(Card& card) {
  StrikeLongCellsOfLiveRows(card, false);
}

}  // namespace mincard
