// The moment when a search gives up, on the steady clock, or earlier when its control
// asks it to stop; never by the clock when it has no limit.
#pragma once

#include <chrono>

#include "engine/search_control.h"

namespace mincard {

class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  // From now; seconds 0 means no limit. A search given a control also stops once its
  // cancel is requested.
  explicit Deadline(double seconds, SearchControl* control = nullptr)
      : limited_(seconds > 0),
        at_(Clock::now() +
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))),
        control_(control) {}

  bool Passed() const {
    if (control_ != nullptr && control_->Poll != nullptr) control_->Poll(*control_);
    return Cancelled() || (limited_ && Clock::now() > at_);
  }
  bool Cancelled() const {
    return control_ != nullptr && control_->CancelRequested.load(std::memory_order_relaxed);
  }

 private:
  bool limited_;
  Clock::time_point at_;
  SearchControl* control_;
};

}  // namespace mincard
