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
  // The steps write only the rows and columns of the card, and the entries of the other
  // tables up to its row count: what an earlier card wrote lies within its own.
  const int rows = card.DirtyRows;
  const int columns = card.DirtyColumns;
  for (int r = 0; r < rows; ++r) {
    std::uint8_t* row = card.CardState[r];
    int c = 0;
    for (const std::uint64_t zeros = 0; c + 8 <= columns; c += 8) std::memcpy(row + c, &zeros, 8);
    if (c < columns) std::memset(row + c, csLive, static_cast<std::size_t>(columns - c));
  }
  BitSet<kCardWords> all;
  for (int w = 0; w * 64 < card.CombCount; ++w) {
    const int columns = card.CombCount - w * 64;
    all.Words[w] = columns >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << columns) - 1;
  }
  all.Reset(0);  // the label column
  for (int r = 0; r < card.CombCount; ++r) card.LiveCells[r] = all;
  for (int r = card.CombCount; r < rows; ++r) card.LiveCells[r] = {};
  card.DirtyRows = card.CombCount;
  card.DirtyColumns = card.CombCount;

  std::memset(static_cast<void*>(card.ColumnOrder), 0, rows * sizeof card.ColumnOrder[0]);
  std::memset(card.RowPick, 0, static_cast<std::size_t>(rows));
  std::memset(card.UniqueRows, 0, static_cast<std::size_t>(rows));
  card.ZeroRowCount = 0;
  card.DontCareRowCount = 0;
  card.UniqueRowCount = 0;
  for (int q = 0; q < card.DirtyChoiceRows; ++q) card.ChoiceRows[q] = ChoiceRow{};
  card.ChoiceRowCount = 0;
  card.DirtyChoiceRows = 0;
}

}  // namespace mincard
