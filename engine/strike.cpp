#include "engine/strike.h"

#include <bit>
#include <cstring>

#include "engine/column_order.h"

namespace mincard {

namespace {

// Every byte of row z becomes csZero.
void StrikeWhole(Card& card, int z) {
  std::uint8_t* row = card.CardState[z];
  const int columns = card.CombCount;
  if (columns < 8) {
    std::memset(row, csZero, static_cast<std::size_t>(columns));
  } else {
    const std::uint64_t bytes = csZero * std::uint64_t{0x0101010101010101};
    for (int c = 0; c < columns; c += 8) std::memcpy(row + c, &bytes, 8);
  }
  card.LiveCells[z] = {};
}

// Strikes the given rows whole; on every other row, each live cell whose conjunction
// stands on one of them becomes csZeroDup. Two rows share the conjunctions of the
// columns within the mask of the bits they agree on.
template <int W>
void StrikeRows(Card& card, const std::uint8_t* zeros, int count) {
  const ColumnTables& tables = ColumnTablesOf(card.VarCount);
  const int rows = card.CombCount;
  const unsigned allBits = rows - 1u;
  for (int k = 0; k < count; ++k) StrikeWhole(card, zeros[k]);
  for (int i = 0; i < rows; ++i) {
    // A row struck whole has no live cell left.
    if (card.CardState[i][0] == csZero) continue;
    BitSet<kCardWords> shared;
    for (int k = 0; k < count; ++k) AddAll<W>(shared, tables.Within[~(i ^ zeros[k]) & allBits]);
    PaintCells<W>(card, i, TakeCommon<W>(card.LiveCells[i], shared), csZeroDup);
  }
}

void StrikeRows(Card& card, const std::uint8_t* zeros, int count) {
  WithCardWords(card.CombCount, [&](auto words) { StrikeRows<words>(card, zeros, count); });
}

// StrikeRows for one zero row of a card of up to six variables.
void StrikeZeroRowOfOneWord(Card& card, int z) {
  const ColumnTables& tables = ColumnTablesOf(card.VarCount);
  StrikeWhole(card, z);
  const unsigned allBits = card.CombCount - 1u;
  for (int i = 0; i < card.CombCount; ++i) {
    if (card.CardState[i][0] == csZero) continue;
    const BitSet<kCardWords>& shared = tables.Within[~(i ^ z) & allBits];
    PaintCells<1>(card, i, TakeCommon<1>(card.LiveCells[i], shared), csZeroDup);
  }
}

// Up to six variables a set of rows, or of variable masks, is one word. These move its
// bits: bit p to bit p ^ t, and bit p to each bit p without some of its ones.
constexpr std::uint64_t kBitClear[6] = {0x5555555555555555, 0x3333333333333333, 0x0F0F0F0F0F0F0F0F,
                                        0x00FF00FF00FF00FF, 0x0000FFFF0000FFFF, 0x00000000FFFFFFFF};

std::uint64_t Swap(std::uint64_t x, int b) {
  const int s = 1 << b;
  return (x & kBitClear[b]) << s | (x >> s & kBitClear[b]);
}

std::uint64_t WithSubMasks(std::uint64_t x, int varCount) {
  for (int b = 0; b < varCount; ++b) x |= x >> (1 << b) & kBitClear[b];
  return x;
}

// StrikeRows for every zero row of a card of up to six variables. Row i shares the
// conjunction of column c with zero row z when c's mask lies within the bits where i
// and z agree, ~(i ^ z): the masks z ^ ~i for every zero row z, and all their
// sub-masks, are the masks of the columns struck on row i. The rows are taken in Gray
// code order, so that from one row to the next the masks z ^ ~i change in one bit. The
// zero rows, struck whole first, have no live cell left to take the code, and are not
// skipped: which rows are zero follows no pattern that a branch could predict.
void StrikeZeroRowsOfOneWord(Card& card) {
  const ColumnTables& tables = ColumnTablesOf(card.VarCount);
  const std::uint64_t zeros = RowsWhere<1>(card, IsZeroRow).Words[0];
  if (zeros == 0) return;
  for (std::uint64_t z = zeros; z != 0; z &= z - 1) StrikeWhole(card, std::countr_zero(z));
  const int rows = card.CombCount;
  const int varCount = card.VarCount;
  const int bytes = (rows + 7) / 8;
  std::uint64_t agree = zeros;  // the masks z ^ ~i for i = 0 ...
  for (int b = 0; b < varCount; ++b) agree = Swap(agree, b);
  for (int k = 0; k < rows; ++k) {
    const int i = k ^ (k >> 1);
    if (k > 0) agree = Swap(agree, std::countr_zero(static_cast<unsigned>(k)));
    const std::uint64_t masks = WithSubMasks(agree, varCount);
    BitSet<kCardWords> shared;
    for (int j = 0; j < bytes; ++j) {
      shared.Words[0] |= tables.MaskByteColumns[j][masks >> (8 * j) & 0xFF];
    }
    PaintCells<1>(card, i, TakeCommon<1>(card.LiveCells[i], shared), csZeroDup);
  }
}

// A live cell is long when a live cell of the row has a subset of its variables; such a
// cell stands in an earlier column, and a long cell's supersets are those of the shorter
// cell too, so every live cell may strike its supersets.
template <int W>
void StrikeLongCells(Card& card, const ColumnTables& tables, int r) {
  BitSet<kCardWords> longer;
  ForEach<W>(card.LiveCells[r], [&](int c) { AddAll<W>(longer, tables.Above[c]); });
  PaintCells<W>(card, r, TakeCommon<W>(card.LiveCells[r], longer), csLong);
}

// Strikes the long conjunctions of the first live one row, or of every row not struck:
// the don't-care rows' as well, whose cells stay live until step 7.
void StrikeLongCellsOfLiveRows(Card& card, bool firstOnly) {
  const ColumnTables& tables = ColumnTablesOf(card.VarCount);
  WithCardWords(card.CombCount, [&](auto words) {
    if (firstOnly) {
      const auto live = RowsWhere<words>(card, IsLiveRow);
      if (!IsEmpty<words>(live)) StrikeLongCells<words>(card, tables, Lowest<words>(live));
      return;
    }
    const auto unstruck = RowsWhere<words>(
        card, [](std::uint8_t state) { return IsLiveRow(state) || IsDontCareRow(state); });
    ForEach<words>(unstruck, [&](int r) { StrikeLongCells<words>(card, tables, r); });
  });
}

}  // namespace

void StrikeZeroRow(Card& card, std::uint8_t z) {
  if (card.CombCount <= 64) {
    StrikeZeroRowOfOneWord(card, z);
    return;
  }
  StrikeRows(card, &z, 1);
}

void StrikeFirstZeroRow(Card& card) {
  WithCardWords(card.CombCount, [&](auto words) {
    const auto zeros = RowsWhere<words>(card, IsZeroRow);
    if (!IsEmpty<words>(zeros))
      StrikeZeroRow(card, static_cast<std::uint8_t>(Lowest<words>(zeros)));
  });
}

void StrikeZeroRows(Card& card) {
  // Striking the zero rows one after the other leaves what striking them at once does:
  // each zero row ends struck whole, and a live cell elsewhere ends csZeroDup when any
  // of them shares its conjunction.
  if (card.CombCount <= 64) {
    StrikeZeroRowsOfOneWord(card);
    return;
  }
  std::uint8_t zeros[kMaxRows];
  int count = 0;
  WithCardWords(card.CombCount, [&](auto words) {
    ForEach<words>(RowsWhere<words>(card, IsZeroRow),
                   [&](int r) { zeros[count++] = static_cast<std::uint8_t>(r); });
  });
  StrikeRows(card, zeros, count);
}

void StrikeLongConjunctions(Card& card, std::uint8_t r) {
  const ColumnTables& tables = ColumnTablesOf(card.VarCount);
  WithCardWords(card.CombCount, [&](auto words) { StrikeLongCells<words>(card, tables, r); });
}

void StrikeFirstLongConjunctions(Card& card) {
  StrikeLongCellsOfLiveRows(card, true);
}

void StrikeAllLongConjunctions(Card& card) {
  StrikeLongCellsOfLiveRows(card, false);
}

}  // namespace mincard
