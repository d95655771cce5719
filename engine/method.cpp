#include "engine/method.h"

#include <cstdlib>
#include <new>
#include <type_traits>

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
