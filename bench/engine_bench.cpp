// Step 10 and the whole method, by the exact search and, where it can finish, by the
// enumeration of every combination, side by side; the text of every answer is composed,
// as mincard-cli writes it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/answer_text_writer.h"
#include "engine/method.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/random.h"
#include "entry/random_function.h"

namespace {

using mincard::BooleanFunction;
using mincard::Method;
using mincard::Step;

// Composes the text of every answer, as mincard-cli writes them; gives their count.
std::size_t ComposeTexts(const mincard::AnswerList& list) {
  static mincard::Answer answer;
  static std::string text;
  static mincard::AnswerTextWriter writer;
  writer.SetCommonStart(list.Unique());
  for (std::size_t i = 0; i < list.Size(); ++i) {
    list.Read(i, answer);
    text.clear();
    writer.Append(text, answer);
    benchmark::DoNotOptimize(text.data());
  }
  return list.Size();
}

enum Path { kExact, kExhaustive };

void ChoosePath(Method& method, const benchmark::State& state) {
  if (state.range(0) == kExact) {
    method.UseExactSearch({});
  } else {
    method.UseExhaustiveEnumeration({});
  }
}

void SetPathLabel(benchmark::State& state) {
  state.SetLabel(state.range(0) == kExact ? "exact" : "exhaustive");
}

// Step 10 alone on the function with the number in range(1) of range(2) variables.
void StepTen(benchmark::State& state) {
  const auto vars = static_cast<std::uint8_t>(state.range(2));
  Method method;
  method.SetFunction(mincard::FunctionWithNumber(vars, static_cast<std::uint64_t>(state.range(1))));
  ChoosePath(method, state);
  std::size_t answers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    method.Restart(vars);
    for (int k = 1; k <= 9; ++k) method.RunStep(mincard::StepNumbered(k));
    state.ResumeTiming();
    method.RunStep(Step::ListAnswers);
    answers = ComposeTexts(method.Outcome().List);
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
void RunAll(benchmark::State& state, const std::vector<BooleanFunction>& functions) {
  Method method;
  ChoosePath(method, state);
  for (auto _ : state) {
    for (const BooleanFunction& function : functions) {
      method.Restart(static_cast<std::uint8_t>(function.VarCount()));
      method.SetFunction(function);
      while (method.Next()) {
      }
      benchmark::DoNotOptimize(ComposeTexts(method.Outcome().List));
    }
  }
  SetPathLabel(state);
}

void EveryFourVariableFunction(benchmark::State& state) {
  std::vector<BooleanFunction> functions;
  for (std::uint64_t number = 0; number < 65536; ++number) {
    functions.push_back(mincard::FunctionWithNumber(4, number));
  }
  RunAll(state, functions);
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
  std::vector<BooleanFunction> functions;
  for (int i = 0; i < 10000; ++i) {
    functions.push_back(mincard::FunctionWithNumber(5, random.RandomBelow(4294967295u)));
  }
  RunAll(state, functions);
}
BENCHMARK(RandomFiveVariableFunctions)->ArgName("path")->Arg(kExact)->Unit(benchmark::kMillisecond);

// Ten thousand random five-variable functions with about a quarter of their rows
// don't-care rows (the random function of the window's menu), beside the ten thousand
// without: such a function must take no longer.
void RandomFiveVariableFunctionsWithDontCares(benchmark::State& state) {
  mincard::RandomGenerator random;
  std::vector<BooleanFunction> functions;
  for (int i = 0; i < 10000; ++i) {
    functions.push_back(mincard::RandomFunctionWithDontCares(5, random));
  }
  RunAll(state, functions);
}
BENCHMARK(RandomFiveVariableFunctionsWithDontCares)
    ->ArgName("path")
    ->Arg(kExact)
    ->Unit(benchmark::kMillisecond);

// The twenty functions of bench/eight_variable_functions.txt, each through steps 0 to
// 10 with every shortest answer listed: the counters give the median, the 90th
// percentile and the largest of their times, in seconds.
void EightVariableFunctions(benchmark::State& state) {
  std::vector<BooleanFunction> functions;
  std::ifstream file(MINCARD_EIGHT_VARIABLE_SET);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (auto function = mincard::ReadFunctionColumn(line).Function) functions.push_back(*function);
  }
  if (functions.empty()) {
    state.SkipWithError("no functions in " MINCARD_EIGHT_VARIABLE_SET);
    return;
  }
  Method method;
  method.UseExactSearch({});
  std::vector<double> seconds;
  for (auto _ : state) {
    seconds.clear();
    for (const BooleanFunction& function : functions) {
      const auto start = std::chrono::steady_clock::now();
      method.Restart(8);
      method.SetFunction(function);
      while (method.Next()) {
      }
      benchmark::DoNotOptimize(ComposeTexts(method.Outcome().List));
      seconds.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(seconds.begin(), seconds.end());
  const auto at = [&](double share) {
    return seconds[static_cast<std::size_t>(share * static_cast<double>(seconds.size() - 1) + 0.5)];
  };
  state.counters["median_s"] = at(0.5);
  state.counters["p90_s"] = at(0.9);
  state.counters["max_s"] = seconds.back();
}
BENCHMARK(EightVariableFunctions)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
