// The steps of the method, in their order. The window shows each step's number and
// text, the command-line trace names the steps by number.
#pragma once

#include <cstdint>

namespace mincard {

enum class Step : std::uint8_t {
  TruthTable,                   // the function's values; no card yet
  BuildCard,                    // every conjunction on every row
  StrikeFirstZeroRow,           // one zero row and its conjunctions, as an example
  StrikeZeroRows,               // every zero row and its conjunctions
  RemainingConjunctions,        // nothing struck: what is left may form the answers
  StrikeFirstLongConjunctions,  // the long conjunctions of one row, as an example
  StrikeLongConjunctions,       // those of every row
  MarkUniqueConjunctions,       // the conjunctions alone on their rows
  DiscardCoveredRows,           // the rows that the unique conjunctions cover
  CollectChoices,               // the rows still to be covered, with their candidates
  ListAnswers,                  // every shortest answer; the method is finished
};

inline constexpr Step kLastStep = Step::ListAnswers;

// The step's number, 0 to 10, as the user reads it.
constexpr int StepNumber(Step step) {
  return static_cast<int>(step);
}

// The step of a number from 0 to 10.
constexpr Step StepNumbered(int number) {
  return static_cast<Step>(number);
}

// The step after one that is not the last.
constexpr Step StepAfter(Step step) {
  return StepNumbered(StepNumber(step) + 1);
}

// The step before one that is not the first.
constexpr Step StepBefore(Step step) {
  return StepNumbered(StepNumber(step) - 1);
}

}  // namespace mincard
