// Finds every least-cost cover of a set of rows by weighted candidates: branch and
// bound, choosing the row with the fewest candidates left and trying each of them,
// with the ones tried before excluded, so that each cover is found exactly once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/answer_outcome.h"
#include "engine/bit_set.h"
#include "engine/cover_store.h"
#include "engine/deadline.h"
#include "engine/known_costs.h"

namespace mincard {

template <int Words>
struct CoverProblem {
  int Rows = 0;
  std::vector<int> Cost;                     // per candidate
  std::vector<BitSet<Words>> Covers;         // per candidate: the rows it stands on
  std::vector<std::vector<int>> Candidates;  // per row
};

// Why a search stopped before it had every least-cost cover.
enum class SearchStop { None, TimeLimit, CoverLimit, Cancelled };

// When a search stops: its deadline, the most covers kept; whether a search stopped
// early keeps the covers it has (filling the list up to the most kept when the covers
// are too many); where it tells how far it has got, if anywhere.
struct CoverLimits {
  const Deadline* Until = nullptr;
  std::size_t MaxCovers = 0;
  bool KeepFound = false;
  SearchControl* Control = nullptr;
};

struct CoverResult {
  // Every least-cost cover, as candidate numbers. A search stopped early holds the best
  // cover found before the least cost was known, or the least-cost covers found after.
  CoverStore Covers;
  int Cost = 0;  // the least cost; the best cost found, when the search stopped early
  bool CostKnown = false;
  // The covers of that cost found: those listed, or more when there were too many to
  // list.
  std::uint64_t Found = 0;
  std::uint64_t Nodes = 0;
  SearchStop Stop = SearchStop::None;
};

template <int Words>
class CoverSearch {
 public:
  // Finds every least-cost cover of the problem into result, in the memory of the last
  // search. The search stops once the deadline has passed; it keeps at most
  // limits.MaxCovers covers, and says so when the least cost has more.
  void Run(const CoverProblem<Words>& problem, const CoverLimits& limits, CoverResult& result) {
    p_ = &problem;
    deadline_ = limits.Until;
    maxCovers_ = limits.MaxCovers;
    keepFound_ = limits.KeepFound;
    control_ = limits.Control;
    result_ = &result;
    result.Covers.Clear();
    result.Cost = 0;
    result.CostKnown = false;
    result.Found = 0;
    result.Nodes = 0;
    result.Stop = SearchStop::None;
    const std::size_t candidates = problem.Cost.size();
    covers_.assign(candidates, Rows{});
    excluded_.assign(candidates, 0);
    residual_.assign(candidates, 0);
    stamp_.assign(candidates, 0);
    epoch_ = 0;
    parts_.clear();
    partCosts_.clear();
    chosen_.clear();
    listsUsed_ = 0;
    known_.Clear();
    ticks_ = 0;
    overflowed_ = false;
    overflowedAt_ = 0;
    NumberTheKeptRows();

    // First the least cost, then every cover of that cost.
    RecordGreedyCover();
    result.Found = 1;
    const int least = LeastCost(all_, result.Cost);
    if (result.Stop != SearchStop::None) return;
    result.Cost = least;
    result.CostKnown = true;
    result.Covers.Clear();
    sink_ = {&result.Covers, 0};
    List(all_, least);
    if (overflowed_ && result.Stop == SearchStop::None) Overflow(overflowedAt_);
    if (result.Stop != SearchStop::CoverLimit) result.Found = result.Covers.Count();
  }

 private:
  using Rows = BitSet<Words>;
  static constexpr int kNone = 1 << 30;
  // The candidates are distinct conjunctions of a card: at most 255.
  static constexpr int kCandidateWords = 4;

  // Where found covers go: their members past the first `base` chosen ones.
  struct Sink {
    CoverStore* Covers;
    std::size_t Base;
  };

  // The rows that the search covers, numbered anew in the order that the bound takes
  // them: every row whose candidates include all of another row's is dropped (a set of
  // candidates that covers the other row covers it too, so the covers stay exactly the
  // same), and the rows that share candidates with the fewest others come first (the
  // bound gives each row what its candidates have left, so rows that leave most to
  // others go first).
  void NumberTheKeptRows() {
    std::vector<BitSet<kCandidateWords>>& sets = rowCandidateSets_;
    sets.assign(static_cast<std::size_t>(p_->Rows), {});
    for (int r = 0; r < p_->Rows; ++r) {
      for (int c : p_->Candidates[r]) sets[r].Set(c);
    }
    const auto within = [&](int a, int b) {  // a's candidates are all b's
      return IsEmpty<kCandidateWords>(Without<kCandidateWords>(sets[a], sets[b]));
    };
    Rows kept;
    std::vector<int>& order = keptOrder_;
    order.clear();
    for (int r = 0; r < p_->Rows; ++r) {
      bool dominated = false;
      for (int s = 0; s < p_->Rows && !dominated; ++s) {
        // Of two rows with the same candidates the first is kept.
        dominated = s != r && within(s, r) && (s < r || !within(r, s));
      }
      if (!dominated) {
        kept.Set(r);
        order.push_back(r);
      }
    }
    std::vector<int>& shared = sharedCounts_;
    shared.assign(p_->Rows, 0);
    for (int r : order) {
      Rows neighbours;
      for (int c : p_->Candidates[r]) AddAll<Words>(neighbours, p_->Covers[c]);
      shared[r] = CountCommon<Words>(neighbours, kept);
    }
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return shared[a] != shared[b] ? shared[a] < shared[b] : a < b; });
    all_ = {};
    rowStart_.clear();
    rowCandidates_.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
      const int row = static_cast<int>(i);
      all_.Set(row);
      rowStart_.push_back(static_cast<std::uint32_t>(rowCandidates_.size()));
      for (int c : p_->Candidates[order[i]]) {
        rowCandidates_.push_back(static_cast<std::uint16_t>(c));
        covers_[c].Set(row);
      }
    }
    rowStart_.push_back(static_cast<std::uint32_t>(rowCandidates_.size()));
    neighbours_.assign(order.size(), Rows{});
    excludedOn_.assign(order.size(), 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
      for (int c : p_->Candidates[order[i]]) AddAll<Words>(neighbours_[i], covers_[c]);
    }
  }

  // A cover built greedily, the most rows for the cost first: the best cover until the
  // least cost is known.
  void RecordGreedyCover() {
    Rows uncovered = all_;
    int total = 0;
    while (!IsEmpty<Words>(uncovered)) {
      int best = -1, bestGain = 0;
      for (int c = 0; c < static_cast<int>(p_->Cost.size()); ++c) {
        const int gain = CountCommon<Words>(covers_[c], uncovered);
        if (gain > 0 && (best < 0 || p_->Cost[c] * bestGain < p_->Cost[best] * gain)) {
          best = c;
          bestGain = gain;
        }
      }
      total += p_->Cost[best];
      result_->Covers.Push(static_cast<std::uint16_t>(best));
      uncovered = Without<Words>(uncovered, covers_[best]);
    }
    result_->Cost = total;
    result_->Covers.EndCover();
  }

  // Counts a node of the search; false once the search must stop.
  bool Enter() {
    ++result_->Nodes;
    return Tick();
  }

  // Counts a step of the work, a node or a cover listed; false once the search must stop.
  bool Tick() {
    if (result_->Stop != SearchStop::None) return false;
    if ((++ticks_ & 1023) == 0) {
      if (control_ != nullptr) {
        control_->Nodes.store(result_->Nodes, std::memory_order_relaxed);
        control_->Found.store(result_->Covers.Count(), std::memory_order_relaxed);
      }
      if (deadline_->Passed()) {
        result_->Stop = deadline_->Cancelled() ? SearchStop::Cancelled : SearchStop::TimeLimit;
        return false;
      }
    }
    return true;
  }

  // A candidate tried already in a branch is left out below it.
  void Exclude(int c, bool excluded) {
    excluded_[c] = excluded;
    ForEach<Words>(covers_[c], [&](int r) { excludedOn_[r] += excluded ? 1 : -1; });
  }

  template <class F>
  void ForEachAvailable(int r, F f) const {
    for (std::uint32_t i = rowStart_[r]; i < rowStart_[r + 1]; ++i) {
      if (!excluded_[rowCandidates_[i]]) f(static_cast<int>(rowCandidates_[i]));
    }
  }

  // Splits the rows into the groups that no candidate left joins, pushed onto parts_;
  // returns how many. A cover of the rows is one cover of each group.
  int Split(const Rows& rows) {
    int count = 0;
    Rows rest = rows;
    while (!IsEmpty<Words>(rest)) {
      Rows part;
      Rows frontier;
      part.Set(Lowest<Words>(rest));
      frontier = part;
      while (!IsEmpty<Words>(frontier)) {
        Rows reach;
        ForEach<Words>(frontier, [&](int r) {
          if (excludedOn_[r] == 0) {
            AddAll<Words>(reach, neighbours_[r]);
          } else {
            ForEachAvailable(r, [&](int c) { AddAll<Words>(reach, covers_[c]); });
          }
        });
        KeepCommon<Words>(reach, rest);
        frontier = Without<Words>(reach, part);
        AddAll<Words>(part, frontier);
      }
      if (count == 0 && part == rows) return 1;
      parts_.push_back(part);
      partCosts_.push_back(0);
      ++count;
      rest = Without<Words>(rest, part);
    }
    return count;
  }

  // A lower bound on the cost of covering the rows: each row in turn takes what is left
  // of the cost of its cheapest candidate, and so no candidate's rows take more than its
  // cost. Zero when some row has no candidate left... kNone then.
  int LowerBound(const Rows& rows) {
    ++epoch_;
    int total = 0;
    ForEachWhile<Words>(rows, [&](int r) {
      int least = kNone;
      ForEachAvailable(r, [&](int c) { least = std::min(least, Residual(c)); });
      if (least == kNone) {
        total = kNone;
        return false;
      }
      if (least > 0) {
        total += least;
        ForEachAvailable(r, [&](int c) {
          residual_[c] = Residual(c) - least;
          stamp_[c] = epoch_;
        });
      }
      return true;
    });
    return total;
  }

  // What the bound being summed has left of the candidate's cost.
  int Residual(int c) const { return stamp_[c] == epoch_ ? residual_[c] : p_->Cost[c]; }

  // The available candidates of the row with the fewest (of those, the last, which
  // shares candidates with the most other rows), the most rows for the cost first, so
  // that good covers come early; returns how many.
  int BranchCandidates(const Rows& rows, int* order) const {
    int branchRow = -1, fewest = kNone;
    ForEachWhile<Words>(rows, [&](int r) {
      int available = 0;
      ForEachAvailable(r, [&](int) { ++available; });
      if (available <= fewest) {
        fewest = available;
        branchRow = r;
      }
      return fewest > 1;
    });
    int gain[256];
    int count = 0;
    ForEachAvailable(branchRow, [&](int c) {
      gain[count] = CountCommon<Words>(covers_[c], rows);
      order[count++] = c;
    });
    for (int i = 1; i < count; ++i) {
      for (int j = i; j > 0 && p_->Cost[order[j]] * gain[j - 1] < p_->Cost[order[j - 1]] * gain[j];
           --j) {
        std::swap(order[j], order[j - 1]);
        std::swap(gain[j], gain[j - 1]);
      }
    }
    return count;
  }

  // The least costs of the groups of rows parts_[first, first + parts) into partCosts_,
  // and their sum, when it is at most the limit; kNone otherwise. Each group's least cost
  // may exceed its bound by what the other groups' bounds leave of the limit.
  int LeastCostsOfParts(std::size_t first, int parts, int limit) {
    int bounds = 0;
    for (int i = 0; i < parts && bounds <= limit; ++i) {
      const int bound = LowerBound(parts_[first + i]);
      partCosts_[first + i] = bound;
      bounds = bound == kNone ? kNone : bounds + bound;
    }
    if (bounds > limit) return kNone;
    int total = 0;
    for (int i = 0; i < parts && total <= limit; ++i) {
      const Rows part = parts_[first + i];  // the stack grows below
      const int bound = partCosts_[first + i];
      bounds -= bound;
      const int least = RememberedLeastCost(part, limit - total - bounds, bound);
      partCosts_[first + i] = least;
      total = least == kNone ? kNone : total + least;
    }
    return total;
  }

  // The least cost of covering the rows, when it is at most the limit; kNone otherwise.
  int LeastCost(const Rows& rows, int limit) {
    if (!Enter()) return kNone;
    if (IsEmpty<Words>(rows)) return 0;
    const std::size_t first = parts_.size();
    const int parts = Split(rows);
    if (parts > 1) {
      const int total = LeastCostsOfParts(first, parts, limit);
      parts_.resize(first);
      partCosts_.resize(first);
      return total;
    }
    return LeastCostOfGroup(rows, limit, LowerBound(rows));
  }

  // LeastCost of rows that no split divides, with their bound.
  int LeastCostOfGroup(const Rows& rows, int limit, int bound) {
    if (bound > limit) return kNone;
    int order[256];
    const int count = BranchCandidates(rows, order);
    int best = kNone;
    int tried = 0;
    for (; tried < count && best > bound; ++tried) {
      const int c = order[tried];
      const int cap = std::min(limit, best - 1) - p_->Cost[c];
      if (cap >= 0) {
        const int rest = LeastCost(Without<Words>(rows, covers_[c]), cap);
        if (rest != kNone) best = p_->Cost[c] + rest;
      }
      Exclude(c, true);
    }
    for (int i = 0; i < tried; ++i) Exclude(order[i], false);
    return best;
  }

  // LeastCost of a group of rows, remembered with the candidates left to it: the same
  // group comes back in many branches.
  int RememberedLeastCost(const Rows& rows, int limit, int bound) {
    key_.assign(reinterpret_cast<const char*>(&rows), sizeof rows);
    const std::size_t start = key_.size();
    ForEach<Words>(rows, [&](int r) {
      ForEachAvailable(r, [&](int c) {
        const std::size_t byte = start + static_cast<std::size_t>(c >> 3);
        if (key_.size() <= byte) key_.resize(byte + 1, 0);
        key_[byte] = static_cast<char>(key_[byte] | (1 << (c & 7)));
      });
    });
    if (const KnownCosts::Known* known = known_.Find(key_)) {
      if (known->Exact) return known->Cost <= limit ? known->Cost : kNone;
      if (known->Cost > limit) return kNone;
    }
    const KnownCosts::KeptKey key = known_.KeepKey(key_);  // the search below writes key_ anew
    const int least = Enter() ? LeastCostOfGroup(rows, limit, bound) : kNone;
    if (result_->Stop != SearchStop::None) return kNone;
    known_.Put(
        key, least == kNone ? KnownCosts::Known{limit + 1, false} : KnownCosts::Known{least, true});
    return least;
  }

  // Every cover of the rows whose cost is the budget, which is their least cost or less.
  void List(const Rows& rows, int budget) {
    if (!Enter() || SinkFull()) return;
    if (IsEmpty<Words>(rows)) {
      if (budget == 0) Record();
      return;
    }
    const std::size_t first = parts_.size();
    const int parts = Split(rows);
    if (parts > 1) {
      ListParts(first, parts, budget);
      parts_.resize(first);
      partCosts_.resize(first);
      return;
    }
    if (LowerBound(rows) <= budget) ListGroup(rows, budget);
  }

  // List of rows that no split divides.
  void ListGroup(const Rows& rows, int budget) {
    int order[256];
    const int count = BranchCandidates(rows, order);
    for (int i = 0; i < count; ++i) {
      const int c = order[i];
      if (p_->Cost[c] <= budget) {
        chosen_.push_back(static_cast<std::uint16_t>(c));
        List(Without<Words>(rows, covers_[c]), budget - p_->Cost[c]);
        chosen_.pop_back();
      }
      Exclude(c, true);
    }
    for (int i = 0; i < count; ++i) Exclude(order[i], false);
  }

  // The covers of rows split into groups: every choice of one least-cost cover of each
  // group, when the least costs make up the budget.
  void ListParts(std::size_t first, int parts, int budget) {
    if (LeastCostsOfParts(first, parts, budget) != budget) return;
    // The groups' lists come from a stack whose buffers stay for the next groups.
    const std::size_t lists = listsUsed_;
    listsUsed_ += static_cast<std::size_t>(parts);
    while (lists_.size() < listsUsed_) lists_.emplace_back();
    const Sink outer = sink_;
    for (int i = 0; i < parts && result_->Stop == SearchStop::None; ++i) {
      CoverStore& list = lists_[lists + static_cast<std::size_t>(i)];
      list.Clear();
      sink_ = {&list, chosen_.size()};
      const Rows part = parts_[first + i];
      if (Enter()) ListGroup(part, partCosts_[first + i]);
    }
    sink_ = outer;
    // Too many covers are known before they are combined.
    std::uint64_t count = sink_.Covers->Count();
    std::uint64_t product = 1;
    for (std::size_t i = lists; i < listsUsed_ && count + product <= maxCovers_; ++i) {
      product *= lists_[i].Count();
    }
    if (count + product > maxCovers_) {
      // Kept covers fill the list up to the most it holds; the count stays what is known.
      if (keepFound_ && result_->Stop == SearchStop::None) Combine(lists, listsUsed_);
      if (result_->Stop == SearchStop::None || result_->Stop == SearchStop::CoverLimit) {
        TooMany(count + product);
      }
    } else if (result_->Stop == SearchStop::None) {
      Combine(lists, listsUsed_);
    }
    listsUsed_ = lists;
  }

  // Records each choice of one cover from each of the lists [i, end).
  void Combine(std::size_t i, std::size_t end) {
    if (i == end) {
      Record();
      return;
    }
    const CoverStore& list = lists_[i];
    for (std::size_t k = 0; k < list.Count() && result_->Stop == SearchStop::None && !SinkFull();
         ++k) {
      const std::size_t size = chosen_.size();
      // Member by member: a range insert costs more than the few members of a cover.
      for (std::uint16_t member : list.Cover(k)) chosen_.push_back(member);
      Combine(i + 1, end);
      chosen_.resize(size);
    }
  }

  // Stops the search: at least that many covers have the least cost.
  void Overflow(std::uint64_t found) {
    result_->Stop = SearchStop::CoverLimit;
    result_->Found = std::max(result_->Found, found);
  }

  // At least that many covers go where the covers now go, more than may be kept. The
  // search stops, unless it keeps what it found and the covers are a group's: then the
  // group keeps the most it may, and the search goes on to fill the list with them.
  void TooMany(std::uint64_t found) {
    if (!keepFound_ || sink_.Covers == &result_->Covers) {
      Overflow(found);
      return;
    }
    overflowed_ = true;
    overflowedAt_ = std::max(overflowedAt_, found);
  }

  // The covers go to a list that keeps no more, and more covers than may be kept are
  // known: what is left below adds nothing. A full list alone does not stop the search,
  // which would then not know that it has not every cover.
  bool SinkFull() const { return keepFound_ && overflowed_ && sink_.Covers->Count() >= maxCovers_; }

  // Keeps the cover just chosen; the search stops when the covers are too many.
  void Record() {
    if (!Tick()) return;
    if (sink_.Covers->Count() >= maxCovers_) {
      TooMany(sink_.Covers->Count() + 1);
      return;
    }
    sink_.Covers->AddCover(std::span(chosen_).subspan(sink_.Base));
  }

  const CoverProblem<Words>* p_ = nullptr;
  const Deadline* deadline_ = nullptr;
  std::size_t maxCovers_ = 0;
  bool keepFound_ = false;
  SearchControl* control_ = nullptr;
  // Some group had more covers than are kept, at least overflowedAt_ covers in all.
  bool overflowed_ = false;
  std::uint64_t overflowedAt_ = 0;
  CoverResult* result_ = nullptr;
  // The rows that the search covers, as NumberTheKeptRows numbers them.
  Rows all_;
  std::vector<std::uint32_t> rowStart_;       // per row, and one past the last
  std::vector<std::uint16_t> rowCandidates_;  // the rows' candidates, one row after the other
  std::vector<Rows> covers_;                  // per candidate: the rows it stands on
  std::vector<Rows> neighbours_;              // per row: the rows its candidates stand on
  std::vector<std::uint8_t> excluded_;        // per candidate
  std::vector<int> excludedOn_;               // per row: its candidates excluded
  // Per candidate: what the bound has left of its cost, valid when its stamp is the
  // bound's epoch.
  std::vector<int> residual_;
  std::vector<std::uint32_t> stamp_;
  std::uint32_t epoch_ = 0;
  std::vector<Rows> parts_;     // the groups of rows being split, a stack
  std::vector<int> partCosts_;  // per group: its bound, then its least cost
  std::vector<std::uint16_t> chosen_;
  Sink sink_{};
  std::uint64_t ticks_ = 0;
  // What NumberTheKeptRows works in.
  std::vector<BitSet<kCandidateWords>> rowCandidateSets_;
  std::vector<int> keptOrder_;
  std::vector<int> sharedCounts_;
  std::deque<CoverStore> lists_;  // the covers of groups of rows, a stack that keeps its place
  std::size_t listsUsed_ = 0;
  // The least costs of groups of rows found so far, by the rows and the candidates left
  // to them.
  KnownCosts known_;
  std::string key_;
};

}  // namespace mincard
