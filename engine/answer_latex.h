// The answers in LaTeX, for handouts and slides: \overline{A}B \lor AC, or a CNF's
// (\overline{A} \lor B) \land C.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/answer.h"

namespace mincard {

// A list of answers is an align* block with one answer a line, a long one going on over
// the rows after it.
inline constexpr std::string_view kLatexListBegin = "\\begin{align*}\n";
inline constexpr std::string_view kLatexListEnd = "\\end{align*}\n";

// The signs of "or" and "and" between the terms and in the clauses: \lor and \land as
// logic writes them, or + and \cdot as the algebra of circuits does.
enum class LatexSigns { Logic, Algebra };

// The answer in LaTeX math: "\overline{A}B \lor AC", "(A \lor \overline{B}) \land (C)",
// or with the signs of algebra "\overline{A}B + AC", "(A + \overline{B}) \cdot (C)";
// "1" or "0". A clause keeps its parentheses with one letter, as in the answer's text.
void AppendAnswerLatex(std::string& out, const Answer& answer,
                       LatexSigns signs = LatexSigns::Logic);

// The answer's line of the block: "F &= " and the answer, on as many rows as a line of
// the page needs, then " \\" unless it is the last, and a line end.
void AppendLatexListLine(std::string& out, const Answer& answer, bool last,
                         LatexSigns signs = LatexSigns::Logic);

// The whole block.
std::string AnswersLatex(std::span<const Answer> answers, LatexSigns signs = LatexSigns::Logic);

}  // namespace mincard
