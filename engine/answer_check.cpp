#include "engine/answer_check.h"

#include <algorithm>
#include <bit>

#include "engine/normal_form.h"

namespace mincard {

namespace {

// The answer's terms in a fixed order, to compare with another's: a term written twice
// stays twice, as it counts twice in the cost.
std::vector<Conjunction> TermSet(const Answer& answer) {
  std::vector<Conjunction> terms = answer.Conjunctions;
  const auto before = [](const Conjunction& a, const Conjunction& b) {
    return a.Mask != b.Mask ? a.Mask < b.Mask : a.Row < b.Row;
  };
  std::sort(terms.begin(), terms.end(), before);
  return terms;
}

bool SameForm(const Answer& a, const Answer& b) {
  return a.Kind == b.Kind && TermSet(a) == TermSet(b);
}

bool Covers(const Conjunction& term, unsigned row) {
  return (row & term.Mask) == term.Row;
}

// The answer's value on a row: a DNF is 1 on the rows of its conjunctions, a CNF 0 on
// the rows of its clauses (the rows of the conjunctions of not-f they are held as).
bool ValueOnRow(const Answer& answer, unsigned row) {
  if (answer.Kind != AnswerKind::Disjunction) return answer.Kind == AnswerKind::ConstantOne;
  bool onTerm = false;
  for (const Conjunction& c : answer.Conjunctions) onTerm = onTerm || Covers(c, row);
  return onTerm == (answer.Form == NormalForm::Dnf);
}

// No zero row of the minimized function g lies on the term.
bool IsImplicant(const BooleanFunction& g, const Conjunction& term) {
  for (int row = 0; row < g.RowCount(); ++row) {
    if (Covers(term, static_cast<unsigned>(row)) && !g.IsDontCare(row) && !g.IsOne(row)) {
      return false;
    }
  }
  return true;
}

// The term holds a one row of g.
bool CoversAOne(const BooleanFunction& g, const Conjunction& term) {
  for (int row = 0; row < g.RowCount(); ++row) {
    if (g.IsOne(row) && Covers(term, static_cast<unsigned>(row))) return true;
  }
  return false;
}

// Every one row of g on the term lies on another term as well.
bool IsCoveredByOthers(const BooleanFunction& g, const Answer& answer, std::size_t term) {
  for (int row = 0; row < g.RowCount(); ++row) {
    const auto r = static_cast<unsigned>(row);
    if (!g.IsOne(row) || !Covers(answer.Conjunctions[term], r)) continue;
    bool elsewhere = false;
    for (std::size_t k = 0; k < answer.Conjunctions.size() && !elsewhere; ++k) {
      elsewhere = k != term && Covers(answer.Conjunctions[k], r);
    }
    if (!elsewhere) return false;
  }
  return true;
}

void FindSpareParts(const BooleanFunction& function, const Answer& answer, AnswerVerdict& verdict) {
  const BooleanFunction g = MinimizedFunction(function, answer.Form);
  for (std::size_t t = 0; t < answer.Conjunctions.size(); ++t) {
    const Conjunction& term = answer.Conjunctions[t];
    std::uint8_t letters = 0;
    for (unsigned bits = term.Mask; bits != 0; bits &= bits - 1) {
      const auto bit = static_cast<std::uint8_t>(bits & -bits);
      const Conjunction shorter{static_cast<std::uint8_t>(term.Row & ~bit),
                                static_cast<std::uint8_t>(term.Mask & ~bit)};
      if (IsImplicant(g, shorter)) letters |= bit;
    }
    if (letters != 0) verdict.ShorterTerms.push_back({t, letters});
    if (!CoversAOne(g, term)) {
      verdict.DontCareTerms.push_back(t);
    } else if (IsCoveredByOthers(g, answer, t)) {
      verdict.RedundantTerms.push_back(t);
    }
  }
}

}  // namespace

int AnswerCost(const Answer& answer) {
  return 3 * LetterCount(answer) + 2 * static_cast<int>(answer.Conjunctions.size());
}

std::vector<DifferingRow> DifferingRowsOf(const BooleanFunction& function, const Answer& answer) {
  std::vector<DifferingRow> rows;
  for (int row = 0; row < function.RowCount(); ++row) {
    if (function.IsDontCare(row)) continue;
    if (ValueOnRow(answer, static_cast<unsigned>(row)) != function.IsOne(row)) {
      rows.push_back({row, function.IsOne(row)});
    }
  }
  return rows;
}

AnswerVerdict CheckAnswer(const BooleanFunction& function, const Answer& answer,
                          std::span<const Answer> shortest) {
  AnswerVerdict verdict;
  verdict.DifferingRows = DifferingRowsOf(function, answer);
  if (!verdict.DifferingRows.empty()) return verdict;
  const auto same = [&answer](const Answer& a) { return SameForm(a, answer); };
  if (const auto it = std::find_if(shortest.begin(), shortest.end(), same); it != shortest.end()) {
    verdict.Kind = VerdictKind::Shortest;
    verdict.Place = static_cast<std::size_t>(it - shortest.begin()) + 1;
    return verdict;
  }
  verdict.Kind = VerdictKind::Longer;
  verdict.Cost = AnswerCost(answer);
  verdict.LeastCost = AnswerCost(shortest.front());
  if (answer.Kind == AnswerKind::Disjunction) FindSpareParts(function, answer, verdict);
  return verdict;
}

}  // namespace mincard
