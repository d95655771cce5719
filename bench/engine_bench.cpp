// Step 10 and the whole method, by the exact search and, where it can finish, by the
// enumeration of every combination, side by side.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/method.h"
#include "entry/function_number.h"
#include "entry/random.h"

namespace {

using mincard::Method;

using mincard::FunctionBits;

enum Path { kExact, kExhaustive };

void ChoosePath(Method& method, const benchmark::State& state) {
  if (state.range(0) == kExact) {
    method.UseExactSearch({});
  } else {
    method.UseExhaustiveEnumeration();
  }
}

void SetPathLabel(benchmark::State& state) {
  state.SetLabel(state.range(0) == kExact ? "exact" : "exhaustive");
}

// Step 10 alone on the function with the number in range(1) of range(2) variables.
void StepTen(benchmark::State& state) {
  const auto vars = static_cast<std::uint8_t>(state.range(2));
  Method method;
  method.SetFunction(
      mincard::FunctionColumnBits(static_cast<std::uint64_t>(state.range(1)), 1u << vars));
  ChoosePath(method, state);
  std::size_t answers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    method.Restart(vars);
    for (std::uint32_t k = 1; k <= 9; ++k) method.RunStep(k);
    state.ResumeTiming();
    method.RunStep(10);
    answers = method.Outcome().List.Answers().size();
    benchmark::DoNotOptimize(answers);
  }
  SetPathLabel(state);
  state.counters["answers"] = static_cast<double>(answers);
}
BENCHMARK(StepTen)
    ->ArgNames({"path", "number", "vars"})
    ->Args({kExhaustive, 32766, 4})
    ->Args({kExact, 32766, 4})
    ->Args({kExact, 2147483646, 5})
    ->Args({kExact, 2147417832, 5})
    ->Unit(benchmark::kMillisecond);

// Steps 0 to 10 over a list of functions.
void RunAll(benchmark::State& state, const std::vector<FunctionBits>& columns, std::uint8_t vars) {
  Method method;
  ChoosePath(method, state);
  for (auto _ : state) {
    for (const FunctionBits& column : columns) {
      method.Restart(vars);
      method.SetFunction(column);
      while (method.Next()) {
      }
      benchmark::DoNotOptimize(method.Outcome().List.Answers().size());
    }
  }
  SetPathLabel(state);
}

void EveryFourVariableFunction(benchmark::State& state) {
  std::vector<FunctionBits> columns;
  for (std::uint64_t number = 0; number < 65536; ++number) {
    columns.push_back(mincard::FunctionColumnBits(number, 16));
  }
  RunAll(state, columns, 4);
}
BENCHMARK(EveryFourVariableFunction)
    ->ArgName("path")
    ->Arg(kExhaustive)
    ->Arg(kExact)
    ->Unit(benchmark::kMillisecond);

// Ten thousand random five-variable functions, always the same ones. The enumeration
// is not run: some of them have more combinations than it can try.
void RandomFiveVariableFunctions(benchmark::State& state) {
  mincard::RandomGenerator random;
  std::vector<FunctionBits> columns;
  for (int i = 0; i < 10000; ++i) {
    columns.push_back(mincard::FunctionColumnBits(random.RandomBelow(4294967295u), 32));
  }
  RunAll(state, columns, 5);
}
BENCHMARK(RandomFiveVariableFunctions)->ArgName("path")->Arg(kExact)->Unit(benchmark::kMillisecond);

}  // namespace
