// Functions worth solving for an exercise sheet: drawn at random from a seed, each with
// at least one row of the card that needs a choice and a key of a few shortest forms.
// One seed gives one set.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/answer.h"
#include "engine/boolean_function.h"
#include "engine/normal_form.h"

namespace mincard {

inline constexpr int kMinExerciseVars = 3;  // two variables never leave a choice
inline constexpr int kMaxExerciseVars = 6;
inline constexpr int kMaxExercises = 100;
inline constexpr std::size_t kMaxKeyAnswers = 8;  // the key of a function fits a page

struct ExerciseRequest {
  int Count = 10;  // 1 to kMaxExercises
  int VarCount = 4;
  bool DontCares = false;  // about a quarter of the rows don't-care, and at least one
  NormalForm Form = NormalForm::Dnf;
  std::uint32_t Seed = 0;
};

struct Exercise {
  BooleanFunction Function;
  std::vector<Answer> Answers;  // every shortest form, in the program's order
};

struct ExerciseSet {
  ExerciseRequest Request;
  // Different functions, in the order drawn; fewer than asked for when the draws ran
  // out first (few functions of three variables are worth solving).
  std::vector<Exercise> Exercises;
};

ExerciseSet DrawExercises(const ExerciseRequest& request);

}  // namespace mincard
