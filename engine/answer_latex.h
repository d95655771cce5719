// The answers in LaTeX, for handouts and slides: \overline{A}B \lor AC.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mincard {

// One answer text as the program lists it ("^A& B v  A& C", or a constant answer) in
// LaTeX math: "\overline{A}B \lor AC", "1" or "0".
std::string AnswerLatex(std::string_view answer);

// The answers in an align* block, one a line as "F &= ...", the lines but the last
// ending in \\.
std::string AnswersLatex(std::span<const std::string> answers);

}  // namespace mincard
