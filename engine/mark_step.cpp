#include "engine/mark_step.h"

namespace mincard {

namespace {

// The first row of the card whose label passes the test, or -1.
template <class Test>
int FirstRowWhere(const Card& card, Test test) {
  for (int r = 0; r < card.CombCount; ++r) {
    if (test(card.CardState[r][0])) return r;
  }
  return -1;
}

}  // namespace

std::optional<Step> StepOfMark(const Card& card, int row, int column) {
  switch (card.CardState[row][column]) {
    case csZero:
      // Step 2 strikes the first zero row whole; step 3 every other one.
      return row == FirstRowWhere(card, IsZeroRow) ? Step::StrikeFirstZeroRow
                                                   : Step::StrikeZeroRows;
    case csZeroDup: {
      // Step 2 struck the cells whose conjunction stands on the first zero row: the row
      // agrees with it on the column's variables.
      const auto first = static_cast<unsigned>(FirstRowWhere(card, IsZeroRow));
      const bool onFirst =
          (card.ColumnOrder[column].Mask & (static_cast<unsigned>(row) ^ first)) == 0;
      return onFirst ? Step::StrikeFirstZeroRow : Step::StrikeZeroRows;
    }
    case csLong:
      // Step 5 strikes the long conjunctions of the first row where F = 1, which was
      // the first live row then; step 6 those of the others, don't-care rows included.
      return row == FirstRowWhere(card,
                                  [](std::uint8_t state) {
                                    return !IsZeroRow(state) && !IsDontCareRow(state);
                                  })
                 ? Step::StrikeFirstLongConjunctions
                 : Step::StrikeLongConjunctions;
    case csSingle:
      return Step::MarkUniqueConjunctions;
    case csAgain:  // a unique conjunction that the discarding finds taken by an earlier row
    case csSingleOn:
    case csCovered:
      return Step::DiscardCoveredRows;
    case csMulti:
      return Step::CollectChoices;
    case csDontCare:
      // A don't-care row is marked from step 1; its cells still live leave at step 7.
      return column == 0 ? Step::BuildCard : Step::MarkUniqueConjunctions;
    default:
      return std::nullopt;
  }
}

}  // namespace mincard
