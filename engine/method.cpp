#include "engine/method.h"

#include "engine/choices.h"
#include "engine/strike.h"
#include "engine/unique.h"

namespace mincard {

Method::Method() : card_(std::make_unique<Card>()) {
  Restart(4);
}

void Method::Restart(std::uint8_t varCount) {
  SetCardSize(*card_, varCount);
  outcome_.Reset();
  RunStep(0);
}

void Method::RunStep(std::uint32_t k) {
  Card& card = *card_;
  switch (k) {
    case 0:
      ClearCardState(card);
      break;
    case 1:
      BuildCard(card, function_);
      break;
    case 2:
      StrikeFirstZeroRow(card);
      break;
    case 3:
      StrikeZeroRows(card);
      break;
    case 5:
      StrikeFirstLongConjunctions(card);
      break;
    case 6:
      StrikeAllLongConjunctions(card);
      break;
    case 7:
      FindUniqueRows(card);
      MarkUniqueCells(card);
      break;
    case 8:
      DiscardCoveredRows(card);
      break;
    case 9:
      CollectChoices(card);
      break;
    case 10:
      if (exhaustive_) {
        outcome_ = ListAnswersExhaustive(card, limits_);
      } else {
        exact_.ListAnswers(card, limits_, outcome_);
      }
      step_ = StepFinished;
      return;
    default:
      break;  // step 4 only shows its text
  }
  step_ = static_cast<std::int32_t>(k);
}

bool Method::Next() {
  if (Finished()) return false;
  RunStep(static_cast<std::uint32_t>(step_) + 1);
  return true;
}

}  // namespace mincard
