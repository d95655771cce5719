// The rows of a cover problem as the search takes them: numbered anew, each with the
// candidates not yet left out of the branch being searched; and what can be told of a
// set of them: the groups that no candidate joins, a lower bound on the cost of
// covering them, the row to branch on and a cover built greedily.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bit_set.h"
#include "engine/cover_problem.h"
#include "engine/cover_store.h"

namespace mincard {

template <int Words>
class CoverRows {
 public:
  using Rows = BitSet<Words>;
  static constexpr int kNone = 1 << 30;

  // Takes the rows of the problem, every candidate available. Every row whose candidates
  // include all of another row's is dropped (a set of candidates that covers the other
  // row covers it too, so the covers stay exactly the same), and the rows that share
  // candidates with the fewest others come first (the bound gives each row what its
  // candidates have left, so rows that leave most to others go first).
  void Read(const CoverProblem<Words>& problem) {
    p_ = &problem;
    const std::size_t candidates = problem.Cost.size();
    covers_.assign(candidates, Rows{});
    excluded_.assign(candidates, 0);
    residual_.assign(candidates, 0);
    stamp_.assign(candidates, 0);
    epoch_ = 0;
    const std::vector<int>& order = KeptRows();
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

  // Every row kept.
  const Rows& All() const { return all_; }
  int Cost(int c) const { return p_->Cost[c]; }
  // The kept rows that the candidate stands on.
  const Rows& CoveredBy(int c) const { return covers_[c]; }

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

  // A cover built greedily, the most rows for the cost first, into the store; its cost.
  int GreedyCover(CoverStore& store) const {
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
      store.Push(static_cast<std::uint16_t>(best));
      uncovered = Without<Words>(uncovered, covers_[best]);
    }
    store.EndCover();
    return total;
  }

  // Splits the rows into the groups that no candidate left joins, pushed onto parts;
  // returns how many, and pushes nothing when they are one group. A cover of the rows
  // is one cover of each group.
  int Split(const Rows& rows, std::vector<Rows>& parts) const {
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
      parts.push_back(part);
      ++count;
      rest = Without<Words>(rest, part);
    }
    return count;
  }

  // A lower bound on the cost of covering the rows: each row in turn takes what is left
  // of the cost of its cheapest candidate, and so no candidate's rows take more than its
  // cost. kNone when some row has no candidate left.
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

  // The rows and the candidates left to them, as bytes: what a group's least cost
  // depends on.
  void KeyOf(const Rows& rows, std::string& key) const {
    key.assign(reinterpret_cast<const char*>(&rows), sizeof rows);
    const std::size_t start = key.size();
    ForEach<Words>(rows, [&](int r) {
      ForEachAvailable(r, [&](int c) {
        const std::size_t byte = start + static_cast<std::size_t>(c >> 3);
        if (key.size() <= byte) key.resize(byte + 1, 0);
        key[byte] = static_cast<char>(key[byte] | (1 << (c & 7)));
      });
    });
  }

 private:
  // The candidates are distinct conjunctions of a card: at most 255.
  static constexpr int kCandidateWords = 4;

  // The rows of the problem that are kept, in the order in which they are numbered.
  const std::vector<int>& KeptRows() {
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
    return order;
  }

  // What the bound being summed has left of the candidate's cost.
  int Residual(int c) const { return stamp_[c] == epoch_ ? residual_[c] : p_->Cost[c]; }

  const CoverProblem<Words>* p_ = nullptr;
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
  // What KeptRows works in.
  std::vector<BitSet<kCandidateWords>> rowCandidateSets_;
  std::vector<int> keptOrder_;
  std::vector<int> sharedCounts_;
};

}  // namespace mincard
