// Step 10 by exhaustive enumeration: every combination of one candidate per choice row
// is composed, and the answers of the shortest text are kept, each chosen set once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/answer_composer.h"
#include "engine/answer_list.h"
#include "engine/card.h"

namespace mincard {

// The largest combination count that the enumeration takes (a signed 32-bit counter).
inline constexpr std::uint64_t MaxEnumeratedCombinations = 2147483647;

// The product of the candidate counts of the choice rows; UINT64_MAX when it does not
// fit in 64 bits.
std::uint64_t CombinationCount(const Card& card);

struct SearchLimits {
  double Seconds = 0;  // 0: no limit
  // The most answers listed (at most MaxListedAnswers); a function with more shortest
  // answers gets none.
  std::size_t MaxAnswers = std::size_t{1} << 22;
};

// How far a search that ran out of time got.
struct SearchProgress {
  std::uint64_t Nodes = 0;       // branches of the search, or combinations, tried
  int BestLength = 0;            // the shortest answer text found so far (0: none)
  std::uint64_t SetsAtBest = 0;  // the answers of that length found so far
};

struct AnswerOutcome {
  AnswerList List;
  // Set by the exhaustive enumeration when the combinations were too many to try; the
  // list is empty then.
  bool TooManyCombinations = false;
  std::uint64_t Combinations = 0;  // the product of the candidate counts, saturated; set
                                   // by the enumeration
  // Set when the search ran out of time (ordering the answers included), or found more
  // shortest answers than it may list; the list is empty then.
  bool TimedOut = false;
  bool TooManyAnswers = false;
  SearchProgress Progress;
};

// The answer of a card with no choice row, or a constant answer; false when the card
// needs a search among combinations.
bool ListAnswersWithoutChoice(const Card& card, AnswerList& list);

// Step 10 on a card that has run step 9. When a limit stops the enumeration the list is
// empty and the outcome says how far it got.
AnswerOutcome ListAnswersExhaustive(const Card& card, const SearchLimits& limits = {});

}  // namespace mincard
