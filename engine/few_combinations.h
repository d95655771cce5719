// Step 10 when the choice rows have few combinations: they are walked in the order of
// their index, as the enumeration walks them, with each chosen set as a bit mask. For
// such a card this costs a small part of setting up the branch and bound search.
#pragma once

#include <cstddef>

#include "engine/answer_list.h"
#include "engine/answer_outcome.h"
#include "engine/candidate_table.h"

namespace mincard {

// The most combinations walked, and the most choice rows.
inline constexpr std::size_t kMaxWalkedCombinations = 64;
inline constexpr int kMaxWalkedRows = 16;

// Lists the shortest answers into the list, empty and reset for the table's
// conjunctions, in the order of their smallest combinations, each once, and says how far
// it got into the progress. The unique conjunctions' cost is added to the progress's
// length. False, with the list and the progress untouched, when the combinations or the
// rows are more than the most walked, the conjunctions more than 64, or the shortest
// answers more than maxAnswers: the search takes those.
bool ListFewCombinations(const CandidateTable& table, int uniqueCost, std::size_t maxAnswers,
                         AnswerList& list, SearchProgress& progress);

}  // namespace mincard
