/*
 * Runs the exact search on its own copy of a card and keeps the outcome.
 */
#include "session/answer_search.h"

namespace mincard {

AnswerSearch::AnswerSearch(const Card& card, NormalForm form, const SearchLimits& limits,
                           std::uint64_t sessionState)
    : card_(std::make_unique<Card>(card)),
      form_(form),
      limits_(limits),
      sessionState_(sessionState) {
  // Points at this object's own control, which Cancel writes to.
  limits_.Control = &control_;
}

void AnswerSearch::Run() {
  search_.ListAnswers(*card_, limits_, outcome_);
  outcome_.List.SetForm(form_);
}

}  // namespace mincard
