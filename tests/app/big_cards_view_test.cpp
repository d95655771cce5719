// The cards of six and seven variables in the window: the header row and the label
// column stay in place while the wheel and the keys scroll the card by whole rows and
// columns, a mark far from the start names itself under the mouse, and the legend stays
// beside the card as it is beside a small one.
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include "app/grid/fixed_cells_table.h"
#include "app/grid/grid_roles.h"
#include "app/window/legend_widgets.h"
#include "app/window/mark_legend.h"
#include "engine/card.h"
#include "window_test_support.h"

using namespace mincard;

namespace {

// How the card is scrolled: notches of the wheel, with or without Shift, or a key
// pressed so many times in the grid.
struct Scroll {
  QPoint angle;  // of each notch; none for a key
  Qt::KeyboardModifiers modifiers;
  int key = 0;
  int times = 1;
  bool down = false;  // which scroll bars move
  bool right = false;
};

// A notch of the wheel over the middle of the grid's cells, sent to the window as the
// window system sends it.
void TurnWheel(MainWindow& window, FixedCellsTable& grid, const Scroll& scroll) {
  const QPoint at = grid.viewport()->rect().center();
  QWheelEvent event(grid.viewport()->mapTo(&window, at), grid.viewport()->mapToGlobal(QPointF(at)),
                    {}, scroll.angle, Qt::NoButton, scroll.modifiers, Qt::NoScrollPhase, false);
  QGuiApplication::sendEvent(window.windowHandle(), &event);
}

ShownWindow* LargeCard(std::optional<ShownWindow>& window, int varCount, int step) {
  window.emplace();
  Child<QAction>(**window, "largeCardsAction")->trigger();
  Child<QAction>(**window, varCount == 6 ? "vars6Action" : "vars7Action")->trigger();
  RunTo(**window, step);
  return &*window;
}

}  // namespace

Q_DECLARE_METATYPE(Scroll)

class BigCardsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    KeepSettingsIn(settingsFolder_.path());
  }
  void init() { ForgetSettings(); }

  // Whichever way the card scrolls, its first row and column in view start at the edge
  // of the fixed cells, the header row above shows the names of the columns in view and
  // the label column beside them the labels of the rows in view.
  void theFixedCellsStayWhileTheCardScrolls_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<Scroll>("scroll");
    const std::pair<const char*, Scroll> scrolls[] = {
        {"the wheel down", {{0, -120}, {}, 0, 3, true, false}},
        {"Shift and the wheel", {{0, -120}, Qt::ShiftModifier, 0, 3, false, true}},
        {"the wheel sideways", {{-120, 0}, {}, 0, 2, false, true}},
        {"Page Down", {{}, {}, Qt::Key_PageDown, 2, true, false}},
        {"Right", {{}, {}, Qt::Key_Right, 40, false, true}},
        {"Ctrl+End", {{}, Qt::ControlModifier, Qt::Key_End, 1, true, true}},
    };
    for (int varCount : {6, 7}) {
      for (const auto& [name, scroll] : scrolls) {
        QTest::addRow("%d variables, %s", varCount, name) << varCount << scroll;
      }
    }
  }
  void theFixedCellsStayWhileTheCardScrolls() {
    QFETCH(int, varCount);
    QFETCH(Scroll, scroll);
    std::optional<ShownWindow> shown;
    MainWindow& window = **LargeCard(shown, varCount, 3);
    auto& grid = *Child<FixedCellsTable>(window, "grid");
    grid.verticalScrollBar()->setValue(0);
    grid.horizontalScrollBar()->setValue(0);
    SetCurrentCell(grid, 1, 1);
    grid.setFocus();
    for (int k = 0; k < scroll.times; ++k) {
      if (scroll.key != 0) {
        QTest::keyClick(&grid, static_cast<Qt::Key>(scroll.key), scroll.modifiers);
      } else {
        TurnWheel(window, grid, scroll);
      }
    }
    QCOMPARE(grid.verticalScrollBar()->value() > 0, scroll.down);
    QCOMPARE(grid.horizontalScrollBar()->value() > 0, scroll.right);

    const int fixedWidth = grid.columnWidth(0);
    const int fixedHeight = grid.rowHeight(0);
    const int row = grid.rowAt(fixedHeight);
    const int column = grid.columnAt(fixedWidth);
    QCOMPARE(grid.rowViewportPosition(grid.rowAt(0)), 0);  // whole rows
    QCOMPARE(grid.columnViewportPosition(grid.columnAt(0)), 0);
    auto* top = Child<QTableView>(grid, "topRowsView");
    auto* left = Child<QTableView>(grid, "leftColumnsView");
    QVERIFY(top->isVisible() && left->isVisible());
    // The point of the grid's viewport as the overlay's viewport has it.
    const auto on = [&grid](const QTableView* overlay, QPoint point) {
      return overlay->viewport()->mapFromGlobal(grid.viewport()->mapToGlobal(point));
    };
    QCOMPARE(top->indexAt(on(top, {grid.columnViewportPosition(column) + 1, 1})),
             grid.model()->index(0, column));
    QCOMPARE(left->indexAt(on(left, {1, grid.rowViewportPosition(row) + 1})),
             grid.model()->index(row, 0));
    if (scroll.key != 0) {  // the current cell wholly in view, beside the fixed cells
      const QRect cell = grid.visualRect(grid.currentIndex());
      QVERIFY(cell.left() >= fixedWidth && cell.top() >= fixedHeight);
      QVERIFY(grid.viewport()->rect().contains(cell));
    }
  }

  // The marks of the last row and of the last column of the card after step 9, scrolled
  // to as the user scrolls, show their tooltips under the mouse.
  void aFarMarkShowsItsToolTip_data() {
    QTest::addColumn<int>("varCount");
    QTest::newRow("6 variables") << 6;
    QTest::newRow("7 variables") << 7;
  }
  void aFarMarkShowsItsToolTip() {
    QFETCH(int, varCount);
    std::optional<ShownWindow> shown;
    MainWindow& window = **LargeCard(shown, varCount, 9);
    auto& grid = *Child<FixedCellsTable>(window, "grid");
    const QAbstractItemModel& model = *grid.model();
    int told = 0;
    for (const auto& [row, column] : {std::pair{model.rowCount() - 1, 0},
                                      {model.rowCount() - 1, model.columnCount() - 1},
                                      {model.rowCount() / 2, model.columnCount() - 1}}) {
      const QModelIndex index = model.index(row, column);
      const QString expected = index.data(Qt::ToolTipRole).toString();
      if (index.data(CellStateRole).toInt() == csLive) {
        QVERIFY(expected.isEmpty());
        continue;
      }
      QVERIFY(!expected.isEmpty());
      grid.scrollTo(index);
      QCOMPARE(ShownToolTip(grid, row, column), expected);
      ++told;
    }
    QVERIFY(told >= 2);
  }

  // The legend draws each mark at the size it has beside a card of four variables, in
  // view beside the large card and clear of it.
  void theLegendStaysBesideTheLargeCard() {
    QList<QSize> small;
    {
      ShownWindow window;
      RunTo(*window, 9);
      const auto* legend = Child<MarkLegend>(*window, "markLegend");
      for (PreviewBox* mark : legend->findChildren<PreviewBox*>()) small << mark->size();
    }
    QVERIFY(!small.isEmpty());
    for (int varCount : {6, 7}) {
      std::optional<ShownWindow> shown;
      MainWindow& window = **LargeCard(shown, varCount, 9);
      auto* legend = Child<MarkLegend>(window, "markLegend");
      QVERIFY(legend->isVisibleTo(&window));
      QList<QSize> large;
      for (PreviewBox* mark : legend->findChildren<PreviewBox*>()) {
        large << mark->size();
        QVERIFY(!mark->visibleRegion().isEmpty());
      }
      QCOMPARE(large, small);
      const auto* grid = Child<FixedCellsTable>(window, "grid");
      const QRect legendArea(legend->mapTo(&window, QPoint()), legend->size());
      const QRect gridArea(grid->mapTo(&window, QPoint()), grid->size());
      QVERIFY(!legendArea.intersects(gridArea));
    }
  }

 private:
  QTemporaryDir settingsFolder_;
};

QTEST_MAIN(BigCardsViewTest)
#include "big_cards_view_test.moc"
