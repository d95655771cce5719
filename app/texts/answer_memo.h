// What the memo shows after step 10, and how the window writes an answer, in the window's
// language.
#pragma once

#include <QString>
#include <span>

#include "engine/answer.h"
#include "engine/answer_outcome.h"

namespace mincard {

// The answer as the window shows it: its conjunctions or clauses, or the constant's
// sentence in the window's language.
QString ShownAnswerText(const Answer& answer);

// The heading "Варианты ответов:" and one line per answer.
QString AnswerMemoText(std::span<const Answer> answers);

// Why step 10 listed no answer: more shortest answers than the search keeps; empty
// when it listed them.
QString UnlistedAnswersText(const AnswerOutcome& outcome);

}  // namespace mincard
