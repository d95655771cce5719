// The order of the method: which step does what to the card. The window and the
// command-line tool both drive a card through it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/boolean_function.h"
#include "engine/card.h"
#include "engine/enumerate.h"
#include "engine/exact_search.h"
#include "engine/normal_form.h"
#include "engine/step.h"

namespace mincard {

class Method {
 public:
  Method();

  // Takes n variables and restarts at step 0, with the card cleared.
  void Restart(std::uint8_t varCount);

  // The function that step 1 builds the card from, of the card's number of variables;
  // it is kept until it is set again.
  void SetFunction(const BooleanFunction& function) { function_ = function; }
  const BooleanFunction& Function() const { return function_; }

  // The form whose shortest answers step 10 lists: the card of a CNF is built from the
  // negation of the function. It is kept until it is set again; set it before step 1.
  void SetForm(NormalForm form) { form_ = form; }
  NormalForm Form() const { return form_; }

  // Does the work of step k and records it as the current step. Steps 0 and 4 do
  // nothing to the card.
  void RunStep(Step k);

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

  // The last step done apart, say on another thread, by an AnswerSearch of this card:
  // its outcome is taken as the step's, and the method is finished.
  void TakeLastStep(AnswerOutcome&& outcome) {
    outcome_ = std::move(outcome);
    step_ = kLastStep;
  }

  // Runs the step after the last one; false, doing nothing, once the method is finished.
  bool Next();

  Step CurrentStep() const { return step_; }
  bool Finished() const { return step_ == kLastStep; }
  const Card& GetCard() const { return *card_; }
  // The answers of step 10 (empty before it).
  const AnswerOutcome& Outcome() const { return outcome_; }

 private:
  std::unique_ptr<Card> card_;  // 93 KB: kept off the stack
  Step step_ = Step::TruthTable;
  BooleanFunction function_;
  NormalForm form_ = NormalForm::Dnf;
  AnswerOutcome outcome_;
  ExactSearch exact_;
  bool exhaustive_ = false;
  SearchLimits limits_;
};

// Runs the method on the function from step 0 to the last step, for the form, and gives
// its shortest answers; the method keeps its way of searching and its limits, so that
// one method serves many functions.
std::vector<Answer> ShortestAnswers(Method& method, const BooleanFunction& function,
                                    NormalForm form);

}  // namespace mincard
