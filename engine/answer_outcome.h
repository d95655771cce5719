// What step 10 is given and what it gives: the limits of a search, and the answers or
// why there are none, with how far the search got.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/answer_list.h"
#include "engine/search_control.h"

namespace mincard {

struct SearchLimits {
  double Seconds = 0;  // 0: no limit
  // The most answers listed (at most kMaxListedAnswers).
  std::size_t MaxAnswers = std::size_t{1} << 22;
  // A search stopped by a limit or by a cancel keeps the answers it found, marked as
  // incomplete; otherwise (mincard-cli, which prints no incomplete list) it gets none.
  bool KeepFound = false;
  // Shared with the thread that may cancel the search, or none.
  SearchControl* Control = nullptr;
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
  // Set when the search ran out of time (ordering the answers included), found more
  // shortest answers than it may list, or was cancelled. The list is empty then, unless
  // the limits keep what was found: then it holds the answers found, not all of them,
  // and each of the least length only when LeastLengthKnown (a search stopped before it
  // knew the least length lists the shortest answer it had found).
  bool TimedOut = false;
  bool TooManyAnswers = false;
  bool Cancelled = false;
  bool LeastLengthKnown = true;
  SearchProgress Progress;

  // Every shortest answer is listed.
  bool Complete() const {
    return !TooManyCombinations && !TimedOut && !TooManyAnswers && !Cancelled;
  }

  // Empties the outcome for the next function; the list keeps its memory.
  void Reset() {
    List.Clear();
    TooManyCombinations = false;
    Combinations = 0;
    TimedOut = false;
    TooManyAnswers = false;
    Cancelled = false;
    LeastLengthKnown = true;
    Progress = {};
  }
};

}  // namespace mincard
