// The card is kept twice: each cell's code in CardState, and each row's live cells in
// LiveCells, which the steps work on and update beside the codes. After every step the
// two must agree: a cell of the card is in its row's set exactly when its code is
// csLive, and no set holds the label column or anything past the card.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "engine/method.h"
#include "entry/function_column.h"
#include "entry/random.h"
#include "entry/random_function.h"

namespace mincard {
namespace {

// How many random functions of each size a sweep runs; the slow build's sweep is longer.
#ifdef MINCARD_LONG_SWEEP
constexpr int kScale = 20;
#else
constexpr int kScale = 1;
#endif

::testing::AssertionResult CellsAgree(const Card& card) {
  for (int r = 0; r < kMaxRows; ++r) {
    BitSet<kCardWords> live;
    for (int c = 1; r < card.CombCount && c < card.CombCount; ++c) {
      if (card.CardState[r][c] == csLive) live.Set(c);
    }
    if (live == card.LiveCells[r]) continue;
    for (int c = 0; c < kMaxRows; ++c) {
      if (live.Test(c) != card.LiveCells[r].Test(c)) {
        return ::testing::AssertionFailure()
               << "row " << r << ", column " << c << ": code "
               << int{c < card.CombCount && r < card.CombCount ? card.CardState[r][c] : 0}
               << ", in LiveCells " << card.LiveCells[r].Test(c);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Runs steps 0 to 9 on the function and checks the card after each; false at the first
// disagreement, which is reported with the function's description.
template <class Describe>
bool AgreeAfterEveryStep(Method& method, const BooleanFunction& function, Describe describe) {
  method.Restart(static_cast<std::uint8_t>(function.VarCount()));
  method.SetFunction(function);
  for (int k = 0; k <= 9; ++k) {
    if (k > 0) method.RunStep(StepNumbered(k));
    const ::testing::AssertionResult agree = CellsAgree(method.GetCard());
    if (!agree) {
      ADD_FAILURE() << describe() << ", after step " << k << ": " << agree.message();
      return false;
    }
  }
  return true;
}

TEST(LiveCells, AgreeWithTheCodesOnEveryFourVariableFunction) {
  Method method;
  for (std::uint32_t number = 0; number < 65536; ++number) {
    BooleanFunction function(4);
    for (int r = 0; r < 16; ++r) function.SetValue(r, number >> (15 - r) & 1);
    if (!AgreeAfterEveryStep(method, function,
                             [&] { return "function " + std::to_string(number); }))
      return;
  }
}

struct Sweep {
  int vars;
  int count;
};

// Random functions from a fixed seed; the share of ones goes from an eighth to seven
// eighths, so that some cards keep many zero rows and some many unique or choice rows.
TEST(LiveCells, AgreeWithTheCodesOnRandomFunctionsOfFiveToEightVariables) {
  const Sweep sweeps[] = {
      {5, 2000 * kScale}, {6, 1000 * kScale}, {7, 500 * kScale}, {8, 250 * kScale}};
  std::mt19937_64 random(20240601);
  Method method;
  for (const Sweep& sweep : sweeps) {
    const int rows = 1 << sweep.vars;
    for (int i = 0; i < sweep.count; ++i) {
      const int eighths = 1 + i % 7;
      BooleanFunction function(sweep.vars);
      for (int r = 0; r < rows; ++r) {
        function.SetValue(r, random() % 8 < static_cast<unsigned>(eighths));
      }
      const auto describe = [&] {
        std::string bits;
        for (int r = 0; r < rows; ++r) bits += function.IsOne(r) ? '1' : '0';
        return std::to_string(sweep.vars) + " variables, column " + bits;
      };
      if (!AgreeAfterEveryStep(method, function, describe)) return;
    }
  }
}

// Don't-care rows keep live cells up to step 6 and set them aside at step 7.
TEST(LiveCells, AgreeWithTheCodesOnRandomFunctionsWithDontCareRows) {
  const Sweep sweeps[] = {{3, 500 * kScale},
                          {4, 2000 * kScale},
                          {5, 1000 * kScale},
                          {6, 300 * kScale},
                          {8, 50 * kScale}};
  RandomGenerator random;
  Method method;
  for (const Sweep& sweep : sweeps) {
    for (int i = 0; i < sweep.count; ++i) {
      const BooleanFunction function = RandomFunctionWithDontCares(sweep.vars, random);
      const auto describe = [&] { return "column " + ColumnText(function); };
      if (!AgreeAfterEveryStep(method, function, describe)) return;
    }
  }
}

}  // namespace
}  // namespace mincard
