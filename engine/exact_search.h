// Step 10 without trying every combination. Every answer holds the unique conjunctions
// and one candidate per choice row, and a conjunction of k letters lengthens the text
// by 3k + 2, so the shortest answers are exactly the sets of candidates that cover every
// choice row at the least total cost. A branch and bound search finds each such set
// once; each is then listed with the text and at the place of the smallest combination
// index that gives it, which is the combination where every choice row picks its first
// candidate in the set (each member of a least-cost cover is the only member on some
// row, so those picks use the whole set).
#pragma once

#include <memory>

#include "engine/answer_outcome.h"
#include "engine/card.h"
#include "engine/enumerate.h"

namespace mincard {

// The exact search with the memory that it works in, kept from one function to the next,
// so that a run of many functions takes no memory anew for each.
class ExactSearch {
 public:
  ExactSearch();
  ExactSearch(ExactSearch&&) noexcept;
  ExactSearch& operator=(ExactSearch&&) noexcept;
  ~ExactSearch();

  // Step 10 on a card that has run step 9, into the outcome (its list keeps its memory).
  // When a limit stops the search the list is empty and the outcome says how far the
  // search got.
  void ListAnswers(const Card& card, const SearchLimits& limits, AnswerOutcome& outcome);

 private:
  struct Memory;
  std::unique_ptr<Memory> memory_;
};

}  // namespace mincard
