#include "engine/method.h"

#include <cstdlib>
#include <new>
#include <type_traits>

#include "engine/build_card.h"
#include "engine/choices.h"
#include "engine/strike.h"
#include "engine/unique.h"

namespace mincard {

namespace {

// A new card is all zeros. Zeroed memory from calloc is a Card already (an aggregate
// of zeros), and memory fresh from the system is not written again to clear it, so the
// pages of the large tables are touched only as the steps use them.
Card* NewCard() {
  static_assert(std::is_aggregate_v<Card> && std::is_trivially_destructible_v<Card>);
  void* memory = std::calloc(1, sizeof(Card));
  if (!memory) throw std::bad_alloc();
  return static_cast<Card*>(memory);
}

}  // namespace

void Method::FreeCard::operator()(Card* card) const {
  std::free(card);
}

Method::Method() : card_(NewCard()) {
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
      BuildCard(card, function_);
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
      break;
  }
  step_ = k;
}

bool Method::Next() {
  if (Finished()) return false;
  RunStep(StepAfter(step_));
  return true;
}

}  // namespace mincard
