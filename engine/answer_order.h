// The least-cost covers that the exact search found, listed as the enumeration lists
// them: each at the place, and with the text, of the smallest combination that gives it.
#pragma once

#include "engine/answer_list.h"
#include "engine/candidate_table.h"
#include "engine/card.h"
#include "engine/cover_search.h"
#include "engine/deadline.h"

namespace mincard {

// Makes list of the covers, in the order of their smallest combinations; false, with the
// list as it was, when the deadline passes first.
bool ListCoversInOrder(const Card& card, const CandidateTable& table, CoverResult covers,
                       const Deadline& deadline, AnswerList& list);

}  // namespace mincard
