// What the memo under the buttons shows, and how the window writes an answer, in the
// window's language.
#pragma once

#include <QString>
#include <span>

#include "engine/answer.h"
#include "engine/answer_outcome.h"

namespace mincard {

class StepController;
struct StepTexts;

// The answer as the window shows it: its conjunctions or clauses, or the constant's
// sentence in the window's language.
QString ShownAnswerText(const Answer& answer);

// The heading "Варианты ответов:" and one line per answer.
QString AnswerMemoText(std::span<const Answer> answers);

// Why step 10 listed no answer: more shortest answers than the search keeps; empty
// when it listed them.
QString UnlistedAnswersText(const AnswerOutcome& outcome);

// What the memo shows after the controller's step: the step's text from the texts (the
// note on the don't-care rows after it when the function has some), or after the last
// step the answers or why there are none. Shown again when the language switches.
QString StepMemoText(const StepController& controller, const StepTexts& texts);

}  // namespace mincard
