#include "engine/choices.h"

#include <cstring>

namespace mincard {

void CollectChoices(Card& card) {
  std::memset(card.UniqueRows, 0, sizeof card.UniqueRows);
  for (int q = 0; q < card.DirtyChoiceRows; ++q) card.ChoiceRows[q] = ChoiceRow{};
  card.ZeroRowCount = 0;
  card.UniqueRowCount = 0;
  card.ChoiceRowCount = 0;
  for (int r = 0; r < card.CombCount; ++r) {
    std::uint8_t* row = card.CardState[r];
    switch (row[0]) {
      case csLive: {
        row[0] = csMulti;
        ChoiceRow& choice = card.ChoiceRows[card.ChoiceRowCount];
        choice.Row = static_cast<std::uint8_t>(r);
        choice.CandidateCount = 0;
        // No live cell stands before the row's first live column.
        for (int c = card.RowPick[r] > 0 ? card.RowPick[r] : 1; c < card.CombCount; ++c) {
          if (row[c] == csLive) row[c] = csMulti;
          if (row[c] == csMulti)
            choice.Candidates[choice.CandidateCount++] = static_cast<std::uint8_t>(c);
        }
        if (choice.CandidateCount > 0) {
          ++card.ChoiceRowCount;
        } else {
          row[0] = csLive;  // cannot happen after step 8; the record is reused
        }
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
  // A record left uncounted may still hold a row's candidates.
  card.DirtyChoiceRows = static_cast<std::uint16_t>(
      card.ChoiceRowCount < kMaxRows ? card.ChoiceRowCount + 1 : kMaxRows);
}

}  // namespace mincard
