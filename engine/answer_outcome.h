// What step 10 is given and what it gives: the limits of a search, and the answers or
// why there are none, with how far the search got.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/answer_list.h"

namespace mincard {

struct SearchLimits {
  double Seconds = 0;  // 0: no limit
  // The most answers listed (at most kMaxListedAnswers); a function with more shortest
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

  // Empties the outcome for the next function; the list keeps its memory.
  void Reset() {
    List.Clear();
    TooManyCombinations = false;
    Combinations = 0;
    TimedOut = false;
    TooManyAnswers = false;
    Progress = {};
  }
};

}  // namespace mincard
