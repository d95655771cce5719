// What the memo shows after step 10, in the language given.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "engine/answer.h"
#include "engine/answer_outcome.h"
#include "texts/language.h"
#include "texts/message.h"

namespace mincard {

// The heading "Варианты ответов:" and one line per answer. Before the answers of an
// incomplete list, the notes that say why it is incomplete and a heading that says so.
// At most `most` answers, then a line that says how many more the list below holds.
QString AnswerMemoText(std::span<const Answer> answers, Language language,
                       std::span<const Message> notes = {}, std::size_t most = SIZE_MAX);

// Whether step 10 listed its answers: all of them, or as many as its search kept.
bool AnswersListed(const AnswerOutcome& outcome);

// Why step 10 listed no answer: more shortest answers than a search that keeps none of
// them may list; empty when it listed them.
QString UnlistedAnswersText(const AnswerOutcome& outcome, Language language);

}  // namespace mincard
