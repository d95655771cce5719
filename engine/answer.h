// An answer of step 10 as a value: the conjunctions of a shortest disjunctive form, or
// the clauses of a shortest conjunctive one, in the order of its text, or one of the two
// constant functions. Every form of an answer that the program shows (its text, LaTeX,
// its length in letters, its frames on the card) is written from this.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/normal_form.h"

namespace mincard {

// The variables of the mask's bits, A for the top bit of the answer's variables: plain
// where Row has the bit, negated where not. Row holds 0 outside the mask. In a CNF it
// stands for the clause of the same letters inverted, which is 0 on exactly its rows, as
// the conjunction is 1 on them: the conjunction of not-f that the card shows in its cell.
struct Conjunction {
  std::uint8_t Row = 0;
  std::uint8_t Mask = 0;
  bool operator==(const Conjunction&) const = default;
};

enum class AnswerKind : std::uint8_t {
  Disjunction,   // its conjunctions joined by "or", or in a CNF its clauses by "and"
  ConstantOne,   // F = 1, the function is 1 on every row
  ConstantZero,  // F = 0
};

struct Answer {
  AnswerKind Kind = AnswerKind::Disjunction;
  std::uint8_t VarCount = 0;              // 1 to 8: the letters A and on
  std::vector<Conjunction> Conjunctions;  // in the order of the text; none for a constant
  NormalForm Form = NormalForm::Dnf;
  bool operator==(const Answer&) const = default;
};

// The bit of the answer's variable A.
constexpr std::uint8_t TopBitOf(const Answer& answer) {
  return answer.VarCount == 0 ? 0 : static_cast<std::uint8_t>(1u << (answer.VarCount - 1));
}

// The letters of all its conjunctions, each counted: 0 for a constant.
inline int LetterCount(const Answer& answer) {
  int letters = 0;
  for (const Conjunction& c : answer.Conjunctions) letters += std::popcount(c.Mask);
  return letters;
}

}  // namespace mincard
