// The window's own work per step for the five-variable sample: each step as Next runs
// it, with the repaint of the card in view, and the build of the card at step 1 alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "app/main_window.h"

namespace {

std::unique_ptr<mincard::TfmMinimizingCard> window;

// Step k of the five-variable sample, the steps before it run untimed.
void Step(benchmark::State& state) {
  const auto k = static_cast<std::uint32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    window->SetVarCount(5);
    for (std::uint32_t before = 1; before < k; ++before) window->RunStep(before);
    QTimer closer;  // the answers' message box closes as soon as it is shown
    if (k == 10) {
      QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
      });
      closer.start(0);
    }
    state.ResumeTiming();
    window->RunStep(k);
  }
}
BENCHMARK(Step)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  window = std::make_unique<mincard::TfmMinimizingCard>(QStringLiteral("/nonexistent"));
  window->resize(1280, 1000);
  window->show();
  // Painting needs a window on the screen.
  while (!window->windowHandle()->isExposed()) QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window.reset();
  return 0;
}
