// The grid under the mouse and the keyboard as people use them: the wheel, touchpad and
// kinetic scrolling over every part of the grid, the selection that a rebuilt grid
// keeps, and the captions of the window's controls.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/grid/fixed_cells_table.h"
#include "app/language/window_language.h"
#include "app/window/settings_dialog.h"
#include "window_test_support.h"

namespace {

// One gesture: the wheel events it sends and which way it should move the grid.
struct Gesture {
  QPoint angle;                     // per event
  QPoint pixels;                    // per event; empty for a mouse wheel
  Qt::KeyboardModifiers modifiers;  // held during the gesture
  int events = 1;                   // how many events of the gesture
  bool kinetic = false;             // a touchpad flick: phases, then momentum
  int horizontal = 0;               // the expected direction of each scroll bar: -1, 0, 1
  int vertical = 0;
};

enum class Area { Body, HeaderRow, LabelColumn, Corner, FarCorner };

// Sends the wheel events of the gesture at a point of the grid, through the window as
// the window system delivers them.
void Send(MainWindow& window, QWidget* over, QPoint at, const Gesture& gesture) {
  QWindow* handle = window.windowHandle();
  const QPoint inWindow = over->mapTo(&window, at);
  const QPointF global = over->mapToGlobal(at);
  auto send = [&](Qt::ScrollPhase phase, QPoint pixels, QPoint angle) {
    QWheelEvent event(
        inWindow, global, pixels, angle, Qt::NoButton, gesture.modifiers, phase, false,
        gesture.pixels.isNull() ? Qt::MouseEventNotSynthesized : Qt::MouseEventSynthesizedBySystem);
    QGuiApplication::sendEvent(handle, &event);
  };
  if (!gesture.kinetic && gesture.pixels.isNull()) {
    for (int i = 0; i < gesture.events; ++i) send(Qt::NoScrollPhase, {}, gesture.angle);
    return;
  }
  send(Qt::ScrollBegin, {}, {});
  for (int i = 0; i < gesture.events; ++i) send(Qt::ScrollUpdate, gesture.pixels, gesture.angle);
  send(Qt::ScrollEnd, {}, {});
  if (!gesture.kinetic) return;
  for (int i = 0; i < gesture.events; ++i) {
    send(Qt::ScrollMomentum, gesture.pixels / 2, gesture.angle / 2);
  }
  send(Qt::ScrollEnd, {}, {});
}

// The widget and the point in it where the wheel is turned.
std::pair<QWidget*, QPoint> PlaceOf(FixedCellsTable* grid, Area area) {
  QWidget* body = grid->viewport();
  const int fixedWidth = grid->columnWidth(0);
  const int fixedHeight = grid->rowHeight(0);
  switch (area) {
    case Area::HeaderRow:
      return {Child<QTableView>(*grid, "topRowsView")->viewport(),
              {body->width() - 5, fixedHeight / 2}};
    case Area::LabelColumn:
      return {Child<QTableView>(*grid, "leftColumnsView")->viewport(),
              {fixedWidth / 2, body->height() - 5}};
    case Area::Corner:
      return {Child<QTableView>(*grid, "cornerView")->viewport(), {2, 2}};
    case Area::FarCorner:  // the empty part of a grid smaller than its window
      return {body, {body->width() - 2, body->height() - 2}};
    case Area::Body:
      break;
  }
  return {body,
          {fixedWidth + (body->width() - fixedWidth) / 2,
           fixedHeight + (body->height() - fixedHeight) / 2}};
}

// -1, 0 or 1.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

// Where the scroll bar can go from its value in the given direction.
bool HasRoom(const QScrollBar* bar, int direction) {
  return direction > 0 ? bar->value() < bar->maximum() : bar->value() > bar->minimum();
}

const Gesture kWheelDown{{0, -120}, {}, {}, 1, false, 0, 1};
const Gesture kWheelUp{{0, 120}, {}, {}, 1, false, 0, -1};
const Gesture kWheelRight{{-120, 0}, {}, {}, 1, false, 1, 0};
const Gesture kWheelLeft{{120, 0}, {}, {}, 1, false, -1, 0};
const Gesture kShiftWheelDown{{0, -120}, {}, Qt::ShiftModifier, 1, false, 1, 0};
const Gesture kShiftWheelUp{{0, 120}, {}, Qt::ShiftModifier, 1, false, -1, 0};
const Gesture kTouchpadDown{{0, -24}, {0, -20}, {}, 12, false, 0, 1};
const Gesture kTouchpadRight{{-24, 0}, {-20, 0}, {}, 12, false, 1, 0};
const Gesture kFlickUp{{0, 48}, {0, 40}, {}, 6, true, 0, -1};

}  // namespace

Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Area)

class GridInputTest : public QObject {
  Q_OBJECT

 private:
  // Sends the gesture from the middle of the scroll ranges and from both of their ends;
  // each scroll bar moves the expected way when it can, and stays where it cannot.
  static void CheckGesture(MainWindow& window, Area area, const Gesture& gesture) {
    auto* grid = Child<FixedCellsTable>(window, "grid");
    QScrollBar* bars[] = {grid->horizontalScrollBar(), grid->verticalScrollBar()};
    const int expected[] = {gesture.horizontal, gesture.vertical};
    for (int start : {0, 1, 2}) {  // the minimum, the middle, the maximum
      for (QScrollBar* bar : bars) {
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) * start / 2);
      }
      const int before[] = {bars[0]->value(), bars[1]->value()};
      const bool room[] = {HasRoom(bars[0], expected[0]), HasRoom(bars[1], expected[1])};
      const auto [over, at] = PlaceOf(grid, area);
      Send(window, over, at, gesture);
      for (int b = 0; b < 2; ++b) {
        const int moved = Sign(bars[b]->value() - before[b]);
        QCOMPARE(moved, room[b] ? expected[b] : 0);
      }
      // The fixed cells follow the table.
      QCOMPARE(Child<QTableView>(*grid, "topRowsView")->horizontalScrollBar()->value(),
               bars[0]->value());
      QCOMPARE(Child<QTableView>(*grid, "leftColumnsView")->verticalScrollBar()->value(),
               bars[1]->value());
    }
  }

 private slots:
  void wheelScrollsTheGrid_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<int>("step");
    QTest::addColumn<Area>("area");
    const std::pair<const char*, Area> areas[] = {{"body", Area::Body},
                                                  {"header row", Area::HeaderRow},
                                                  {"label column", Area::LabelColumn},
                                                  {"corner", Area::Corner},
                                                  {"far corner", Area::FarCorner}};
    for (int varCount = 1; varCount <= 5; ++varCount) {
      for (int step : {0, 1}) {
        for (const auto& [name, area] : areas) {
          QTest::addRow("n=%d step %d, %s", varCount, step, name) << varCount << step << area;
        }
      }
    }
  }
  void wheelScrollsTheGrid() {
    QFETCH(int, varCount);
    QFETCH(int, step);
    QFETCH(Area, area);
    ShownWindow window;
    window->resize(640, 480);
    window->SetVarCount(static_cast<std::uint8_t>(varCount));
    if (step == 1) StepOn(*window);
    QCOMPARE(window->CurrentStep(), mincard::StepNumbered(step));
    for (const Gesture& gesture : {kWheelDown, kWheelUp, kWheelRight, kWheelLeft, kShiftWheelDown,
                                   kShiftWheelUp, kTouchpadDown, kTouchpadRight, kFlickUp}) {
      CheckGesture(*window, area, gesture);
    }
  }

  // The five-variable card scrolls by the wheel at every step, the answers' included.
  void wheelAtEveryStep() {
    ShownWindow window;
    window->SetVarCount(5);
    for (std::uint32_t step = 1; step <= 10; ++step) {
      RunTo(*window, static_cast<int>(step));
      for (Area area : {Area::Body, Area::HeaderRow, Area::LabelColumn}) {
        CheckGesture(*window, area, kWheelDown);
        CheckGesture(*window, area, kShiftWheelUp);
      }
    }
    QVERIFY(window->GetCard().VarCount == 5 && window->Answers().size() > 0);
  }

  // One wheel step moves whole rows: the row under the header is never cut.
  void wheelMovesWholeRowsAndColumns() {
    ShownWindow window;
    window->SetVarCount(5);
    StepOn(*window);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    Send(*window, grid->viewport(), {200, 200}, kTouchpadDown);
    Send(*window, grid->viewport(), {200, 200}, kTouchpadRight);
    const int firstRow = grid->rowAt(0);
    const int firstColumn = grid->columnAt(0);
    QVERIFY(firstRow > 0 && firstColumn > 0);
    QCOMPARE(grid->rowViewportPosition(firstRow), 0);
    QCOMPARE(grid->columnViewportPosition(firstColumn), 0);
  }

  // A rebuilt grid selects its current cell alone: nothing selected on the truth table,
  // by a click or a drag, stays highlighted on the card or on the next truth table.
  void rebuiltGridSelectsOnlyTheCurrentCell_data() {
    QTest::addColumn<bool>("restart");
    QTest::newRow("step 1 builds the card") << false;
    QTest::newRow("restart rebuilds the truth table") << true;
  }
  void rebuiltGridSelectsOnlyTheCurrentCell() {
    QFETCH(bool, restart);
    ShownWindow window;
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    if (restart) StepOn(*window);
    SetCurrentCell(*grid, 5, restart ? 3 : 4);
    SelectRange(*grid, 3, 1, 9, grid->model()->columnCount() - 1);
    QVERIFY(grid->selectionModel()->selectedIndexes().size() > 1);
    if (restart) {
      QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    } else {
      QTest::mouseClick(Child<QPushButton>(*window, "nextButton"), Qt::LeftButton);
    }
    const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front(), grid->currentIndex());
  }

  // The keys move inside the grid without ever landing on a fixed cell, and Tab leaves
  // it: on the card of five variables, Home, End and the Page keys reach every edge.
  void keysMoveInTheGridAndTabLeavesIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("from");  // (column, row)
    QTest::addColumn<QPoint>("to");    // -1: the last column or row
    QTest::newRow("Home") << int{Qt::Key_Home} << 0 << QPoint(9, 7) << QPoint(1, 7);
    QTest::newRow("End") << int{Qt::Key_End} << 0 << QPoint(9, 7) << QPoint(-1, 7);
    QTest::newRow("Ctrl+Home") << int{Qt::Key_Home} << int{Qt::ControlModifier} << QPoint(9, 7)
                               << QPoint(1, 1);
    QTest::newRow("Ctrl+End") << int{Qt::Key_End} << int{Qt::ControlModifier} << QPoint(9, 7)
                              << QPoint(-1, -1);
    QTest::newRow("Page Up from near the top")
        << int{Qt::Key_PageUp} << 0 << QPoint(9, 2) << QPoint(9, 1);
    QTest::newRow("left at the first column")
        << int{Qt::Key_Left} << 0 << QPoint(1, 7) << QPoint(1, 7);
    QTest::newRow("up at the first row") << int{Qt::Key_Up} << 0 << QPoint(4, 1) << QPoint(4, 1);
    QTest::newRow("down") << int{Qt::Key_Down} << 0 << QPoint(4, 1) << QPoint(4, 2);
  }
  void keysMoveInTheGridAndTabLeavesIt() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    ShownWindow window;
    window->SetVarCount(5);
    StepOn(*window);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    const int rows = grid->model()->rowCount();
    const int columns = grid->model()->columnCount();
    SetCurrentCell(*grid, from.y(), from.x());
    grid->setFocus();
    QTest::keyClick(grid, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(grid->currentIndex().row(), to.y() < 0 ? rows - 1 : to.y());
    QCOMPARE(grid->currentIndex().column(), to.x() < 0 ? columns - 1 : to.x());
    QVERIFY(grid->hasFocus());

    // Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab each take the focus out of the grid and
    // leave its current cell.
    const QModelIndex current = grid->currentIndex();
    using Tab = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    for (const auto& [tabKey, tabModifiers] :
         {Tab{Qt::Key_Tab, Qt::NoModifier}, Tab{Qt::Key_Backtab, Qt::ShiftModifier},
          Tab{Qt::Key_Tab, Qt::ControlModifier},
          Tab{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}}) {
      grid->setFocus();
      QTest::keyClick(grid, tabKey, tabModifiers);
      QVERIFY2(!grid->hasFocus(),
               qPrintable(QKeySequence(tabKey | tabModifiers.toInt()).toString()));
      QCOMPARE(grid->currentIndex(), current);
    }
  }

  // After the last step Tab goes from the grid to the list of answers.
  void tabReachesTheAnswerList() {
    ShownWindow window;
    RunToTheAnswers(*window);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<QListView>(*window, "answerList"));
  }

  // Every caption of both windows fits its control in the font it is shown in, in
  // Russian and once the windows have switched to English.
  void captionsShowWhole() {
    ShownWindow window;
    mincard::SettingsDialog settings(&*window);
    settings.show();
    for (const mincard::Language language :
         {mincard::Language::Russian, mincard::Language::English}) {
      mincard::SetUiLanguage(language);
      // The new texts ask their layouts again, and those ask their parents in turn.
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      for (QWidget* top : std::initializer_list<QWidget*>{&*window, &settings}) {
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
          if (!button->isVisible() || button->text().isEmpty()) continue;
          QVERIFY2(button->width() >= button->sizeHint().width(),
                   qPrintable(button->objectName() + " cuts '" + button->text() + "'"));
        }
        for (QLabel* label : top->findChildren<QLabel*>()) {
          if (!label->isVisible() || label->text().isEmpty()) continue;
          const bool fits = label->wordWrap()
                                ? label->height() >= label->heightForWidth(label->width())
                                : label->contentsRect().width() >= label->sizeHint().width();
          QVERIFY2(fits, qPrintable(label->objectName() + " cuts '" + label->text() + "'"));
          // A wrapped caption may be wider than the panel it stands on, but its text stays
          // on that panel, clear of the panels beside it.
          QWidget* panel = label->parentWidget();
          const QRect text = label->fontMetrics().boundingRect(
              label->contentsRect(), Qt::TextWordWrap | label->alignment(), label->text());
          const QRect shown(label->mapTo(panel->parentWidget(), text.topLeft()), text.size());
          QVERIFY2(panel->geometry().contains(shown),
                   qPrintable(label->objectName() + " runs off its panel"));
          for (QFrame* other :
               panel->parentWidget()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            if (other == panel || !other->isVisible()) continue;
            QVERIFY2(!other->geometry().intersects(shown),
                     qPrintable(label->objectName() + " runs under " + other->objectName()));
          }
        }
      }
    }
    mincard::SetUiLanguage(mincard::Language::Russian);
  }

  // Qt's own dialogs speak the program's language, and change with it.
  void standardDialogsFollowTheLanguage() {
    QVERIFY(mincard::SetUiLanguage(mincard::Language::Russian));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Open);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    QCOMPARE(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Открыть"));
    QVERIFY(mincard::SetUiLanguage(mincard::Language::English));
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QVERIFY(mincard::SetUiLanguage(mincard::Language::Russian));
  }
};

QTEST_MAIN(GridInputTest)
#include "grid_input_test.moc"
