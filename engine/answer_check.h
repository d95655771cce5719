// The verdict on a student's answer: one of the program's shortest forms, the function
// but longer, or another function. A DNF and a CNF are judged alike, as the DNF of the
// function the method minimizes for the form (a CNF's clauses are held as the
// conjunctions of not-f).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/answer.h"
#include "engine/boolean_function.h"

namespace mincard {

// 3 per letter and 2 per conjunction or clause; 0 for a constant. Two forms compare as
// the lengths of their texts do.
int AnswerCost(const Answer& answer);

enum class VerdictKind : std::uint8_t {
  Shortest,  // one of the program's shortest forms
  Longer,    // the function on every row where it is defined, at a higher cost
  Differs,   // another function on some row where the function is defined
};

// A term of the answer that is still an implicant of the function (for a CNF: a clause
// still true on every one row) with any one of these letters left out.
struct ShorterTerm {
  std::size_t Term = 0;      // its place in the answer, from 0
  std::uint8_t Letters = 0;  // the bits of those letters, as in a Conjunction's mask
};

struct DifferingRow {
  int Row = 0;
  bool FunctionValue = false;  // the answer's value is the other
};

struct AnswerVerdict {
  VerdictKind Kind = VerdictKind::Differs;
  std::size_t Place = 0;  // Shortest: its place in the list of shortest forms, from 1
  int Cost = 0;           // Longer: the answer's cost and the least cost
  int LeastCost = 0;
  std::vector<ShorterTerm> ShorterTerms;    // Longer: the terms that can lose a letter
  std::vector<std::size_t> RedundantTerms;  // Longer: the terms covered by the others
  // Longer: the terms on no row where the function is 1 (for a CNF: 0), on don't-care
  // rows alone; they are not among RedundantTerms.
  std::vector<std::size_t> DontCareTerms;
  std::vector<DifferingRow> DifferingRows;  // Differs: ascending; no don't-care row
};

// The rows where the function is defined and the answer has the other value, ascending:
// whether the answer is another function needs no shortest form.
std::vector<DifferingRow> DifferingRowsOf(const BooleanFunction& function, const Answer& answer);

// Judges the answer, of the function's variables, against the program's shortest forms
// of its form (not empty). Terms and their letters count as sets: order does not matter.
AnswerVerdict CheckAnswer(const BooleanFunction& function, const Answer& answer,
                          std::span<const Answer> shortest);

}  // namespace mincard
