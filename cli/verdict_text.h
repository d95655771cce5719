// The verdict of --check as mincard-cli prints it: a first line for programs
// ("shortest 2", "longer 21 13", "differs 3,5"), then notes for the student, one a line.
#pragma once

#include <cstddef>
#include <string>

#include "engine/answer.h"
#include "engine/answer_check.h"

namespace mincard::cli {

// shortestCount: how many shortest forms the program lists.
void AppendVerdict(std::string& out, const AnswerVerdict& verdict, const Answer& answer,
                   std::size_t shortestCount);

}  // namespace mincard::cli
