// A set of rows to cover by weighted candidates, and what a search for its least-cost
// covers finds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/answer_outcome.h"
#include "engine/bit_set.h"
#include "engine/cover_store.h"
#include "engine/deadline.h"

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

}  // namespace mincard
