// The moment when a search gives up, on the steady clock, or earlier when another thread
// asks it to stop; never by the clock when it has no limit.
#pragma once

#include <atomic>
#include <chrono>

namespace mincard {

class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  // From now; seconds 0 means no limit. A search given a cancel flag also stops once the
  // flag is set.
  explicit Deadline(double seconds, const std::atomic<bool>* cancel = nullptr)
      : limited_(seconds > 0),
        at_(Clock::now() +
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))),
        cancel_(cancel) {}

  bool Passed() const { return Cancelled() || (limited_ && Clock::now() > at_); }
  bool Cancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }

 private:
  bool limited_;
  Clock::time_point at_;
  const std::atomic<bool>* cancel_;
};

}  // namespace mincard
