#include "engine/answer_text.h"

#include <array>
#include <bit>
#include <cstring>

namespace mincard {

namespace {

// The letters of four neighbouring variables, A to D or E to H, as written: each letter
// of the mask as its sign, itself and the joiner to the next, Size characters in all.
// One copy of Bytes bytes writes them.
template <std::size_t Bytes>
struct QuarterText {
  char Chars[Bytes - 1];
  std::uint8_t Size;
};

template <std::size_t Bytes>
using HalfTexts = std::array<std::array<QuarterText<Bytes>, 256>, 2>;

// Per half of the variables, per mask (high four bits) and row (low four bits): a letter
// signed by whether the row has its bit, and joined by the joiner.
template <std::size_t Bytes>
constexpr HalfTexts<Bytes> MakeHalfTexts(char signWithBit, char signWithoutBit,
                                         std::string_view joiner) {
  HalfTexts<Bytes> halves{};
  for (int half = 0; half < 2; ++half) {
    for (unsigned mask = 0; mask < 16; ++mask) {
      for (unsigned row = 0; row < 16; ++row) {
        QuarterText<Bytes>& text = halves[half][mask << 4 | row];
        for (int k = 0; k < 4; ++k) {
          const unsigned bit = 8u >> k;
          if ((mask & bit) == 0) continue;
          char* at = text.Chars + text.Size;
          *at++ = (row & bit) ? signWithBit : signWithoutBit;
          *at++ = static_cast<char>('A' + 4 * half + k);
          for (char c : joiner) *at++ = c;
          text.Size = static_cast<std::uint8_t>(at - text.Chars);
        }
      }
    }
  }
  return halves;
}

// A conjunction's letters: plain where the row has the bit, joined by '&'.
constexpr auto kConjunctionHalves = MakeHalfTexts<16>(' ', '^', "&");
// A clause's letters, those of its conjunction inverted, joined by the answer separator.
constexpr auto kClauseHalves = MakeHalfTexts<32>('^', ' ', kAnswerSeparator);
static_assert(sizeof(kConjunctionHalves[0][0]) == 16 && sizeof(kClauseHalves[0][0]) == 32);

// Writes the letters and gives the place of the last joiner, which the caller writes
// over or cuts off. The mask and the row are shifted so that A is the top bit of a byte;
// each half of that byte is copied whole from its table, so that no branch depends on
// the letters, which vary from one conjunction to the next. It needs room for Bytes
// characters past the letters.
template <std::size_t Bytes>
char* WriteLetters(const HalfTexts<Bytes>& halves, std::size_t joinerSize, char* at,
                   std::uint8_t mask, std::uint8_t row, int shift) {
  const unsigned m = (unsigned{mask} << shift) & 0xFF;
  const unsigned r = (unsigned{row} << shift) & 0xFF;
  const QuarterText<Bytes>& high = halves[0][(m >> 4) << 4 | r >> 4];
  const QuarterText<Bytes>& low = halves[1][(m & 15) << 4 | (r & 15)];
  std::memcpy(at, &high, sizeof high);
  at += high.Size;
  std::memcpy(at, &low, sizeof low);
  at += low.Size;
  return high.Size + low.Size == 0 ? at : at - joinerSize;
}

// The clauses in parentheses joined by '&', written as AppendAnswerDisplay writes
// conjunctions: into room for every variable of every clause, then cut back.
void AppendClausesText(std::string& out, std::span<const Conjunction> clauses, std::uint8_t top) {
  const int variables = std::bit_width(top);
  const std::size_t room =
      clauses.size() * (5 * static_cast<std::size_t>(variables) + 2) + sizeof(kClauseHalves[0][0]);
  const std::size_t start = out.size();
  out.resize(start + room);
  char* const first = out.data() + start;
  char* at = first;
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    if (i > 0) *at++ = kClauseSeparator;
    *at++ = '(';
    const std::uint8_t mask = variables == 0 ? 0 : clauses[i].Mask;
    at = WriteLetters(kClauseHalves, kAnswerSeparator.size(), at, mask, clauses[i].Row,
                      8 - variables);
    *at++ = ')';
  }
  out.resize(start + static_cast<std::size_t>(at - first));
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
  const Conjunction clause{row, mask};
  AppendClausesText(out, {&clause, 1}, top);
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
      sizeof(kConjunctionHalves[0][0]);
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
    at = WriteLetters(kConjunctionHalves, 1, at, mask, conjunctions[i].Row, 8 - variables);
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
      AppendClausesText(out, answer.Conjunctions, TopBitOf(answer));
      return;
  }
}

std::string AnswerText(const Answer& answer) {
  std::string text;
  AppendAnswerText(text, answer);
  return text;
}

std::string AnswerText(const Answer& answer, Language language) {
  switch (answer.Kind) {
    case AnswerKind::ConstantOne:
      return Message(kConstantOneSentence).In(language);
    case AnswerKind::ConstantZero:
      return Message(kConstantZeroSentence).In(language);
    case AnswerKind::Disjunction:
      break;
  }
  return AnswerText(answer);
}

}  // namespace mincard
