// The step named for a cell's mark is the one after which the cell last changed: the
// method is walked step by step, each cell's last change recorded, and after every step
// StepOfMark must name that step for every marked cell and none for an unmarked one.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/mark_step.h"
#include "engine/method.h"

namespace mincard {
namespace {

using LastChanges = std::array<std::array<std::uint8_t, kMaxRows>, kMaxRows>;

bool HasMark(std::uint8_t state) {
  return state != csLive && state != csZeroPending;
}

int ToNumber(std::optional<Step> step) {
  return step ? StepNumber(*step) : -1;
}

// Walks steps 1 to 9 of the function; false at the first cell whose step is misnamed,
// which is reported with the function's description.
template <class Describe>
bool NamesTheLastChange(Method& method, const BooleanFunction& function, Describe describe) {
  method.Restart(static_cast<std::uint8_t>(function.VarCount()));
  method.SetFunction(function);
  method.RunStep(Step::TruthTable);
  const Card& card = method.GetCard();
  auto before = std::make_unique<Card>(card);
  auto changed = std::make_unique<LastChanges>();
  for (int k = 1; k <= 9; ++k) {
    method.RunStep(StepNumbered(k));
    for (int r = 0; r < card.CombCount; ++r) {
      for (int c = 0; c < card.CombCount; ++c) {
        const std::uint8_t state = card.CardState[r][c];
        if (state != before->CardState[r][c]) (*changed)[r][c] = static_cast<std::uint8_t>(k);
        // Step numbers, -1 for none.
        const int named = ToNumber(StepOfMark(card, r, c));
        const int expected = HasMark(state) ? (*changed)[r][c] : -1;
        if (named == expected) continue;
        ADD_FAILURE() << describe() << ", after step " << k << ", row " << r << ", column " << c
                      << ", state " << int{state} << ": named step " << named
                      << ", changed at step " << expected;
        return false;
      }
    }
    *before = card;
  }
  return true;
}

std::string Column(const BooleanFunction& function) {
  std::string bits;
  for (int r = 0; r < function.RowCount(); ++r) {
    bits += function.IsDontCare(r) ? '-' : function.IsOne(r) ? '1' : '0';
  }
  return bits;
}

TEST(MarkStep, NamesTheLastChangeOnEveryFunctionOfUpToThreeVariables) {
  Method method;
  for (int vars = 1; vars <= 3; ++vars) {
    const int rows = 1 << vars;
    for (std::uint32_t number = 0; number < (1u << rows); ++number) {
      BooleanFunction function(vars);
      for (int r = 0; r < rows; ++r) function.SetValue(r, number >> r & 1);
      if (!NamesTheLastChange(method, function, [&] { return Column(function); })) return;
    }
  }
}

// Every function over 0, 1 and don't-care rows: 3^8 at three variables.
TEST(MarkStep, NamesTheLastChangeOnEveryFunctionWithDontCareRowsOfUpToThreeVariables) {
  Method method;
  for (int vars = 1; vars <= 3; ++vars) {
    const int rows = 1 << vars;
    int count = 1;
    for (int r = 0; r < rows; ++r) count *= 3;
    for (int code = 0; code < count; ++code) {
      BooleanFunction function(vars);
      for (int r = 0, rest = code; r < rows; ++r, rest /= 3) {
        function.SetValue(r, static_cast<RowValue>(rest % 3));
      }
      if (!NamesTheLastChange(method, function, [&] { return Column(function); })) return;
    }
  }
}

// Random functions from a fixed seed, with an eighth to seven eighths of ones, so that
// some cards keep many zero rows and some many unique or choice rows.
TEST(MarkStep, NamesTheLastChangeOnRandomFunctionsOfFourToSixVariables) {
  struct Sweep {
    int Vars;
    int Count;
  };
  const Sweep sweeps[] = {{4, 400}, {5, 200}, {6, 40}};
  std::mt19937_64 random(20261217);
  Method method;
  for (const Sweep& sweep : sweeps) {
    for (int i = 0; i < sweep.Count; ++i) {
      const unsigned eighths = 1 + i % 7;
      BooleanFunction function(sweep.Vars);
      for (int r = 0; r < function.RowCount(); ++r) function.SetValue(r, random() % 8 < eighths);
      if (!NamesTheLastChange(method, function, [&] { return Column(function); })) return;
      // The same with a quarter of its rows don't-care.
      for (int r = 0; r < function.RowCount(); ++r) {
        if (random() % 4 == 0) function.SetValue(r, RowValue::DontCare);
      }
      if (!NamesTheLastChange(method, function, [&] { return Column(function); })) return;
    }
  }
}

}  // namespace
}  // namespace mincard
