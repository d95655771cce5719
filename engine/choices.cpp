#include "engine/choices.h"

#include <cstring>

namespace mincard {

void CollectChoices(Card& card) {
  std::memset(card.UniqueRows, 0, card.CombCount);
  for (int q = 0; q < card.DirtyChoiceRows; ++q) card.ChoiceRows[q] = ChoiceRow{};
  card.ZeroRowCount = 0;
  card.UniqueRowCount = 0;
  card.ChoiceRowCount = 0;
  WithCardWords(card.CombCount, [&](auto words) {
    ForEach<words>(RowsWhere<words>(card, IsLiveRow), [&](int r) {
      // The candidates are the row's live cells from its first live column on (step 7
      // found no live cell before it).
      BitSet<kCardWords> candidates = card.LiveCells[r];
      DropBelow<words>(candidates, card.RowPick[r]);
      if (IsEmpty<words>(candidates)) return;  // cannot happen after step 8
      card.CardState[r][0] = csMulti;
      ChoiceRow& choice = card.ChoiceRows[card.ChoiceRowCount++];
      choice.Row = static_cast<std::uint8_t>(r);
      ForEach<words>(candidates, [&](int c) {
        choice.Candidates[choice.CandidateCount++] = static_cast<std::uint8_t>(c);
      });
      PaintCells<words>(card, r, TakeCommon<words>(card.LiveCells[r], candidates), csMulti);
    });
    card.ZeroRowCount = Count<words>(RowsWhere<words>(card, IsZeroRow));
    ForEach<words>(RowsWhere<words>(card, IsSingleRow), [&](int r) {
      card.UniqueRows[card.UniqueRowCount++] = static_cast<std::uint8_t>(r);
    });
  });
  // A record left uncounted may still hold a row's candidates.
  card.DirtyChoiceRows = static_cast<std::uint16_t>(card.ChoiceRowCount);
}

}  // namespace mincard
