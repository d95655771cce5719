// The truth table in the grid by hand: values typed into its cells, the card's fixed
// cells that cannot be entered and stay in view, and the sizes of columns and rows.
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "app/grid/fixed_cells_table.h"
#include "window_test_support.h"

// Drives a shown window with mouse and key events and checks the grid, the step and the card that
// result. Each test makes its own window, so no state passes between them; a slot whose name ends
// in _data only fills rows for the test of the same name, which runs once a row. Grid row 0 holds
// the headers, so grid row r is row r - 1 of the table or card. With the four variables at the
// start, the function's values stand in column 4.
class FunctionEntryTest : public QObject {
  Q_OBJECT

 private:
  static void ClickCell(FixedCellsTable* grid, int row, int column) {
    const QRect cell = CellRect(*grid, row, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }

  static void Next(MainWindow& window) {
    QTest::mouseClick(Child<QPushButton>(window, "nextButton"), Qt::LeftButton);
  }

 private slots:
  void typedValue_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterMoving");
    // At the start cell (1, 4) holds 1 and cell (4, 4) holds 0, so the refused 7 must leave the 1,
    // and the other two keys must each change a value.
    QTest::newRow("7 is refused") << 1 << int(Qt::Key_7) << "1"
                                  << "1";
    QTest::newRow("1 stays") << 4 << int(Qt::Key_1) << "1"
                             << "1";
    QTest::newRow("0 over 1") << 1 << int(Qt::Key_0) << "0"
                              << "0";
  }
  void typedValue() {
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, afterMoving);
    ShownWindow window;
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    ClickCell(grid, row, 4);
    QTest::keyClick(grid, Qt::Key(key));
    QCOMPARE(CellText(*grid, row, 4), typed);  // each change reaches the cell at once
    // The digit may have moved the focus from the grid into an editor, so Down goes to the widget
    // that has it, as a user's key would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), row + 1);
    QCOMPARE(CellText(*grid, row, 4), afterMoving);
  }

  void zeroThenNextAtOnce_data() {
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("button") << false;
    QTest::newRow("Ctrl+N") << true;
  }
  void zeroThenNextAtOnce() {
    QFETCH(bool, byShortcut);
    ShownWindow window;
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    ClickCell(grid, 1, 4);
    // No key leaves the cell here: the next step has to take the 0 even if the cell is still being
    // edited.
    QTest::keyClick(grid, Qt::Key_0);
    if (byShortcut) {
      QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    } else {
      Next(*window);
    }
    QCOMPARE(window->CurrentStep(), mincard::Step::BuildCard);
    // The grid now shows the card, where the row's value stands in its label in column 0. The
    // card's own arrays count from 0, so grid row 1 is CardState[0].
    QCOMPARE(CellText(*grid, 1, 0), QStringLiteral("   0"));
    QCOMPARE(window->GetCard().CardState[0][0], mincard::csZeroPending);
    // The first row is the top bit of 16, so clearing it takes 32768 from the starting number:
    // 60471 - 32768 = 27703.
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), QStringLiteral("27703"));
  }

  void fixedCellsCannotBeEntered() {
    ShownWindow window;
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    ClickCell(grid, 1, 4);
    // Cell (1, 4) is the first that can be entered: Left would lead to a variable's column, Up to
    // the header and Home to the start of the row.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Home}) {
      QTest::keyClick(grid, key);
      QCOMPARE(grid->currentIndex().row(), 1);
      QCOMPARE(grid->currentIndex().column(), 4);
    }
    QCOMPARE(CellText(*grid, 0, 4), QStringLiteral("Func"));
    const QAbstractItemModel* model = grid->model();
    for (const QModelIndex& fixed : {model->index(0, 4), model->index(3, 0), model->index(0, 0)}) {
      QVERIFY(!(model->flags(fixed) & (Qt::ItemIsSelectable | Qt::ItemIsEditable)));
    }
    QVERIFY(model->flags(model->index(3, 4)) & Qt::ItemIsEditable);
  }

  void columnWidthsFollowTheHeaders_data() {
    QTest::addColumn<int>("steps");
    QTest::newRow("truth table") << 0;
    QTest::newRow("card") << 1;
  }
  void columnWidthsFollowTheHeaders() {
    QFETCH(int, steps);
    ShownWindow window;
    Child<QAction>(*window, "vars5Action")->trigger();
    for (int step = 0; step < steps; ++step) Next(*window);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    const QFontMetrics metrics(grid->font());
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
      const QString header = CellText(*grid, 0, column);
      QCOMPARE(grid->columnWidth(column), metrics.horizontalAdvance(header + QStringLiteral("  ")));
    }
    QVERIFY(grid->columnWidth(0) < grid->columnWidth(grid->model()->columnCount() - 1));
  }

  // A five-variable card is wider and taller than the window; its headers and row
  // labels stay in view.
  void fixedCellsStayInView() {
    ShownWindow window;
    Child<QAction>(*window, "vars5Action")->trigger();
    Next(*window);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    QTableView* top = Child<QTableView>(*grid, "topRowsView");
    QTableView* left = Child<QTableView>(*grid, "leftColumnsView");
    QVERIFY(top->isVisible() && left->isVisible() &&
            Child<QTableView>(*grid, "cornerView")->isVisible());
    // Both bars need a range to move in; otherwise the comparisons below would hold with every
    // value at 0.
    QVERIFY(grid->horizontalScrollBar()->maximum() > 0);
    QVERIFY(grid->verticalScrollBar()->maximum() > 0);
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QCOMPARE(top->horizontalScrollBar()->value(), grid->horizontalScrollBar()->value());
    QCOMPARE(left->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
    // Each of these two views follows the grid along one axis and stays at 0 on the other, which
    // holds the header row and the label column in place.
    QCOMPARE(top->verticalScrollBar()->value(), 0);
    QCOMPARE(left->horizontalScrollBar()->value(), 0);
    QCOMPARE(top->height(), grid->rowHeight(0));
    QCOMPARE(left->width(), grid->columnWidth(0));

    grid->setColumnWidth(0, 90);
    grid->setRowHeight(0, 40);
    grid->setColumnWidth(7, 70);
    QCOMPARE(left->width(), 90);
    QCOMPARE(top->height(), 40);
    QCOMPARE(top->columnWidth(7), 70);
    QCOMPARE(left->rowHeight(0), 40);

    // Keyboard moves bring a cell out from under the fixed cells.
    ClickCell(grid, 5, grid->columnAt(grid->viewport()->width() / 2));
    for (int press = 0; press < grid->model()->columnCount(); ++press)
      QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->currentIndex().column(), 1);
    // The grid's viewport runs on beneath the fixed column, so a cell whose left edge is less than
    // that column's width, 90 here, would be partly covered.
    QVERIFY(CellRect(*grid, 5, 1).left() >= grid->columnWidth(0));
  }

  void cellDelegateReachesTheFixedCells() {
    ShownWindow window;
    QStyledItemDelegate delegate;
    window->SetCellDelegate(&delegate);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{
             grid, Child<QTableView>(*grid, "topRowsView"),
             Child<QTableView>(*grid, "leftColumnsView"), Child<QTableView>(*grid, "cornerView")}) {
      QCOMPARE(view->itemDelegate(), &delegate);
    }
    // The delegate is declared after the window and is destroyed before it, so the window has to
    // give it up first.
    window->SetCellDelegate(nullptr);
  }

  void draggingGridLines() {
    ShownWindow window;
    Next(*window);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    const int width = grid->columnWidth(2);
    QWidget* header = Child<QTableView>(*grid, "topRowsView")->viewport();
    // The left edge of column 2 plus its width is the line between columns 2 and 3. The press goes
    // to the header view, which covers the grid's own row 0.
    const QPoint edge(grid->columnViewportPosition(2) + width, 5);
    QTest::mousePress(header, Qt::LeftButton, {}, edge);
    QTest::mouseMove(header, edge + QPoint(15, 0));
    QTest::mouseRelease(header, Qt::LeftButton, {}, edge + QPoint(15, 0));
    QCOMPARE(grid->columnWidth(2), width + 15);

    const int height = grid->rowHeight(3);
    QWidget* labels = Child<QTableView>(*grid, "leftColumnsView")->viewport();
    const QPoint bottom(5, grid->rowViewportPosition(3) + height);
    QTest::mousePress(labels, Qt::LeftButton, {}, bottom);
    QTest::mouseMove(labels, bottom + QPoint(0, 10));
    QTest::mouseRelease(labels, Qt::LeftButton, {}, bottom + QPoint(0, 10));
    QCOMPARE(grid->rowHeight(3), height + 10);
  }
};

QTEST_MAIN(FunctionEntryTest)
#include "function_entry_test.moc"
