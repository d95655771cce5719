// What a front end that runs step 10 apart from its user's input shares with the search:
// a request to stop, which the search heeds within milliseconds (as it heeds its time
// limit), and how far the search has got, which it updates as often.
#pragma once

#include <atomic>
#include <cstdint>

namespace mincard {

struct SearchControl {
  std::atomic<bool> CancelRequested{false};
  std::atomic<std::uint64_t> Nodes{0};  // branches of the search tried so far
  std::atomic<std::uint64_t> Found{0};  // answers of the best length found so far
  // Called, where set, each time the search looks at its deadline: a front end with a
  // single thread (a browser's worker) shows the progress from here and lets a Cancel in.
  void (*Poll)(SearchControl&) = nullptr;
};

}  // namespace mincard
