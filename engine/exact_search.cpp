#include "engine/exact_search.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/cover_search.h"
#include "engine/masks.h"

namespace mincard {

namespace {

// The choice rows as a covering problem: candidate numbers in the order of each row's
// candidates, one number per distinct conjunction.
template <int Words>
CoverProblem<Words> MakeProblem(const Card& card) {
  struct Entry {
    std::uint16_t id;
    int row;
    int digit;
  };
  std::vector<Entry> entries;
  for (int q = 0; q < card.ChoiceRowCount; ++q) {
    const ChoiceRow& choice = card.ChoiceRows[q];
    for (int d = 0; d < choice.CandidateCount; ++d) {
      const std::uint8_t mask = card.ColumnOrder[choice.Candidates[d]].Mask;
      entries.push_back({ConjunctionId(mask, choice.Row), q, d});
    }
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.id, a.row) < std::tie(b.id, b.row);
  });
  CoverProblem<Words> problem;
  problem.Rows = card.ChoiceRowCount;
  problem.Candidates.resize(card.ChoiceRowCount);
  for (int q = 0; q < card.ChoiceRowCount; ++q) {
    problem.Candidates[q].resize(card.ChoiceRows[q].CandidateCount);
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == 0 || entries[i].id != entries[i - 1].id) {
      const auto mask = static_cast<std::uint8_t>(entries[i].id >> 8);
      problem.Cost.push_back(ConjunctionCost(CountLiterals(mask, card.TopBit)));
      problem.Covers.emplace_back();
    }
    const int number = static_cast<int>(problem.Cost.size()) - 1;
    problem.Covers[number].Set(entries[i].row);
    problem.Candidates[entries[i].row][entries[i].digit] = number;
  }
  return problem;
}

// The digits of the smallest combination that picks exactly the cover: each row's first
// candidate in it.
std::vector<std::uint8_t> SmallestDigits(const std::vector<std::vector<int>>& rowCandidates,
                                         std::span<const std::uint16_t> cover,
                                         std::vector<std::uint8_t>& inCover) {
  for (int c : cover) inCover[c] = 1;
  std::vector<std::uint8_t> digits(rowCandidates.size());
  for (std::size_t q = 0; q < rowCandidates.size(); ++q) {
    const std::vector<int>& candidates = rowCandidates[q];
    std::size_t d = 0;
    while (!inCover[candidates[d]]) ++d;
    digits[q] = static_cast<std::uint8_t>(d);
  }
  for (int c : cover) inCover[c] = 0;
  return digits;
}

// Combination indices compare from the last choice row, their most significant digit.
bool IndexLess(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

template <int Words>
void Search(const Card& card, const SearchLimits& limits, AnswerOutcome& outcome) {
  const CoverProblem<Words> problem = MakeProblem<Words>(card);
  const auto start = std::chrono::steady_clock::now();
  const auto deadline =
      start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(limits.Seconds));
  const CoverResult result =
      CoverSearch<Words>(problem, deadline, limits.Seconds > 0, limits.MaxAnswers).Run();

  int uniqueCost = 0;  // the same in every answer
  for (int k = 0; k < card.UniqueRowCount; ++k) {
    const std::uint8_t mask = card.ColumnOrder[card.RowPick[card.UniqueRows[k]]].Mask;
    uniqueCost += ConjunctionCost(CountLiterals(mask, card.TopBit));
  }
  const int bestLength = result.CoverCount() == 0 ? 0 : uniqueCost + result.Cost - 3;
  outcome.Progress = {result.Nodes, bestLength, result.CoverCount()};
  outcome.TimedOut = result.Stop == SearchStop::TimeLimit;
  outcome.TooManyAnswers = result.Stop == SearchStop::CoverLimit;
  if (result.Stop != SearchStop::None) return;
  std::vector<std::uint8_t> inCover(problem.Cost.size(), 0);
  std::vector<std::vector<std::uint8_t>> combinations;
  combinations.reserve(result.CoverCount());
  for (std::size_t i = 0; i < result.CoverCount(); ++i) {
    const std::span<const std::uint16_t> cover(result.Members.data() + result.Starts[i],
                                               result.Starts[i + 1] - result.Starts[i]);
    combinations.push_back(SmallestDigits(problem.Candidates, cover, inCover));
  }
  std::sort(combinations.begin(), combinations.end(), IndexLess);
  ComposedAnswer composed;
  for (const std::vector<std::uint8_t>& digits : combinations) {
    ComposeAnswerFromDigits(card, digits, composed);
    outcome.List.AddAnswer(composed.Display, composed.Key);
  }
}

}  // namespace

AnswerOutcome ListAnswersExact(const Card& card, const SearchLimits& limits) {
  AnswerOutcome outcome;
  if (ListAnswersWithoutChoice(card, outcome.List)) return outcome;
  outcome.Combinations = CombinationCount(card);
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
