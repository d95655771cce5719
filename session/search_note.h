// Why the answers of the last step are not all of them, for the front ends to show
// beside the incomplete list.
#pragma once

#include <vector>

#include "engine/answer_outcome.h"
#include "texts/message.h"

namespace mincard {

// The lines that say what stopped the search (the time limit, the count of answers, a
// cancel), how many answers it lists, and that their length is not proven the least
// when it is not; none for a complete list.
std::vector<Message> SearchNote(const AnswerOutcome& outcome, const SearchLimits& limits);

}  // namespace mincard
