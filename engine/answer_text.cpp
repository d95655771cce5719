#include "engine/answer_text.h"

#include <array>
#include <bit>
#include <cstring>

namespace mincard {

namespace {

// The letters of four neighbouring variables, A to D or E to H, as written: each letter
// of the mask as its sign, itself and the '&' that joins it to the next, Size characters
// in all. One copy of 16 bytes writes them.
struct QuarterText {
  char Chars[15];
  std::uint8_t Size;
};
static_assert(sizeof(QuarterText) == 16);

// Per half of the variables, per mask (high four bits) and row (low four bits).
constexpr auto kHalfTexts = [] {
  std::array<std::array<QuarterText, 256>, 2> halves{};
  for (int half = 0; half < 2; ++half) {
    for (unsigned mask = 0; mask < 16; ++mask) {
      for (unsigned row = 0; row < 16; ++row) {
        QuarterText& text = halves[half][mask << 4 | row];
        for (int k = 0; k < 4; ++k) {
          const unsigned bit = 8u >> k;
          if ((mask & bit) == 0) continue;
          text.Chars[text.Size] = (row & bit) ? ' ' : '^';
          text.Chars[text.Size + 1] = static_cast<char>('A' + 4 * half + k);
          text.Chars[text.Size + 2] = '&';
          text.Size = static_cast<std::uint8_t>(text.Size + 3);
        }
      }
    }
  }
  return halves;
}();

// Writes the conjunction's letters and gives the place of the last '&', which the
// caller writes over or cuts off: 3k - 1 characters for k letters. The mask and the row
// are shifted so that A is the top bit of a byte; each half of that byte is copied whole
// from its table, so that no branch depends on the letters, which vary from one
// conjunction to the next. It needs room for 16 characters past the letters.
char* WriteLetters(char* at, std::uint8_t mask, std::uint8_t row, int shift) {
  const unsigned m = (unsigned{mask} << shift) & 0xFF;
  const unsigned r = (unsigned{row} << shift) & 0xFF;
  const QuarterText& high = kHalfTexts[0][(m >> 4) << 4 | r >> 4];
  const QuarterText& low = kHalfTexts[1][(m & 15) << 4 | (r & 15)];
  std::memcpy(at, &high, sizeof high);
  at += high.Size;
  std::memcpy(at, &low, sizeof low);
  at += low.Size;
  return high.Size + low.Size == 0 ? at : at - 1;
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

void AppendClauseText(std::string& out, std::uint8_t mask, std::uint8_t row, std::uint8_t top) {
  out += '(';
  char letter = 'A';
  bool first = true;
  for (unsigned bit = top; bit != 0; bit >>= 1, ++letter) {
    if ((mask & bit) == 0) continue;
    if (!first) out += kAnswerSeparator;
    out += (row & bit) ? '^' : ' ';
    out += letter;
    first = false;
  }
  out += ')';
}

std::string TermText(NormalForm form, std::uint8_t mask, std::uint8_t row, std::uint8_t top) {
  if (form == NormalForm::Dnf) return ConjunctionText(mask, row, top);
  std::string text;
  AppendClauseText(text, mask, row, top);
  return text;
}

// The text is written into room for every variable of every conjunction, which is then
// cut back to the text.
void AppendAnswerDisplay(std::string& out, std::span<const Conjunction> conjunctions,
                         std::uint8_t top) {
  const int variables = std::bit_width(top);
  const std::size_t room =
      conjunctions.size() * (3 * static_cast<std::size_t>(variables) + kAnswerSeparator.size()) +
      sizeof(QuarterText);
  const std::size_t start = out.size();
  out.resize(start + room);
  char* const first = out.data() + start;
  char* at = first;
  for (std::size_t i = 0; i < conjunctions.size(); ++i) {
    if (i > 0) {
      kAnswerSeparator.copy(at, kAnswerSeparator.size());
      at += kAnswerSeparator.size();
    }
    // No variables: no letters.
    const std::uint8_t mask = variables == 0 ? 0 : conjunctions[i].Mask;
    at = WriteLetters(at, mask, conjunctions[i].Row, 8 - variables);
  }
  out.resize(start + static_cast<std::size_t>(at - first));
}

void AppendAnswerText(std::string& out, const Answer& answer) {
  switch (answer.Kind) {
    case AnswerKind::ConstantOne:
      out += kConstantOneAnswer;
      return;
    case AnswerKind::ConstantZero:
      out += kConstantZeroAnswer;
      return;
    case AnswerKind::Disjunction:
      if (answer.Form == NormalForm::Dnf) {
        AppendAnswerDisplay(out, answer.Conjunctions, TopBitOf(answer));
        return;
      }
      for (std::size_t i = 0; i < answer.Conjunctions.size(); ++i) {
        if (i > 0) out += kClauseSeparator;
        AppendClauseText(out, answer.Conjunctions[i].Mask, answer.Conjunctions[i].Row,
                         TopBitOf(answer));
      }
      return;
  }
}

std::string AnswerText(const Answer& answer) {
  std::string text;
  AppendAnswerText(text, answer);
  return text;
}

}  // namespace mincard
