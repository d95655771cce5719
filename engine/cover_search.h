// Finds every least-cost cover of a set of rows by weighted candidates: branch and
// bound, choosing the row with the fewest candidates left and trying each of them,
// with the ones tried before excluded, so that each cover is found exactly once.
#pragma once

#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

namespace mincard {

template <int Words>
class RowSet {
 public:
  void Set(int i) { words_[i >> 6] |= std::uint64_t{1} << (i & 63); }
  bool Test(int i) const { return words_[i >> 6] >> (i & 63) & 1; }
  bool Empty() const {
    for (std::uint64_t w : words_) {
      if (w) return false;
    }
    return true;
  }
  int CountCommon(const RowSet& other) const {
    int count = 0;
    for (int i = 0; i < Words; ++i) count += std::popcount(words_[i] & other.words_[i]);
    return count;
  }
  RowSet Without(const RowSet& other) const {
    RowSet result;
    for (int i = 0; i < Words; ++i) result.words_[i] = words_[i] & ~other.words_[i];
    return result;
  }
  RowSet& operator|=(const RowSet& other) {
    for (int i = 0; i < Words; ++i) words_[i] |= other.words_[i];
    return *this;
  }
  // Calls f(row) for each row in ascending order while f returns true.
  template <class F>
  void ForEach(F f) const {
    for (int i = 0; i < Words; ++i) {
      for (std::uint64_t w = words_[i]; w; w &= w - 1) {
        if (!f(i * 64 + std::countr_zero(w))) return;
      }
    }
  }

 private:
  std::array<std::uint64_t, Words> words_{};
};

template <int Words>
struct CoverProblem {
  int Rows = 0;
  std::vector<int> Cost;                     // per candidate
  std::vector<RowSet<Words>> Covers;         // per candidate: the rows it stands on
  std::vector<std::vector<int>> Candidates;  // per row
};

// Why a search stopped before it had every least-cost cover.
enum class SearchStop { None, TimeLimit, CoverLimit };

struct CoverResult {
  // Every least-cost cover as candidate numbers, one after the other: cover i is
  // Members[Starts[i] .. Starts[i + 1]). A deque, so that a growing list of millions of
  // covers is never copied whole, which would hold up the time limit.
  std::deque<std::uint16_t> Members;
  std::vector<std::uint32_t> Starts{0};
  int Cost = 0;
  std::uint64_t Nodes = 0;
  SearchStop Stop = SearchStop::None;

  std::size_t CoverCount() const { return Starts.size() - 1; }
};

template <int Words>
class CoverSearch {
 public:
  using Clock = std::chrono::steady_clock;

  // The search stops once the deadline has passed, when limited; it keeps at most
  // maxCovers covers, and says so when the least cost has more.
  CoverSearch(const CoverProblem<Words>& problem, Clock::time_point deadline, bool limited,
              std::size_t maxCovers)
      : p_(problem),
        deadline_(deadline),
        limited_(limited),
        maxCovers_(maxCovers),
        excluded_(problem.Cost.size(), 0) {
    for (int r = 0; r < p_.Rows; ++r) {
      RowSet<Words> neighbours;
      for (int c : p_.Candidates[r]) neighbours |= p_.Covers[c];
      neighbours_.push_back(neighbours);
    }
  }

  CoverResult Run() {
    RowSet<Words> all;
    for (int r = 0; r < p_.Rows; ++r) all.Set(r);
    result_.Cost = GreedyCost(all);
    Visit(all, 0);
    if (overflow_ && result_.Stop == SearchStop::None) result_.Stop = SearchStop::CoverLimit;
    return std::move(result_);
  }

 private:
  static constexpr int kNone = 1 << 30;

  // The cost of a cover built greedily: an upper bound that the search may tie.
  int GreedyCost(RowSet<Words> uncovered) const {
    int total = 0;
    while (!uncovered.Empty()) {
      int best = -1, bestGain = 0;
      for (int c = 0; c < static_cast<int>(p_.Cost.size()); ++c) {
        const int gain = p_.Covers[c].CountCommon(uncovered);
        if (gain > 0 && (best < 0 || p_.Cost[c] * bestGain < p_.Cost[best] * gain)) {
          best = c;
          bestGain = gain;
        }
      }
      total += p_.Cost[best];
      uncovered = uncovered.Without(p_.Covers[best]);
    }
    return total;
  }

  void Visit(const RowSet<Words>& uncovered, int cost) {
    if (result_.Stop != SearchStop::None) return;
    if ((++result_.Nodes & 1023) == 0 && limited_ && Clock::now() > deadline_) {
      result_.Stop = SearchStop::TimeLimit;
      return;
    }
    if (uncovered.Empty()) {
      Record(cost);
      return;
    }
    // One pass over the open rows picks the row to branch on and sums a lower bound:
    // the cheapest candidate of each row in a set of rows no candidate shares.
    int branchRow = -1, fewest = kNone, bound = 0;
    RowSet<Words> blocked;
    uncovered.ForEach([&](int r) {
      int available = 0, cheapest = kNone;
      for (int c : p_.Candidates[r]) {
        if (excluded_[c]) continue;
        ++available;
        if (p_.Cost[c] < cheapest) cheapest = p_.Cost[c];
      }
      if (available == 0) {
        bound = kNone;
        return false;
      }
      if (available < fewest) {
        fewest = available;
        branchRow = r;
      }
      if (!blocked.Test(r)) {
        bound += cheapest;
        blocked |= neighbours_[r];
      }
      return true;
    });
    if (bound >= kNone || cost + bound > result_.Cost) return;

    // The most rows for the cost first, so that good covers come early.
    int order[256];
    int gain[256];
    int count = 0;
    for (int c : p_.Candidates[branchRow]) {
      if (excluded_[c]) continue;
      gain[count] = p_.Covers[c].CountCommon(uncovered);
      order[count++] = c;
    }
    for (int i = 1; i < count; ++i) {
      for (int j = i; j > 0 && p_.Cost[order[j]] * gain[j - 1] < p_.Cost[order[j - 1]] * gain[j];
           --j) {
        std::swap(order[j], order[j - 1]);
        std::swap(gain[j], gain[j - 1]);
      }
    }
    for (int i = 0; i < count; ++i) {
      const int c = order[i];
      if (cost + p_.Cost[c] <= result_.Cost) {
        chosen_.push_back(static_cast<std::uint16_t>(c));
        Visit(uncovered.Without(p_.Covers[c]), cost + p_.Cost[c]);
        chosen_.pop_back();
      }
      excluded_[c] = 1;
    }
    for (int i = 0; i < count; ++i) excluded_[order[i]] = 0;
  }

  // Keeps the cover when it ties the least cost so far; past the limit only counts
  // them, since a cheaper cover found later would still clear the list.
  void Record(int cost) {
    if (cost < result_.Cost) {
      result_.Cost = cost;
      result_.Members.clear();
      result_.Starts.resize(1);
      overflow_ = false;
    }
    if (cost != result_.Cost) return;
    if (result_.CoverCount() == maxCovers_) {
      overflow_ = true;
      return;
    }
    result_.Members.insert(result_.Members.end(), chosen_.begin(), chosen_.end());
    result_.Starts.push_back(static_cast<std::uint32_t>(result_.Members.size()));
  }

  const CoverProblem<Words>& p_;
  Clock::time_point deadline_;
  bool limited_;
  std::size_t maxCovers_;
  bool overflow_ = false;                  // more covers of the least cost so far than maxCovers_
  std::vector<RowSet<Words>> neighbours_;  // per row: the rows its candidates stand on
  std::vector<std::uint8_t> excluded_;     // per candidate
  std::vector<std::uint16_t> chosen_;
  CoverResult result_;
};

}  // namespace mincard
