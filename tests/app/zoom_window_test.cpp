// The lecture hall: Ctrl++, Ctrl+−, Ctrl+0, the menu's entries and Ctrl with the wheel
// over the card scale the card, the map, the step text and the answers together, kept for
// the next start; F11 shows the window full screen. At 200 % on a 1920 × 1080 screen (this
// test's offscreen screen) the four-variable card, its step text and the map are all in
// view at once up to the last step, and there the answers with them.
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>
#include <cmath>

#include "app/files/settings_store.h"
#include "window_test_support.h"

namespace {

class ZoomWindowTest : public QObject {
  Q_OBJECT

  std::optional<QTemporaryDir> settings_;

  static int GridPixels(MainWindow& window) {
    return Child<FixedCellsTable>(window, "grid")->font().pixelSize();
  }

  // The height of the answer list's font, in pixels as drawn.
  static double AnswerPixels(MainWindow& window) {
    return QFontMetricsF(Child<QListView>(window, "answerList")->font()).height();
  }

  // Turns the wheel over the card's body by whole notches, Ctrl held.
  static void CtrlWheel(MainWindow& window, int notches) {
    QWidget* body = Child<FixedCellsTable>(window, "grid")->viewport();
    const QPoint at = body->rect().center();
    QWheelEvent event(at, body->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(body, &event);
  }

 private slots:
  void init() {
    QVERIFY(settings_.emplace().isValid());
    KeepSettingsIn(settings_->path());
  }

  void keysMenuAndWheelScaleTogether() {
    ShownWindow window;
    QCOMPARE(GridPixels(*window), 16);
    auto* text = Child<QPlainTextEdit>(*window, "stepText");
    auto* map = Child<QWidget>(*window, "mapView");
    QCOMPARE(text->font().pixelSize(), 13);
    RunToTheAnswers(*window);
    const double answers = AnswerPixels(*window);
    const struct {
      QKeyCombination key;  // or the wheel's notches, with no key
      int wheel;
      int grid;  // the card's font after it, in pixels
      int step;
      int map;
      int percent;  // of the answers' font
    } walk[] = {
        {Qt::CTRL | Qt::Key_Plus, 0, 20, 16, 14, 125},
        {Qt::CTRL | Qt::Key_Equal, 0, 24, 20, 17, 150},
        {Qt::CTRL | Qt::Key_Minus, 0, 20, 16, 14, 125},
        {{}, 2, 28, 23, 19, 175},
        {{}, -1, 24, 20, 17, 150},
        {Qt::CTRL | Qt::Key_0, 0, 16, 13, 11, 100},
        {Qt::CTRL | Qt::Key_Minus, 0, 12, 10, 8, 75},
        {Qt::CTRL | Qt::Key_Minus, 0, 8, 7, 6, 50},
        {Qt::CTRL | Qt::Key_Minus, 0, 8, 7, 6, 50},  // 50 % is the least
    };
    for (const auto& step : walk) {
      if (step.wheel != 0) {
        CtrlWheel(*window, step.wheel);
      } else {
        PressShortcut(*window, step.key.key(), step.key.keyboardModifiers());
      }
      QCOMPARE(GridPixels(*window), step.grid);
      QCOMPARE(text->font().pixelSize(), step.step);
      QCOMPARE(map->font().pixelSize(), step.map);
      // Within a pixel or two of the scale: a font's height is whole pixels.
      const double expected = answers * step.percent / 100;
      QVERIFY2(
          std::abs(AnswerPixels(*window) - expected) <= 2,
          qPrintable(QStringLiteral("%1 px, not %2").arg(AnswerPixels(*window)).arg(expected)));
    }
    Child<QAction>(*window, "zoomInAction")->trigger();
    QCOMPARE(GridPixels(*window), 12);
    // The wheel without Ctrl scrolls as before and keeps the scale.
    QWidget* body = Child<FixedCellsTable>(*window, "grid")->viewport();
    QWheelEvent plain(body->rect().center(), body->mapToGlobal(body->rect().center()), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(body, &plain);
    QCOMPARE(GridPixels(*window), 12);
  }

  void theScaleIsKeptForTheNextStart() {
    {
      ShownWindow window;
      PressShortcut(*window, Qt::Key_Plus, Qt::ControlModifier);
      PressShortcut(*window, Qt::Key_Plus, Qt::ControlModifier);
    }
    QVERIFY(mincard::testing::ReadFile(mincard::SettingsFilePath()).contains("zoom=150\n"));
    ShownWindow window;
    QCOMPARE(GridPixels(*window), 24);
  }

  void fullScreenAndBack() {
    ShownWindow window;
    PressShortcut(*window, Qt::Key_F11, {});
    QTRY_VERIFY(window->isFullScreen());
    QVERIFY(Child<QAction>(*window, "fullScreenAction")->isChecked());
    PressShortcut(*window, Qt::Key_F11, {});
    QTRY_VERIFY(!window->isFullScreen());
  }

  // Every row and column of the four-variable card in view without scrolling, the step's
  // whole text, and the map at no less than its smallest size, the window maximized; at
  // the last step the answers too, at twice their size, each line whole and every answer
  // in view, with every column of the card.
  void twoHundredPercentOnAProjectorShowsCardTextAndMap() {
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    ShownWindow window;
    window->showMaximized();
    QTRY_COMPARE(window->frameGeometry().size(), QSize(1920, 1080));
    const double answers = AnswerPixels(*window);
    for (int k = 0; k < 4; ++k) PressShortcut(*window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(GridPixels(*window), 32);
    QVERIFY(std::abs(AnswerPixels(*window) - 2 * answers) <= 2);
    for (int step = 1; step <= 10; ++step) {
      RunTo(*window, step);
      QApplication::processEvents();
      auto* grid = Child<FixedCellsTable>(*window, "grid");
      // At the last step the answers under the card take the height of a few of its rows.
      if (step < 10) {
        QVERIFY2(grid->verticalScrollBar()->maximum() == 0, qPrintable(QString::number(step)));
      }
      QVERIFY2(grid->horizontalScrollBar()->maximum() == 0, qPrintable(QString::number(step)));
      auto* text = Child<QPlainTextEdit>(*window, "stepText");
      QVERIFY2(text->verticalScrollBar()->maximum() == 0,
               qPrintable(QStringLiteral("step %1: the text scrolls").arg(step)));
      auto* map = Child<QWidget>(*window, "mapView");
      QVERIFY(map->isVisible());
      QVERIFY2(map->width() >= map->minimumSizeHint().width() &&
                   map->height() >= map->minimumSizeHint().height(),
               qPrintable(QStringLiteral("step %1: the map is cut").arg(step)));
      QList<QWidget*> parts{grid, text, map};
      if (step == 10) {
        auto* list = Child<QListView>(*window, "answerList");
        QVERIFY(list->isVisible());
        QVERIFY(list->model()->rowCount() > 1);
        QVERIFY2(list->verticalScrollBar()->maximum() == 0, "the answers scroll");
        QVERIFY2(list->horizontalScrollBar()->maximum() == 0, "an answer is cut");
        parts << list;
      }
      // None of them reaches past the window.
      for (const QWidget* part : parts) {
        const QRect inWindow(part->mapTo(&*window, QPoint()), part->size());
        QVERIFY2(window->rect().contains(inWindow), part->objectName().toLatin1().constData());
      }
    }
  }
};

}  // namespace

QTEST_MAIN(ZoomWindowTest)
#include "zoom_window_test.moc"
