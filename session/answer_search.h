// The search of the last step, apart from the session, so that a front end runs it on a
// thread of its own while it goes on showing the session: it searches a copy of the
// card, within the session's limits, and may be cancelled from any thread. Made by
// Session::StartSearch at the step before the last, and handed back to
// Session::FinishSearch when it has run.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/answer_outcome.h"
#include "engine/card.h"
#include "engine/exact_search.h"
#include "engine/normal_form.h"

namespace mincard {

class AnswerSearch {
 public:
  // A search of the card's answers in the form, within the limits (their control is
  // replaced by the search's own); made for the session's state of the given number.
  AnswerSearch(const Card& card, NormalForm form, const SearchLimits& limits,
               std::uint64_t sessionState);

  // The search, on any one thread; returns when it has every answer, a limit stops it,
  // or it is cancelled.
  void Run();
  // From any thread: Run returns within milliseconds, with what it had found.
  void Cancel() { control_.CancelRequested.store(true, std::memory_order_relaxed); }
  // For a front end with one thread: Run calls the poll as it goes, which sees how far
  // the search got and may cancel it.
  void PollWith(void (*poll)(SearchControl&)) { control_.Poll = poll; }

  // How far the search has got, from any thread while it runs: the branches tried, and
  // the answers of the best length found.
  std::uint64_t Nodes() const { return control_.Nodes.load(std::memory_order_relaxed); }
  std::uint64_t Found() const { return control_.Found.load(std::memory_order_relaxed); }
  const SearchLimits& Limits() const { return limits_; }

  // What Run found, once it has returned: taken by Session::FinishSearch.
  AnswerOutcome& Outcome() { return outcome_; }
  std::uint64_t SessionState() const { return sessionState_; }

 private:
  std::unique_ptr<Card> card_;  // 93 KB: kept off the stack
  NormalForm form_;
  SearchLimits limits_;
  SearchControl control_;
  ExactSearch search_;
  AnswerOutcome outcome_;
  std::uint64_t sessionState_;
};

}  // namespace mincard
