// What a random-input test needs: the number of inputs and the seed from its command
// line (RUNS [SEED]; 20000 and 1 without them), the generator, and the failures found,
// of which the first few are shown with the input that made them.
#pragma once

#include <QByteArray>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace mincard::testing {

class RandomInputs {
 public:
  RandomInputs(int argc, char** argv)
      : runs_(argc > 1 ? std::atol(argv[1]) : 20000),
        seed_(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1),
        generator_(seed_) {}

  long Runs() const { return runs_; }
  std::mt19937_64& Generator() { return generator_; }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }
  bool OneIn(int n) { return Below(n) == 0; }

  void Check(bool holds, const char* what, const QByteArray& input) {
    if (holds || ++failures_ > 5) return;
    std::printf("FAILED: %s; input (%lld bytes): %s\n", what, static_cast<long long>(input.size()),
                input.left(200).toHex().constData());
  }

  // Prints the figures; the exit status, 0 when nothing failed.
  int Report(const char* reader) const {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    std::printf("%s: %ld inputs, seed %llu, %.1f s, %d failed\n", reader, runs_,
                static_cast<unsigned long long>(seed_), seconds, failures_);
    return failures_ == 0 ? 0 : 1;
  }

 private:
  using Clock = std::chrono::steady_clock;

  long runs_;
  unsigned long long seed_;
  std::mt19937_64 generator_;
  int failures_ = 0;
  Clock::time_point start_ = Clock::now();
};

}  // namespace mincard::testing
