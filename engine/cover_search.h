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

#include "engine/cover_problem.h"
#include "engine/cover_rows.h"
#include "engine/known_costs.h"

namespace mincard {

template <int Words>
class CoverSearch {
 public:
  // Finds every least-cost cover of the problem into result, in the memory of the last
  // search. The search stops once the deadline has passed; it keeps at most
  // limits.MaxCovers covers, and says so when the least cost has more.
  void Run(const CoverProblem<Words>& problem, const CoverLimits& limits, CoverResult& result) {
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
    rows_.Read(problem);
    parts_.clear();
    partCosts_.clear();
    chosen_.clear();
    listsUsed_ = 0;
    known_.Clear();
    ticks_ = 0;
    overflowed_ = false;
    overflowedAt_ = 0;

    // First the least cost, then every cover of that cost; a cover built greedily is
    // the best until the least cost is known.
    result.Cost = rows_.GreedyCover(result.Covers);
    result.Found = 1;
    const int least = LeastCost(rows_.All(), result.Cost);
    if (result.Stop != SearchStop::None) return;
    result.Cost = least;
    result.CostKnown = true;
    result.Covers.Clear();
    sink_ = {&result.Covers, 0};
    List(rows_.All(), least);
    if (overflowed_ && result.Stop == SearchStop::None) Overflow(overflowedAt_);
    if (result.Stop != SearchStop::CoverLimit) result.Found = result.Covers.Count();
  }

 private:
  using Rows = BitSet<Words>;
  static constexpr int kNone = CoverRows<Words>::kNone;

  // Where found covers go: their members past the first `base` chosen ones.
  struct Sink {
    CoverStore* Covers;
    std::size_t Base;
  };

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

  // The least costs of the groups of rows parts_[first, first + parts) into partCosts_,
  // and their sum, when it is at most the limit; kNone otherwise. Each group's least cost
  // may exceed its bound by what the other groups' bounds leave of the limit.
  int LeastCostsOfParts(std::size_t first, int parts, int limit) {
    int bounds = 0;
    for (int i = 0; i < parts && bounds <= limit; ++i) {
      const int bound = rows_.LowerBound(parts_[first + i]);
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
    const int parts = rows_.Split(rows, parts_);
    if (parts > 1) {
      partCosts_.resize(parts_.size());
      const int total = LeastCostsOfParts(first, parts, limit);
      parts_.resize(first);
      partCosts_.resize(first);
      return total;
    }
    return LeastCostOfGroup(rows, limit, rows_.LowerBound(rows));
  }

  // LeastCost of rows that no split divides, with their bound.
  int LeastCostOfGroup(const Rows& rows, int limit, int bound) {
    if (bound > limit) return kNone;
    int order[256];
    const int count = rows_.BranchCandidates(rows, order);
    int best = kNone;
    int tried = 0;
    for (; tried < count && best > bound; ++tried) {
      const int c = order[tried];
      const int cap = std::min(limit, best - 1) - rows_.Cost(c);
      if (cap >= 0) {
        const int rest = LeastCost(Without<Words>(rows, rows_.CoveredBy(c)), cap);
        if (rest != kNone) best = rows_.Cost(c) + rest;
      }
      rows_.Exclude(c, true);
    }
    for (int i = 0; i < tried; ++i) rows_.Exclude(order[i], false);
    return best;
  }

  // LeastCost of a group of rows, remembered with the candidates left to it: the same
  // group comes back in many branches.
  int RememberedLeastCost(const Rows& rows, int limit, int bound) {
    rows_.KeyOf(rows, key_);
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
    const int parts = rows_.Split(rows, parts_);
    if (parts > 1) {
      partCosts_.resize(parts_.size());
      ListParts(first, parts, budget);
      parts_.resize(first);
      partCosts_.resize(first);
      return;
    }
    if (rows_.LowerBound(rows) <= budget) ListGroup(rows, budget);
  }

  // List of rows that no split divides.
  void ListGroup(const Rows& rows, int budget) {
    int order[256];
    const int count = rows_.BranchCandidates(rows, order);
    for (int i = 0; i < count; ++i) {
      const int c = order[i];
      if (rows_.Cost(c) <= budget) {
        chosen_.push_back(static_cast<std::uint16_t>(c));
        List(Without<Words>(rows, rows_.CoveredBy(c)), budget - rows_.Cost(c));
        chosen_.pop_back();
      }
      rows_.Exclude(c, true);
    }
    for (int i = 0; i < count; ++i) rows_.Exclude(order[i], false);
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

  CoverRows<Words> rows_;
  const Deadline* deadline_ = nullptr;
  std::size_t maxCovers_ = 0;
  bool keepFound_ = false;
  SearchControl* control_ = nullptr;
  // Some group had more covers than are kept, at least overflowedAt_ covers in all.
  bool overflowed_ = false;
  std::uint64_t overflowedAt_ = 0;
  CoverResult* result_ = nullptr;
  std::vector<Rows> parts_;     // the groups of rows being split, a stack
  std::vector<int> partCosts_;  // per group: its bound, then its least cost
  std::vector<std::uint16_t> chosen_;
  Sink sink_{};
  std::uint64_t ticks_ = 0;
  std::deque<CoverStore> lists_;  // the covers of groups of rows, a stack that keeps its place
  std::size_t listsUsed_ = 0;
  // The least costs of groups of rows found so far, by the rows and the candidates left
  // to them.
  KnownCosts known_;
  std::string key_;
};

}  // namespace mincard
