// The window's work at six and seven variables, with the option of large cards on: each
// step of the six- and seven-variable samples as Next runs it, with the repaint of the
// card in view (the last step searching on its own thread until its answers are shown
// and their message box painted); the memory that the window takes with 200,000 answers
// of seven variables listed; and how soon Cancel ends a search that would run for
// minutes, until the answers found are shown.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QWindow>
#include <memory>
#include <optional>

#include "app/window/main_window.h"
#include "entry/function_column.h"
#include "window_bench_support.h"

namespace {

using mincard::bench::BoxCloser;
using mincard::bench::NextStep;

// A shown window of the benchmarks' size with large cards offered.
std::unique_ptr<mincard::MainWindow> LargeWindow() {
  auto shown = std::make_unique<mincard::MainWindow>(QStringList{QStringLiteral("/nonexistent")});
  shown->resize(1280, 1000);
  shown->show();
  while (!shown->windowHandle()->isExposed()) QApplication::processEvents();
  shown->findChild<QAction*>(QStringLiteral("largeCardsAction"))->setChecked(true);
  return shown;
}

// Next, and at the last step the wait for the search on its own thread and the answers.
void StepOn(mincard::MainWindow& shown) {
  const bool last = StepAfter(shown.CurrentStep()) == mincard::kLastStep;
  NextStep(shown);
  while (last && shown.CurrentStep() != mincard::kLastStep) QApplication::processEvents();
  QApplication::processEvents();
}

// Step k of the sample of n variables, the steps before it run untimed.
void LargeStep(benchmark::State& state) {
  const auto n = static_cast<std::uint8_t>(state.range(0));
  const auto k = static_cast<int>(state.range(1));
  const std::unique_ptr<mincard::MainWindow> shown = LargeWindow();
  for (auto _ : state) {
    state.PauseTiming();
    shown->SetVarCount(n);
    QApplication::processEvents();
    for (int before = 1; before < k; ++before) StepOn(*shown);
    std::optional<BoxCloser> closer;
    if (k == 10) closer.emplace([&state] { state.PauseTiming(); });
    state.ResumeTiming();
    StepOn(*shown);
    if (k == 10) state.ResumeTiming();
  }
  if (shown->GetCard().VarCount != n || StepNumber(shown->CurrentStep()) != k) {
    state.SkipWithError("the walk did not reach the step");
  }
}
BENCHMARK(LargeStep)
    ->ArgsProduct({{6, 7}, benchmark::CreateDenseRange(1, 10, 1)})
    ->Unit(benchmark::kMillisecond);

// The symmetric function of seven variables that is 1 where the count of ones is among
// the counts.
mincard::BooleanFunction Symmetric(std::initializer_list<int> counts) {
  std::string column;
  for (int row = 0; row < 128; ++row) {
    bool one = false;
    for (int count : counts) one |= std::popcount(static_cast<unsigned>(row)) == count;
    column += one ? '1' : '0';
  }
  return *mincard::ReadFunctionColumn(column).Function;
}

// The resident memory of the process, in megabytes.
double ResidentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  }
  return 0;
}

// S(1, 2) of seven variables has 1,867,776 shortest forms: the window lists the first
// 200,000 that the search keeps. The counters: the memory before the last step and with
// the answers listed, in megabytes, and the answers listed.
void ManyAnswersOfSevenVariables(benchmark::State& state) {
  const std::unique_ptr<mincard::MainWindow> shown = LargeWindow();
  for (auto _ : state) {
    state.PauseTiming();
    shown->StartWith(Symmetric({1, 2}));
    while (StepAfter(shown->CurrentStep()) != mincard::kLastStep) StepOn(*shown);
    state.counters["before_MB"] = ResidentMegabytes();
    const BoxCloser closer([] {});
    state.ResumeTiming();
    StepOn(*shown);
    state.PauseTiming();
    state.counters["listed_MB"] = ResidentMegabytes();
    state.counters["answers"] = static_cast<double>(shown->Answers().size());
    state.ResumeTiming();
  }
}
BENCHMARK(ManyAnswersOfSevenVariables)->Unit(benchmark::kMillisecond)->Iterations(1);

// S(3, 4) of seven variables, whose search runs for minutes: from the click on Cancel,
// a tenth of a second into the search, until its answers are shown.
void CancelASearch(benchmark::State& state) {
  const std::unique_ptr<mincard::MainWindow> shown = LargeWindow();
  auto* cancel = shown->findChild<QPushButton*>(QStringLiteral("cancelSearchButton"));
  for (auto _ : state) {
    state.PauseTiming();
    shown->StartWith(Symmetric({3, 4}));
    while (StepAfter(shown->CurrentStep()) != mincard::kLastStep) StepOn(*shown);
    NextStep(*shown);
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 100) QApplication::processEvents();
    const BoxCloser closer([&state] { state.PauseTiming(); });
    state.ResumeTiming();
    cancel->click();
    while (shown->CurrentStep() != mincard::kLastStep) QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(CancelASearch)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
