// The window's own work for the five-variable sample: each step as Next runs it, with
// the repaint of the card in view, and the card of step 1 built without a view; Back from each
// step, which runs the method again up to the step before; and for the function with 25,434
// shortest answers, the answer list filled and drawn, scrolled a page, and an answer shown on the
// card; the map beside the card painted at each step, and its picture made.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QMessageBox>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/files/settings_store.h"
#include "app/grid/card_grid_model.h"
#include "app/map/map_view.h"
#include "app/map/shown_map.h"
#include "app/session/window_session.h"
#include "app/window/answer_list_model.h"
#include "app/window/answer_panel.h"
#include "app/window/main_window.h"
#include "entry/function_number.h"
#include "window_bench_support.h"

namespace {

using mincard::bench::BoxCloser;
using mincard::bench::NextStep;

std::unique_ptr<mincard::MainWindow> window;
constexpr std::uint32_t kLastStepOfTheSample = 10;

void CloseTheMessageBox() {
  static BoxCloser* closer = nullptr;
  delete closer;
  closer = new BoxCloser([] {});
}

// Step k of the five-variable sample, the steps before it run untimed.
void Step(benchmark::State& state) {
  const auto k = static_cast<std::uint32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // The steps before, each with what it leaves to the event loop, as between a user's
    // presses of Next.
    window->SetVarCount(5);
    QApplication::processEvents();
    for (std::uint32_t before = 1; before < k; ++before) {
      NextStep(*window);
      QApplication::processEvents();
    }
    std::optional<BoxCloser> closer;
    if (k == kLastStepOfTheSample) closer.emplace([&state] { state.PauseTiming(); });
    state.ResumeTiming();
    NextStep(*window);
    // What the step left to the event loop counts too; at step 10 the box's own loop
    // has painted the window, and the time stopped before the box closed.
    QApplication::processEvents();
    if (k == kLastStepOfTheSample) state.ResumeTiming();
  }
}
BENCHMARK(Step)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// Steps 1 to 10 of the five-variable sample in a window that has drawn no card yet, so
// that each cell it shows is drawn for the first time and none is copied from an earlier
// drawing. The counters give each step's time in milliseconds (at step 10, until the box
// and the window under it are painted); the time is that of the whole walk.
void FirstWalk(benchmark::State& state) {
  std::array<double, kLastStepOfTheSample + 1> sums{};
  for (auto _ : state) {
    state.PauseTiming();
    mincard::MainWindow fresh(QStringList{QStringLiteral("/nonexistent")});
    fresh.resize(window->size());
    fresh.show();
    while (!fresh.windowHandle()->isExposed()) QApplication::processEvents();
    fresh.SetVarCount(5);
    QApplication::processEvents();
    state.ResumeTiming();
    for (std::uint32_t k = 1; k <= kLastStepOfTheSample; ++k) {
      QElapsedTimer timer;
      timer.start();
      double ms = 0;
      std::optional<BoxCloser> closer;
      if (k == kLastStepOfTheSample) {
        closer.emplace([&] { ms = static_cast<double>(timer.nsecsElapsed()) / 1e6; });
      }
      NextStep(fresh);
      QApplication::processEvents();
      if (k < kLastStepOfTheSample) ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      sums[k] += ms;
    }
  }
  for (std::uint32_t k = 1; k <= kLastStepOfTheSample; ++k) {
    state.counters[QStringLiteral("step%1").arg(k, 2, 10, QLatin1Char('0')).toStdString()] =
        sums[k] / static_cast<double>(state.iterations());
  }
}
BENCHMARK(FirstWalk)->Unit(benchmark::kMillisecond);

// The window's start: made with step 0 of the four-variable sample, shown and painted
// once, as a user sees it come up, and closed.
void WindowStart(benchmark::State& state) {
  for (auto _ : state) {
    mincard::MainWindow fresh(QStringList{QStringLiteral("/nonexistent")});
    fresh.show();
    while (!fresh.windowHandle()->isExposed()) QApplication::processEvents();
    fresh.repaint();
  }
}
BENCHMARK(WindowStart)->Unit(benchmark::kMillisecond);

// Building the card of step 1 for the five-variable sample: the method's step and the
// grid's model taking the card, without a view to draw it.
void BuildCardModel(benchmark::State& state) {
  mincard::WindowSession session;
  const mincard::CardGridModel model(session);
  for (auto _ : state) {
    state.PauseTiming();
    session.SetVarCount(5);
    state.ResumeTiming();
    session.Next();
  }
  if (session.Get().CurrentStep() != mincard::Step::BuildCard ||
      model.Mode() != mincard::TableMode::Card || model.rowCount() != 32) {
    state.SkipWithError("step 1 did not build the card");
  }
}
BENCHMARK(BuildCardModel)->Unit(benchmark::kMillisecond);

// Back from step k of the five-variable sample (10: from the answers), with its display,
// by the menu entry (the button would add its own repaint).
void Back(benchmark::State& state) {
  const auto k = static_cast<std::uint32_t>(state.range(0));
  auto* entry = window->findChild<QAction*>(QStringLiteral("backAction"));
  for (auto _ : state) {
    state.PauseTiming();
    window->SetVarCount(5);
    for (std::uint32_t step = 1; step <= k; ++step) {
      if (step == 10) CloseTheMessageBox();
      NextStep(*window);
      QApplication::processEvents();
    }
    state.ResumeTiming();
    entry->trigger();
  }
}
BENCHMARK(Back)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// The answer panel of the window's size, its list showing the 25,434 answers of the
// five-variable function 2147417832, which the session holds.
struct ListedAnswers {
  ListedAnswers() {
    session.StartWith(mincard::FunctionWithNumber(5, 2147417832));
    while (session.Next()) {
    }
    panel.SetModel(&model);
    panel.resize(700, 170);
    panel.show();
    // Drawn only once the window system shows it.
    while (!panel.windowHandle()->isExposed()) QApplication::processEvents();
    panel.List()->doItemsLayout();
  }
  mincard::WindowSession session;
  mincard::AnswerListModel model{session};
  mincard::AnswerPanel panel;
};

// The list of 25,434 answers shown anew, laid out and drawn: the view reads them from the
// session, which holds them from the last step on.
void ListAnswers(benchmark::State& state) {
  ListedAnswers listed;
  QListView* list = listed.panel.List();
  for (auto _ : state) {
    list->reset();
    list->doItemsLayout();
    list->viewport()->repaint();
  }
  state.counters["answers"] = static_cast<double>(listed.model.rowCount());
}
BENCHMARK(ListAnswers)->Unit(benchmark::kMillisecond);

// One page further down the list of 25,434 answers, drawn.
void ScrollAnswers(benchmark::State& state) {
  ListedAnswers listed;
  QListView* list = listed.panel.List();
  QScrollBar* bar = list->verticalScrollBar();
  for (auto _ : state) {
    bar->setValue(bar->value() + bar->pageStep() < bar->maximum() ? bar->value() + bar->pageStep()
                                                                  : 0);
    list->viewport()->repaint();
  }
}
BENCHMARK(ScrollAnswers)->Unit(benchmark::kMicrosecond);

// The five-variable sample's answer chosen in the window's list, the card repainted.
void ChooseAnswer(benchmark::State& state) {
  window->SetVarCount(5);
  for (std::uint32_t step = 1; step <= 10; ++step) {
    if (step == 10) CloseTheMessageBox();
    NextStep(*window);
  }
  auto* list = window->findChild<QListView*>(QStringLiteral("answerList"));
  for (auto _ : state) {
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    QApplication::processEvents();  // the card's repaint, as the event loop runs it
    state.PauseTiming();
    list->clearSelection();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(ChooseAnswer)->Unit(benchmark::kMillisecond);

// The map of the five-variable sample painted at step k, as the window shows it (at step
// 10 with the first answer's loops): the painting alone, the picture made beforehand.
// Second argument 1: the map widened to half the window, as for a lecture, its cells
// larger.
void PaintMap(benchmark::State& state) {
  const auto k = static_cast<std::uint32_t>(state.range(0));
  auto* splitter = window->findChild<QSplitter*>(QStringLiteral("cardMapSplitter"));
  const int width = splitter->width();
  splitter->setSizes(state.range(1) ? QList<int>{width / 2, width / 2} : QList<int>{width, 0});
  window->SetVarCount(5);
  for (std::uint32_t step = 1; step <= k; ++step) {
    if (step == 10) CloseTheMessageBox();
    NextStep(*window);
  }
  QApplication::processEvents();
  if (k == 10) {
    auto* list = window->findChild<QListView*>(QStringLiteral("answerList"));
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    QApplication::processEvents();
  }
  auto* map = window->findChild<mincard::MapView*>(QStringLiteral("mapView"));
  for (auto _ : state) map->repaint();
  if (map->Content().VarCount != 5 || (k >= 7 && map->Content().Loops.empty())) {
    state.SkipWithError("the map does not show the sample's step");
  }
  state.counters["loops"] = static_cast<double>(map->Content().Loops.size());
  state.counters["cell"] = map->Placement().Cell;
}
BENCHMARK(PaintMap)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// What the window does for the map after each step, besides painting it: the map's
// content read from the controller, its cells fitted to the view and its picture made,
// for the five-variable sample at step 10 with the first answer shown.
void MakeMapPicture(benchmark::State& state) {
  window->SetVarCount(5);
  for (std::uint32_t step = 1; step <= 10; ++step) {
    if (step == 10) CloseTheMessageBox();
    NextStep(*window);
  }
  auto* list = window->findChild<QListView*>(QStringLiteral("answerList"));
  list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
  QApplication::processEvents();
  const auto* map = window->findChild<mincard::MapView*>(QStringLiteral("mapView"));
  std::size_t bands = 0;
  for (auto _ : state) {
    const mincard::MapContent content = mincard::ShownMap(
        window->findChild<mincard::WindowSession*>(QStringLiteral("windowSession"))->Get(),
        Qt::blue);
    const mincard::MapShape shape = mincard::MapShapeOf(content.VarCount);
    const int cell = mincard::CellToFit(shape, map->font(), map->size(), mincard::kMaxMapCell);
    const mincard::MapPicture picture =
        mincard::DrawnMap(content, mincard::PlaceMap(shape, map->font(), cell), map->font(),
                          mincard::MapColoursOf(map->palette()));
    bands = picture.Bands.size();
  }
  state.counters["bands"] = static_cast<double>(bands);
}
BENCHMARK(MakeMapPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The choices that the benchmarks make (large cards) never reach the user's settings.
  QTemporaryDir settings;
  mincard::SetSettingsFolder(settings.path());
  window = std::make_unique<mincard::MainWindow>(QStringList{QStringLiteral("/nonexistent")});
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
