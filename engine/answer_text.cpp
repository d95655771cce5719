#include "engine/answer_text.h"

#include <array>
#include <bit>
#include <cstring>

namespace mincard {

namespace {

// A letter as written: its sign, itself and the '&' that joins it to the next, with a
// fourth character of no meaning, so that one store writes it.
struct LetterChars {
  char Chars[4];
};

constexpr auto kLetters = [] {
  std::array<std::array<LetterChars, 2>, 8> letters{};  // per letter from A, negated or plain
  for (int k = 0; k < 8; ++k) {
    letters[k][0] = {{'^', static_cast<char>('A' + k), '&', 0}};
    letters[k][1] = {{' ', static_cast<char>('A' + k), '&', 0}};
  }
  return letters;
}();

// Writes each letter of the conjunction as its sign, itself and '&', from A down, and
// gives the place of the last '&', which the caller writes over or cuts off: 3k - 1
// characters for k letters. Every variable is written and only those of the mask are
// kept, so that no branch depends on the letters, which vary from one conjunction to the
// next: it needs room for 4 characters past the letters kept.
char* WriteLetters(char* at, std::uint8_t mask, std::uint8_t row, std::uint8_t top) {
  char* const first = at;
  int letter = 0;
  for (unsigned bit = top; bit != 0; bit >>= 1, ++letter) {
    std::memcpy(at, kLetters[letter][(row & bit) != 0].Chars, sizeof(LetterChars));
    at += (mask & bit) ? 3 : 0;
  }
  return at == first ? at : at - 1;
}

}  // namespace

void AppendConjunctionText(std::string& out, std::uint8_t mask, std::uint8_t row,
                           std::uint8_t top) {
  const Conjunction conjunction{row, mask};
  AppendAnswerDisplay(out, {&conjunction, 1}, top);
}

std::string ConjunctionText(std::uint8_t mask, std::uint8_t row, std::uint8_t top) {
  std::string text;
  AppendConjunctionText(text, mask, row, top);
  return text;
}

// The text is written into room for every variable of every conjunction, which is then
// cut back to the text.
void AppendAnswerDisplay(std::string& out, std::span<const Conjunction> conjunctions,
                         std::uint8_t top) {
  const std::size_t variables = static_cast<std::size_t>(std::bit_width(top));
  const std::size_t room = conjunctions.size() * (3 * variables + AnswerSeparator.size());
  const std::size_t start = out.size();
  out.resize(start + room);
  char* const first = out.data() + start;
  char* at = first;
  for (std::size_t i = 0; i < conjunctions.size(); ++i) {
    if (i > 0) {
      AnswerSeparator.copy(at, AnswerSeparator.size());
      at += AnswerSeparator.size();
    }
    at = WriteLetters(at, conjunctions[i].Mask, conjunctions[i].Row, top);
  }
  out.resize(start + static_cast<std::size_t>(at - first));
}

void AppendAnswerText(std::string& out, const Answer& answer) {
  switch (answer.Kind) {
    case AnswerKind::ConstantOne:
      out += ConstantOneAnswer;
      return;
    case AnswerKind::ConstantZero:
      out += ConstantZeroAnswer;
      return;
    case AnswerKind::Disjunction:
      AppendAnswerDisplay(out, answer.Conjunctions, TopBitOf(answer));
      return;
  }
}

std::string AnswerText(const Answer& answer) {
  std::string text;
  AppendAnswerText(text, answer);
  return text;
}

}  // namespace mincard
