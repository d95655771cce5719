/*
 * Drives one card through the numbered steps, handing it to a different routine at each. A step
 * works on what the steps before it left in the card, so the order matters: Restart sizes and
 * clears the card, and Next goes on by one from the step recorded last. RunStep itself does not
 * check the order.
 */
#include "engine/method.h"

#include "engine/build_card.h"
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
  RunStep(Step::TruthTable);
}

void Method::RunStep(Step k) {
  Card& card = *card_;
  switch (k) {
    case Step::TruthTable:
      ClearCardState(card);
      break;
    case Step::BuildCard:
      BuildCard(card, MinimizedFunction(function_, form_));
      break;
    case Step::StrikeFirstZeroRow:
      StrikeFirstZeroRow(card);
      break;
    case Step::StrikeZeroRows:
      StrikeZeroRows(card);
      break;
    case Step::RemainingConjunctions:
      break;  // only its text
    case Step::StrikeFirstLongConjunctions:
      StrikeFirstLongConjunctions(card);
      break;
    case Step::StrikeLongConjunctions:
      StrikeAllLongConjunctions(card);
      break;
    case Step::MarkUniqueConjunctions:
      SetDontCareRowsAside(card);
      // MarkUniqueCells reads the csSingle states and the picks that FindUniqueRows leaves, so it
      // has to come second.
      FindUniqueRows(card);
      MarkUniqueCells(card);
      break;
    case Step::DiscardCoveredRows:
      DiscardCoveredRows(card);
      break;
    case Step::CollectChoices:
      CollectChoices(card);
      break;
    case Step::ListAnswers:
      if (exhaustive_) {
        outcome_ = ListAnswersExhaustive(card, limits_);
      } else {
        exact_.ListAnswers(card, limits_, outcome_);
      }
      // Neither search is passed the form, so the list gets it afterwards; for a CNF the card
      // holds the negated function.
      outcome_.List.SetForm(form_);
      break;
  }
  step_ = k;
}

bool Method::Next() {
  if (Finished()) return false;
  RunStep(StepAfter(step_));
  return true;
}

std::vector<Answer> ShortestAnswers(Method& method, const BooleanFunction& function,
                                    NormalForm form) {
  method.SetForm(form);
  method.Restart(static_cast<std::uint8_t>(function.VarCount()));
  // Restart leaves the function alone and step 1 first reads it inside the loop, so setting it
  // here is in time.
  method.SetFunction(function);
  while (method.Next()) {
  }
  return method.Outcome().List.Answers();
}

}  // namespace mincard
