// The moment when a search gives up, on the steady clock; never when it has no limit.
#pragma once

#include <chrono>

namespace mincard {

class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  // From now; seconds 0 means no limit.
  explicit Deadline(double seconds)
      : limited_(seconds > 0),
        at_(Clock::now() +
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))) {}

  bool Passed() const { return limited_ && Clock::now() > at_; }

 private:
  bool limited_;
  Clock::time_point at_;
};

}  // namespace mincard
