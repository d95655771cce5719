// Step 10 on the hardest four-variable function, and the whole method over every
// four-variable function.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/method.h"
#include "entry/function_number.h"

namespace {

using mincard::Method;

class Column {
 public:
  explicit Column(std::uint64_t number, unsigned rows)
      : bits_(mincard::FunctionColumn(number, rows)) {
    for (const char& c : bits_) views_.push_back({&c, 1});
  }
  mincard::FunctionValues Values() const { return views_; }

 private:
  std::string bits_;
  std::vector<std::string_view> views_;
};

void StepTenOf32766(benchmark::State& state) {
  const Column column(32766, 16);
  Method method;
  for (auto _ : state) {
    state.PauseTiming();
    method.Restart(4);
    for (std::uint32_t k = 1; k <= 9; ++k) method.RunStep(k, column.Values());
    state.ResumeTiming();
    method.RunStep(10, column.Values());
    benchmark::DoNotOptimize(method.Outcome().List.Answers().size());
  }
}
BENCHMARK(StepTenOf32766)->Unit(benchmark::kMillisecond);

void AllFourVariableFunctions(benchmark::State& state) {
  std::vector<Column> columns;
  for (std::uint64_t number = 0; number < 65536; ++number) columns.emplace_back(number, 16);
  Method method;
  for (auto _ : state) {
    for (const Column& column : columns) {
      method.Restart(4);
      while (method.Next(column.Values())) {
      }
      benchmark::DoNotOptimize(method.Outcome().List.Answers().size());
    }
  }
}
BENCHMARK(AllFourVariableFunctions)->Unit(benchmark::kMillisecond);

}  // namespace
