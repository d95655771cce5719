// What the memo shows after step 10.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "engine/answer_outcome.h"

namespace mincard {

// The heading "Варианты ответов:" and one line per answer.
QString AnswerMemoText(const std::vector<std::string>& answers);

// Why step 10 listed no answer: more shortest answers than the search keeps; empty
// when it listed them.
QString UnlistedAnswersText(const AnswerOutcome& outcome);

}  // namespace mincard
