// The answers in LaTeX, for handouts and slides: \overline{A}B \lor AC.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mincard {

// A list of answers is an align* block with one answer a line.
inline constexpr std::string_view LatexListBegin = "\\begin{align*}\n";
inline constexpr std::string_view LatexListEnd = "\\end{align*}\n";

// One answer text as the program lists it ("^A& B v  A& C", or a constant answer) in
// LaTeX math: "\overline{A}B \lor AC", "1" or "0".
void AppendAnswerLatex(std::string& out, std::string_view answer);
std::string AnswerLatex(std::string_view answer);

// The answer's line of the block: "F &= " and the answer, then " \\" unless it is the
// last, and a line end.
void AppendLatexListLine(std::string& out, std::string_view answer, bool last);

// The whole block.
std::string AnswersLatex(std::span<const std::string> answers);

}  // namespace mincard
