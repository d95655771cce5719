// Step 10 by exhaustive enumeration: every combination of one candidate per choice row
// is composed, and the answers of the shortest text are kept, each chosen set once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/answer.h"
#include "engine/answer_list.h"
#include "engine/answer_outcome.h"
#include "engine/card.h"

namespace mincard {

// The largest combination count that the enumeration takes (a signed 32-bit counter).
inline constexpr std::uint64_t kMaxEnumeratedCombinations = 2147483647;

// The product of the candidate counts of the choice rows; UINT64_MAX when it does not
// fit in 64 bits.
std::uint64_t CombinationCount(const Card& card);

// The answer of a card with no choice row, or a constant answer; false when the card
// needs a search among combinations. The unique conjunctions are read into unique
// either way.
bool ListAnswersWithoutChoice(const Card& card, AnswerList& list, std::vector<Conjunction>& unique);

// Step 10 on a card that has run step 9. When a limit stops the enumeration the list is
// empty and the outcome says how far it got.
AnswerOutcome ListAnswersExhaustive(const Card& card, const SearchLimits& limits = {});

}  // namespace mincard
