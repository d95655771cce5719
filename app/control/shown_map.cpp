#include "app/control/shown_map.h"

#include "app/control/step_controller.h"
#include "engine/answer_composer.h"

namespace mincard {

MapContent ShownMap(const StepController& controller, const QColor& uniqueColour) {
  MapContent content;
  const BooleanFunction& function = controller.Model().Function();
  if (function.VarCount() > kMaxMapVars) return content;
  content.VarCount = function.VarCount();
  for (int row = 0; row < function.RowCount(); ++row) {
    const auto r = static_cast<std::size_t>(row);
    content.Values[r] = !function.Defined()[r] ? '-' : function.IsOne(row) ? '1' : '0';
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
    for (const Conjunction& unique : UniqueConjunctions(card)) {
      content.Loops.push_back({unique, uniqueColour, true});
    }
  } else {
    for (const ShownConjunction& conjunction : shown) {
      content.Loops.push_back(
          {conjunction.Value, conjunction.Mark.Colour, conjunction.Mark.Unique});
    }
  }
  return content;
}

}  // namespace mincard
