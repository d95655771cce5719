// Step 10 without trying every combination. Every answer holds the unique conjunctions
// and one candidate per choice row, and a conjunction of k letters lengthens the text
// by 3k + 2, so the shortest answers are exactly the sets of candidates that cover every
// choice row at the least total cost. A branch and bound search finds each such set
// once; each is then listed with the text and at the place of the smallest combination
// index that gives it, which is the combination where every choice row picks its first
// candidate in the set (each member of a least-cost cover is the only member on some
// row, so those picks use the whole set).
#pragma once

#include "engine/card.h"
#include "engine/enumerate.h"

namespace mincard {

// Step 10 on a card that has run step 9. When a limit stops the search the list is
// empty and the outcome says how far the search got.
AnswerOutcome ListAnswersExact(const Card& card, const SearchLimits& limits = {});

}  // namespace mincard
