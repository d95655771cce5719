#include "engine/choices.h"

#include <cstring>

namespace mincard {

void CollectChoices(Card& card) {
  std::memset(card.UniqueRows, 0, card.CombCount);
  for (int q = 0; q < card.DirtyChoiceRows; ++q) card.ChoiceRows[q] = ChoiceRow{};
  card.ZeroRowCount = 0;
  card.UniqueRowCount = 0;
  card.ChoiceRowCount = 0;
  WithColumnWords(card.CombCount, [&](auto words) {
    ForEachColumn<words>(RowsWhere<words>(card, IsLiveRow), [&](int r) {
      // The candidates are the row's live cells from its first live column on (step 7
      // found no live cell before it).
      ColumnSet candidates = card.LiveCells[r];
      DropColumnsBelow<words>(candidates, card.RowPick[r]);
      if (IsEmpty<words>(candidates)) return;  // cannot happen after step 8
      card.CardState[r][0] = csMulti;
      ChoiceRow& choice = card.ChoiceRows[card.ChoiceRowCount++];
      choice.Row = static_cast<std::uint8_t>(r);
      ForEachColumn<words>(candidates, [&](int c) {
        choice.Candidates[choice.CandidateCount++] = static_cast<std::uint8_t>(c);
      });
      PaintCells<words>(card, r, TakeCommon<words>(card.LiveCells[r], candidates), csMulti);
    });
    card.ZeroRowCount = Count<words>(RowsWhere<words>(card, IsZeroRow));
    ForEachColumn<words>(RowsWhere<words>(card, IsSingleRow), [&](int r) {
      card.UniqueRows[card.UniqueRowCount++] = static_cast<std::uint8_t>(r);
    });
  });
  // A record left uncounted may still hold a row's candidates.
  card.DirtyChoiceRows = static_cast<std::uint16_t>(card.ChoiceRowCount);
}

}  // namespace mincard
