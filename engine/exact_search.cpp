#include "engine/exact_search.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/answer_composer.h"
#include "engine/answer_order.h"
#include "engine/answer_text.h"
#include "engine/candidate_table.h"
#include "engine/cover_search.h"
#include "engine/deadline.h"
#include "engine/few_combinations.h"

namespace mincard {

namespace {

// The choice rows as a covering problem: a row for each choice row, a candidate for
// each distinct conjunction, costing what it adds to the answer text.
template <int Words>
void MakeProblem(const CandidateTable& table, CoverProblem<Words>& problem) {
  problem.Rows = table.RowCount();
  problem.Cost.clear();
  for (int number = 0; number < table.ConjunctionCount(); ++number) {
    problem.Cost.push_back(ConjunctionCost(table.LetterCount(number)));
  }
  problem.Covers.assign(table.ConjunctionCount(), BitSet<Words>{});
  // The outer vector only grows, which keeps the inner lists' memory. After a larger card it holds
  // stale lists past the end, so Rows and not its size tells how many are valid.
  if (problem.Candidates.size() < static_cast<std::size_t>(table.RowCount())) {
    problem.Candidates.resize(table.RowCount());
  }
  for (int q = 0; q < table.RowCount(); ++q) {
    problem.Candidates[q].clear();
    for (int d = 0; d < table.CandidateCount(q); ++d) {
      problem.Candidates[q].push_back(table.NumberOf(q, d));
      problem.Covers[table.NumberOf(q, d)].Set(q);
    }
  }
}

// The search's memory for choice rows that take the given words of a row set.
template <int Words>
struct SearchMemory {
  CoverProblem<Words> Problem;
  CoverSearch<Words> Search;
};

// Lists the covers as they were found, without the ordering that a stopped search has no
// time for; each answer's members in the order of their numbers, the card's order.
void KeepUnordered(CoverStore& covers, AnswerList& list) {
  for (std::size_t i = 0; i < covers.Count(); ++i) {
    auto cover = covers.Cover(i);
    std::sort(cover.begin(), cover.end());
  }
  std::vector<std::uint32_t> order;
  list.TakeAnswers(covers, order);
}

}  // namespace

struct ExactSearch::Memory {
  CandidateTable Table;
  // Filled by ListAnswersWithoutChoice before Search runs, which hands it to the list.
  std::vector<Conjunction> Unique;
  CoverResult Covers;
  CoverOrder Order;
  SearchMemory<1> One;
  SearchMemory<2> Two;
  SearchMemory<4> Four;

  template <int Words>
  void Search(const Card& card, const SearchLimits& limits, SearchMemory<Words>& memory,
              AnswerOutcome& outcome);
};

template <int Words>
void ExactSearch::Memory::Search(const Card& card, const SearchLimits& limits,
                                 SearchMemory<Words>& memory, AnswerOutcome& outcome) {
  Table.Read(card);
  int uniqueCost = 0;  // the same in every answer
  for (int k = 0; k < card.UniqueRowCount; ++k) {
    const int column = card.RowPick[card.UniqueRows[k]];
    uniqueCost += ConjunctionCost(std::popcount(card.ColumnOrder[column].Mask));
  }
  const std::size_t maxAnswers = std::min(limits.MaxAnswers, kMaxListedAnswers);
  outcome.List.Reset(card.VarCount, Unique, Table.Conjunctions());
  if (ListFewCombinations(Table, uniqueCost, maxAnswers, outcome.List, outcome.Progress)) return;
  MakeProblem<Words>(Table, memory.Problem);
  SearchControl* control = limits.Control;
  const Deadline deadline(limits.Seconds, control);
  memory.Search.Run(memory.Problem, {&deadline, maxAnswers, limits.KeepFound, control}, Covers);

  const int bestLength = Covers.Found == 0 ? 0 : uniqueCost + Covers.Cost - 3;
  outcome.Progress = {Covers.Nodes, bestLength, Covers.Found};
  outcome.TimedOut = Covers.Stop == SearchStop::TimeLimit;
  outcome.TooManyAnswers = Covers.Stop == SearchStop::CoverLimit;
  outcome.Cancelled = Covers.Stop == SearchStop::Cancelled;
  outcome.LeastLengthKnown = Covers.CostKnown;
  // The covers are put in order when they are every one, or as many as may be kept.
  if (Covers.Stop == SearchStop::None ||
      (Covers.Stop == SearchStop::CoverLimit && limits.KeepFound)) {
    if (Order.List(Table, Covers.Covers, deadline, outcome.List)) return;
    if (!outcome.TooManyAnswers) outcome.TimedOut = !deadline.Cancelled();
    outcome.Cancelled = deadline.Cancelled();
  }
  if (limits.KeepFound) {
    KeepUnordered(Covers.Covers, outcome.List);
  } else {
    outcome.List.Clear();
  }
}

ExactSearch::ExactSearch() : memory_(std::make_unique<Memory>()) {}

// The moves and the destructor are defined here because unique_ptr needs the complete Memory to
// delete it. A moved-from object holds no memory and must be assigned to before it lists answers.
ExactSearch::ExactSearch(ExactSearch&&) noexcept = default;
ExactSearch& ExactSearch::operator=(ExactSearch&&) noexcept = default;
ExactSearch::~ExactSearch() = default;

void ExactSearch::ListAnswers(const Card& card, const SearchLimits& limits,
                              AnswerOutcome& outcome) {
  outcome.Reset();
  Memory& memory = *memory_;
  if (ListAnswersWithoutChoice(card, outcome.List, memory.Unique)) return;
  // One bit for each choice row: 64 rows fit one word, 65 take two, and 129 take four.
  if (card.ChoiceRowCount <= 64) {
    memory.Search(card, limits, memory.One, outcome);
  } else if (card.ChoiceRowCount <= 128) {
    memory.Search(card, limits, memory.Two, outcome);
  } else {
    memory.Search(card, limits, memory.Four, outcome);
  }
}

}  // namespace mincard
