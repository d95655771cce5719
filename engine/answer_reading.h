// Reads an answer's display text back into its conjunctions, so that what the list
// shows can be pointed at on the card.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/answer_text.h"

namespace mincard {

// The conjunctions of an answer of varCount variables, in the order of its text; each
// Row holds the conjunction's values on its own variables and 0 elsewhere. The constant
// answer F = 1 is the one conjunction of no letter (mask 0, true on every row); F = 0 has
// none. Nothing when the text is not an answer in the program's notation.
std::optional<std::vector<Conjunction>> ReadAnswerText(std::string_view text,
                                                       std::uint8_t varCount);

// The letters of the answer's conjunctions, all counted; 0 for a constant answer and for
// a text that is not an answer.
int AnswerLetterCount(std::string_view text, std::uint8_t varCount);

}  // namespace mincard
