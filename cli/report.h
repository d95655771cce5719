// What mincard-cli prints: the answers, the batch lines and the trace tables.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "engine/answer_list.h"
#include "engine/card.h"

namespace mincard::cli {

// The answers, one a line, as the window lists them; in LaTeX, an align* block.
void AppendAnswers(std::string& out, const AnswerList& list, AnswerFormat format);

// K, a tab, the number of answers, then each answer after a tab.
void AppendBatchLine(std::string& out, std::string_view number, const AnswerList& list,
                     AnswerFormat format);

// "columns" and the column letters.
void AppendTraceColumns(std::string& out, const Card& card);

// "step k" and one line per row: its bits, the function value, the row state and the
// codes of columns 1 .. 2^n - 1.
void AppendTraceStep(std::string& out, const Card& card, int step,
                     std::span<const std::string_view> values);

}  // namespace mincard::cli
