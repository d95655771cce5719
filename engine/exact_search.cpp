#include "engine/exact_search.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <span>
#include <string>
#include <string_view>

#include "engine/answer_composer.h"
#include "engine/candidate_table.h"
#include "engine/cover_search.h"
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

// The smallest combination that picks exactly the cover: each choice row picks its
// first candidate in it. Its digits are written from the last choice row, the most
// significant, down to the first, so that the byte strings sort as the indices do.
void AppendSmallestCombination(const CandidateTable& table, std::span<const std::uint16_t> cover,
                               std::vector<std::uint8_t>& inCover, std::string& out) {
  for (int c : cover) inCover[c] = 1;
  for (int q = table.RowCount() - 1; q >= 0; --q) {
    int d = 0;
    while (!inCover[table.NumberOf(q, d)]) ++d;
    out += static_cast<char>(d);
  }
  for (int c : cover) inCover[c] = 0;
}

template <int Words>
void Search(const Card& card, const SearchLimits& limits, AnswerOutcome& outcome) {
  const CandidateTable table(card);
  const CoverProblem<Words> problem = MakeProblem<Words>(table);
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(limits.Seconds));
  const CoverResult result =
      CoverSearch<Words>(problem, deadline, limits.Seconds > 0, limits.MaxAnswers).Run();

  int uniqueCost = 0;  // the same in every answer
  for (const Conjunction& unique : UniqueConjunctions(card)) {
    uniqueCost += ConjunctionCost(std::popcount(unique.Mask));
  }
  const int bestLength = result.Found == 0 ? 0 : uniqueCost + result.Cost - 3;
  outcome.Progress = {result.Nodes, bestLength, result.Found};
  outcome.TimedOut = result.Stop == SearchStop::TimeLimit;
  outcome.TooManyAnswers = result.Stop == SearchStop::CoverLimit;
  if (result.Stop != SearchStop::None) return;
  // Lists the covers in the order of their smallest combinations.
  const std::size_t rows = static_cast<std::size_t>(table.RowCount());
  std::vector<std::uint8_t> inCover(problem.Cost.size(), 0);
  std::string combinations;
  combinations.reserve(result.CoverCount() * rows);
  for (std::size_t i = 0; i < result.CoverCount(); ++i) {
    const std::span<const std::uint16_t> cover(result.Members.data() + result.Starts[i],
                                               result.Starts[i + 1] - result.Starts[i]);
    AppendSmallestCombination(table, cover, inCover, combinations);
  }
  const auto combination = [&](std::size_t i) {
    return std::string_view(combinations).substr(i * rows, rows);
  };
  std::vector<std::size_t> order(result.CoverCount());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return combination(a) < combination(b); });

  AnswerComposer composer(card, table);
  ComposedAnswer composed;
  std::vector<std::uint8_t> digits(rows);
  for (std::size_t i : order) {
    const std::string_view reversed = combination(i);
    std::copy(reversed.rbegin(), reversed.rend(), digits.begin());
    composer.Compose(digits, composed);
    outcome.List.AddNewAnswer(composed.Display, composed.Key);  // each cover once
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
