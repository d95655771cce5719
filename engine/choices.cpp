#include "engine/choices.h"

#include <cstring>

namespace mincard {

void CollectChoices(Card& card) {
  std::memset(card.UniqueRows, 0, card.CombCount);
  for (int q = 0; q < card.DirtyChoiceRows; ++q) card.ChoiceRows[q] = ChoiceRow{};
  card.ZeroRowCount = 0;
  card.UniqueRowCount = 0;
  card.ChoiceRowCount = 0;
  const int rows = card.CombCount;
  WithColumnWords(rows, [&](auto words) {
    for (int r = 0; r < rows; ++r) {
      std::uint8_t* row = card.CardState[r];
      switch (row[0]) {
        case csLive: {
          // The candidates are the row's live cells from its first live column on (step 7
          // found no live cell before it).
          ColumnSet candidates = card.LiveCells[r];
          DropColumnsBelow<words>(candidates, card.RowPick[r]);
          if (IsEmpty<words>(candidates)) break;  // cannot happen after step 8
          row[0] = csMulti;
          ChoiceRow& choice = card.ChoiceRows[card.ChoiceRowCount++];
          choice.Row = static_cast<std::uint8_t>(r);
          ForEachColumn<words>(candidates, [&](int c) {
            choice.Candidates[choice.CandidateCount++] = static_cast<std::uint8_t>(c);
          });
          PaintCells<words>(card, r, TakeCommon<words>(card.LiveCells[r], candidates), csMulti);
          break;
        }
        case csZero:
        case csZeroPending:
          ++card.ZeroRowCount;
          break;
        case csSingle:
          card.UniqueRows[card.UniqueRowCount++] = static_cast<std::uint8_t>(r);
          break;
        default:
          break;
      }
    }
  });
  // A record left uncounted may still hold a row's candidates.
  card.DirtyChoiceRows = static_cast<std::uint16_t>(card.ChoiceRowCount);
}

}  // namespace mincard
