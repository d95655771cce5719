#include "engine/exact_search.h"

#include <algorithm>
#include <bit>

#include "engine/answer_composer.h"
#include "engine/answer_order.h"
#include "engine/candidate_table.h"
#include "engine/cover_search.h"
#include "engine/deadline.h"
#include "engine/masks.h"

namespace mincard {

namespace {

// The choice rows as a covering problem: a row for each choice row, a candidate for
// each distinct conjunction, costing what it adds to the answer text.
template <int Words>
CoverProblem<Words> MakeProblem(const CandidateTable& table) {
  CoverProblem<Words> problem;
  problem.Rows = table.RowCount();
  problem.Covers.resize(table.ConjunctionCount());
  for (int number = 0; number < table.ConjunctionCount(); ++number) {
    problem.Cost.push_back(ConjunctionCost(table.LetterCount(number)));
  }
  problem.Candidates.resize(table.RowCount());
  for (int q = 0; q < table.RowCount(); ++q) {
    for (int d = 0; d < table.CandidateCount(q); ++d) {
      problem.Candidates[q].push_back(table.NumberOf(q, d));
      problem.Covers[table.NumberOf(q, d)].Set(q);
    }
  }
  return problem;
}

template <int Words>
void Search(const Card& card, const SearchLimits& limits, AnswerOutcome& outcome) {
  const CandidateTable table(card);
  const CoverProblem<Words> problem = MakeProblem<Words>(table);
  const Deadline deadline(limits.Seconds);
  CoverResult result = CoverSearch<Words>(problem, deadline.At(), deadline.Limited(),
                                          std::min(limits.MaxAnswers, MaxListedAnswers))
                           .Run();

  int uniqueCost = 0;  // the same in every answer
  for (const Conjunction& unique : UniqueConjunctions(card)) {
    uniqueCost += ConjunctionCost(std::popcount(unique.Mask));
  }
  const int bestLength = result.Found == 0 ? 0 : uniqueCost + result.Cost - 3;
  outcome.Progress = {result.Nodes, bestLength, result.Found};
  outcome.TimedOut = result.Stop == SearchStop::TimeLimit;
  outcome.TooManyAnswers = result.Stop == SearchStop::CoverLimit;
  if (result.Stop != SearchStop::None) return;
  if (!ListCoversInOrder(card, table, std::move(result), deadline, outcome.List)) {
    outcome.TimedOut = true;
    outcome.List = {};
  }
}

}  // namespace

AnswerOutcome ListAnswersExact(const Card& card, const SearchLimits& limits) {
  AnswerOutcome outcome;
  if (ListAnswersWithoutChoice(card, outcome.List)) return outcome;
  if (card.ChoiceRowCount <= 64) {
    Search<1>(card, limits, outcome);
  } else if (card.ChoiceRowCount <= 128) {
    Search<2>(card, limits, outcome);
  } else {
    Search<4>(card, limits, outcome);
  }
  return outcome;
}

}  // namespace mincard
