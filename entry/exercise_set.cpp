#include "entry/exercise_set.h"

#include <algorithm>

#include "engine/method.h"
#include "entry/random_function.h"

namespace mincard {

namespace {

// Draws per function asked for before giving up: a draw of four or five variables is
// worth solving often enough, and the few of three variables are found within this.
constexpr int kDrawsPerExercise = 2000;

bool AlreadyDrawn(const ExerciseSet& set, const BooleanFunction& function) {
  return std::any_of(set.Exercises.begin(), set.Exercises.end(),
                     [&function](const Exercise& e) { return e.Function == function; });
}

}  // namespace

ExerciseSet DrawExercises(const ExerciseRequest& request) {
  ExerciseSet set{request, {}};
  const int vars = std::clamp(request.VarCount, kMinExerciseVars, kMaxExerciseVars);
  const auto count = static_cast<std::size_t>(std::clamp(request.Count, 1, kMaxExercises));
  RandomGenerator random{request.Seed};
  Method method;
  method.SetForm(request.Form);
  method.UseExactSearch({0, kMaxKeyAnswers});  // more: no list
  for (int draw = 0; draw < kDrawsPerExercise * request.Count && set.Exercises.size() < count;
       ++draw) {
    const BooleanFunction function = request.DontCares ? RandomFunctionWithDontCares(vars, random)
                                                       : RandomFunction(vars, random);
    // A sheet with don't-care rows has them in every function.
    if (request.DontCares && function.DontCares().none()) continue;
    if (AlreadyDrawn(set, function)) continue;
    method.Restart(static_cast<std::uint8_t>(vars));
    method.SetFunction(function);
    while (method.CurrentStep() != Step::CollectChoices) method.Next();
    if (method.GetCard().ChoiceRowCount == 0) continue;
    method.Next();
    const AnswerList& list = method.Outcome().List;
    if (list.Size() == 0) continue;  // more than the key may hold
    std::vector<Answer> answers = list.Answers();
    // A constant leaves nothing to choose, whatever its card shows.
    if (answers.front().Kind != AnswerKind::Disjunction) continue;
    set.Exercises.push_back({function, std::move(answers)});
  }
  return set;
}

}  // namespace mincard
