// The order of the method: which step does what to the card. The window and the
// command-line tool both drive a card through it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/build_card.h"
#include "engine/card.h"
#include "engine/enumerate.h"
#include "engine/exact_search.h"

namespace mincard {

// Step after step 10 has run.
inline constexpr std::int32_t StepFinished = 2147483647;
inline constexpr std::uint32_t LastStep = 10;

class Method {
 public:
  Method();

  // Takes n variables and restarts at step 0, with the card cleared.
  void Restart(std::uint8_t varCount);

  // The function column that step 1 builds the card from; it is kept until it is set
  // again.
  void SetFunction(const FunctionBits& values) { function_ = values; }
  const FunctionBits& Function() const { return function_; }

  // Does the work of step k and records it: Step becomes k, or StepFinished after step
  // 10. Steps 0, 4 and above 10 do nothing to the card.
  void RunStep(std::uint32_t k);

  // How step 10 finds the answers: the exact search, or the enumeration of every
  // combination, kept as the reference; either within the limits.
  void UseExactSearch(const SearchLimits& limits) {
    exhaustive_ = false;
    limits_ = limits;
  }
  void UseExhaustiveEnumeration(const SearchLimits& limits) {
    exhaustive_ = true;
    limits_ = limits;
  }

  // Runs the step after the last one; false, doing nothing, once the method is finished.
  bool Next();

  std::int32_t Step() const { return step_; }
  bool Finished() const { return step_ == StepFinished; }
  const Card& GetCard() const { return *card_; }
  // The answers of step 10 (empty before it).
  const AnswerOutcome& Outcome() const { return outcome_; }

 private:
  std::unique_ptr<Card> card_;  // 93 KB: kept off the stack
  std::int32_t step_ = 0;
  FunctionBits function_;
  AnswerOutcome outcome_;
  ExactSearch exact_;
  bool exhaustive_ = false;
  SearchLimits limits_;
};

}  // namespace mincard
