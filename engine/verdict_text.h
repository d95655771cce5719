// The verdict in words: a first line for programs ("shortest 2", "longer 21 13",
// "differs 3,5"), as mincard-cli prints it first in every language, and notes for the
// student in both languages, one a line, which both mincard-cli and the window show.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "engine/answer.h"
#include "engine/answer_check.h"
#include "texts/message.h"

namespace mincard {

// "shortest 2" and a line end.
void AppendVerdictLine(std::string& out, const AnswerVerdict& verdict);

// The notes, each ending in a line end. shortestCount: how many shortest forms the
// program lists. Without revealPlace a shortest answer's note keeps its place in the
// list back, as the window does before the list is shown. terms, when given, are the
// texts of the answer's terms in its order, which the notes quote in place of the card's.
Message VerdictNotes(const AnswerVerdict& verdict, const Answer& answer, std::size_t shortestCount,
                     bool revealPlace, std::span<const std::string> terms = {});

// The notes on a verdict against the forms that a search found before a limit or a
// cancel stopped it: their least cost is not proven, so an answer that is the function is
// said to be longer than the shortest found, or no longer than them.
Message UnprovenVerdictNotes(const AnswerVerdict& verdict, const Answer& answer);

}  // namespace mincard
