#include "app/control/shown_map.h"

#include <algorithm>
#include "app/control/step_controller.h"

namespace mincard {

namespace {

// The unique conjunctions as the card marks them from the step that finds them: the one
// live conjunction of each row marked unique (or marked again, for a conjunction that an
// earlier row has), each once, in the order of their rows.
std::vector<Conjunction> MarkedUniqueConjunctions(const Card& card) {
  std::vector<Conjunction> unique;
  for (int row = 0; row < card.CombCount; ++row) {
    const std::uint8_t state = card.CardState[row][0];
    if (state != csSingle && state != csAgain) continue;
    const std::uint8_t mask = card.ColumnOrder[card.RowPick[row]].Mask;
    const Conjunction conjunction{static_cast<std::uint8_t>(row & mask), mask};
    if (std::find(unique.begin(), unique.end(), conjunction) == unique.end()) {
      unique.push_back(conjunction);
    }
  }
  return unique;
}

}  // namespace

MapContent ShownMap(const StepController& controller, const QColor& uniqueColour) {
  MapContent content;
  const BooleanFunction& function = controller.Model().Function();
  if (function.VarCount() > kMaxMapVars) return content;
  content.VarCount = function.VarCount();
  for (int row = 0; row < function.RowCount(); ++row) {
    const auto r = static_cast<std::size_t>(row);
    content.Values[r] = !function.Defined()[r] ? '-' : function.IsOne(row) ? '1' : '0';
  }
  const BooleanFunction::Rows& differing = controller.Model().HighlightedRows();
  for (int row = 0; row < function.RowCount(); ++row) {
    content.Differing[static_cast<std::size_t>(row)] = differing[static_cast<std::size_t>(row)];
  }
  const Step step = controller.CurrentStep();
  if (controller.Model().Mode() != TableMode::Card) return content;
  const Card& card = controller.GetCard();
  if (step >= Step::StrikeFirstZeroRow) {
    for (int row = 0; row < function.RowCount(); ++row) {
      content.Greyed[static_cast<std::size_t>(row)] = card.CardState[row][0] == csZero;
    }
  }
  if (step < Step::MarkUniqueConjunctions) return content;
  const std::vector<ShownConjunction>& shown = controller.Model().ShownAnswer();
  if (shown.empty()) {
    for (const Conjunction& unique : MarkedUniqueConjunctions(card)) {
      content.Loops.push_back({unique, uniqueColour, true});
    }
  } else {
    for (const ShownConjunction& conjunction : shown) {
      content.Loops.push_back(
          {conjunction.Value, conjunction.Mark.Colour, conjunction.Mark.InEveryAnswer});
    }
  }
  return content;
}

}  // namespace mincard
