/*
 * Parses answer text by cutting it at each separator and reading each piece in three-character
 * steps: sign, letter, joiner. One malformed piece rejects the whole text, so a caller gets all
 * the conjunctions or nothing. The letter count relies on the same parse and turns a rejection
 * into 0.
 */
#include "engine/answer_reading.h"

#include <bit>

namespace mincard {

namespace {

// One conjunction: letters in alphabetical order, each after "^" or a blank, joined by
// "&".
std::optional<Conjunction> ReadConjunction(std::string_view text, std::uint8_t varCount) {
  Conjunction conjunction;
  int lastLetter = -1;
  for (std::size_t i = 0;; i += 3) {
    if (i + 2 > text.size()) return std::nullopt;
    const char sign = text[i];
    const int letter = text[i + 1] - 'A';
    // A character below 'A' makes letter negative, so the test against lastLetter, at first -1,
    // rejects it along with repeated and misordered letters.
    if ((sign != ' ' && sign != '^') || letter <= lastLetter || letter >= varCount) {
      return std::nullopt;
    }
    lastLetter = letter;
    // A takes the highest of the varCount bits: with three variables, "^A& C" gives mask 101 and
    // row 001.
    const auto bit = static_cast<std::uint8_t>(1u << (varCount - 1 - letter));
    conjunction.Mask |= bit;
    if (sign == ' ') conjunction.Row |= bit;
    if (i + 2 == text.size()) return conjunction;
    if (text[i + 2] != '&') return std::nullopt;
  }
}

}  // namespace

std::optional<std::vector<Conjunction>> ReadAnswerText(std::string_view text,
                                                       std::uint8_t varCount) {
  if (varCount < 1 || varCount > 8) return std::nullopt;
  // The constants are compared first because their sentences would fail as conjunctions.
  if (text == ConstantOneAnswer) return std::vector<Conjunction>{Conjunction{}};
  if (text == ConstantZeroAnswer) return std::vector<Conjunction>{};
  std::vector<Conjunction> conjunctions;
  while (true) {
    const std::size_t end = text.find(AnswerSeparator);
    const std::optional<Conjunction> conjunction = ReadConjunction(text.substr(0, end), varCount);
    if (!conjunction) return std::nullopt;
    conjunctions.push_back(*conjunction);
    if (end == std::string_view::npos) return conjunctions;
    text.remove_prefix(end + AnswerSeparator.size());
  }
}

int AnswerLetterCount(std::string_view text, std::uint8_t varCount) {
  const auto conjunctions = ReadAnswerText(text, varCount);
  int letters = 0;
  if (conjunctions) {
    for (const Conjunction& conjunction : *conjunctions) letters += std::popcount(conjunction.Mask);
  }
  return letters;
}

}  // namespace mincard
