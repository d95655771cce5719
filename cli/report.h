// What mincard-cli prints: the answers, the batch lines and the trace tables.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"
#include "engine/answer.h"
#include "engine/answer_list.h"
#include "engine/answer_text_writer.h"
#include "engine/boolean_function.h"
#include "engine/card.h"
#include "engine/step.h"

namespace mincard::cli {

// The answer as its line of the output: its text, or in LaTeX its line of the align*
// block, where all but the last end in "\\" (the block's kLatexListBegin and
// kLatexListEnd are the caller's), in the notation; the card's is written by the writer.
void AppendAnswerLine(std::string& out, const Answer& answer, bool last, AnswerFormat format,
                      Notation notation, AnswerTextWriter& writer);

// K, a tab, the number of answers, then each answer after a tab, in the notation. Each
// answer is read into the memory of answer, and the card's notation written by the writer.
void AppendBatchLine(std::string& out, std::string_view number, const AnswerList& list,
                     AnswerFormat format, Notation notation, Answer& answer,
                     AnswerTextWriter& writer);

// "columns" and the column letters.
void AppendTraceColumns(std::string& out, const Card& card);

// "step k" and one line per row: its bits, the function value (0, 1 or - for a
// don't-care row), the row state and the codes of columns 1 .. 2^n - 1.
void AppendTraceStep(std::string& out, const Card& card, Step step,
                     const BooleanFunction& function);

}  // namespace mincard::cli
