// The truth table in the grid: the sample and random functions, hand editing, the
// function-number command, the card's fixed cells and the sizes of columns and rows.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTextBlock>

#include "app/grid/fixed_cells_table.h"
#include "window_test_support.h"

namespace {

struct InputBoxSeen {
  QString caption;
  QString prompt;
  QString proposed;
};

}  // namespace

class FunctionEntryTest : public QObject {
  Q_OBJECT

 private:
  // Runs the function-number command by its shortcut; answers the input box with the
  // text, or cancels it when there is none. The test stops when the box did not open, or
  // refused the text.
  static InputBoxSeen EnterNumber(MainWindow& window, const QString* answer) {
    InputBoxSeen seen;
    AnswerModal(
        "the function number box",
        [&window] { PressShortcut(window, Qt::Key_Q, Qt::ControlModifier); },
        [&seen, answer](QWidget* modal) {
          auto* box = qobject_cast<QInputDialog*>(modal);
          if (!box) qFatal("the function number box is not the window that opened");
          seen = {box->windowTitle(), box->labelText(), box->textValue()};
          if (answer) {
            box->setTextValue(*answer);
            Accept(*box, "the function number box");
          } else {
            box->reject();
          }
        });
    return seen;
  }

  static void ChooseVarCount(MainWindow& window, int varCount) {
    Type(Child<QSpinBox>(window, "varCountBox"), QString::number(varCount));
  }

  static void ClickCell(FixedCellsTable* grid, int row, int column) {
    const QRect cell = CellRect(*grid, row, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }

  static void Next(MainWindow& window) {
    QTest::mouseClick(Child<QPushButton>(window, "nextButton"), Qt::LeftButton);
  }

 private slots:
  void functionNumber_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("number");
    QTest::newRow("6 at n = 2") << 2 << "6"
                                << "0110"
                                << "6";
    QTest::newRow("2 at n = 1") << 1 << "2"
                                << "10"
                                << "2";
    QTest::newRow("the sample at n = 4") << 4 << "60471"
                                         << "1110110000110111"
                                         << "60471";
    QTest::newRow("3000000000 at n = 5") << 5 << "3000000000"
                                         << "10110010110100000101111000000000"
                                         << "3000000000";
    QTest::newRow("top at n = 5") << 5 << "4294967295" << QString(32, QChar('1')) << "4294967295";
    QTest::newRow("blanks around the digits") << 2 << " 6 "
                                              << "0110"
                                              << "6";
    QTest::newRow("blanks and a plus in front") << 2 << "  +6"
                                                << "0110"
                                                << "6";
    QTest::newRow("zero") << 2 << "0"
                          << "0000"
                          << "0";
  }
  void functionNumber() {
    QFETCH(int, varCount);
    QFETCH(QString, answer);
    QFETCH(QString, column);
    QFETCH(QString, number);
    ShownWindow window;
    ChooseVarCount(*window, varCount);
    EnterNumber(*window, &answer);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    QCOMPARE(ColumnText(grid, varCount), column);
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), number);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
  }

  // Anything but a whole number from 0 to the top keeps the dialog open with the text as
  // typed and a line saying what is wrong; Cancel then leaves the function as it was.
  void refusedNumbers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    const QString digitsOnly =
        QStringLiteral("Номер пишется одними цифрами: нужно число от 0 до 15");
    const QString aboveTop =
        QStringLiteral("Номер больше 15, наибольшего при этом числе переменных");
    const QString negative =
        QStringLiteral("Номер не бывает отрицательным: нужно число от 0 до 15");
    QTest::newRow("above top") << "16" << aboveTop;
    QTest::newRow("past 64 bits") << "99999999999999999999" << aboveTop;
    QTest::newRow("empty") << ""
                           << "Введите номер: число от 0 до 15";
    QTest::newRow("blanks only") << "   "
                                 << "Введите номер: число от 0 до 15";
    QTest::newRow("letters") << "abc" << digitsOnly;
    QTest::newRow("a letter after the digits") << "6x" << digitsOnly;
    QTest::newRow("a fraction") << "1.5" << digitsOnly;
    QTest::newRow("two signs") << "+-6" << digitsOnly;
    QTest::newRow("a plus alone") << "+" << digitsOnly;
    QTest::newRow("-1") << "-1" << negative;
    QTest::newRow("-0") << "-0" << negative;
  }
  void refusedNumbers() {
    QFETCH(QString, answer);
    QFETCH(QString, message);
    ShownWindow window;
    ChooseVarCount(*window, 2);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    auto* label = Child<QLabel>(*window, "functionNumberLabel");
    const QString column = ColumnText(grid, 2);
    const QString number = label->text();
    bool stayedOpen = false;
    QString textAfter;
    QString shown;
    bool messageVisible = false;
    WhenModal(&*window, [&](QWidget* modal) {
      auto* box = qobject_cast<QInputDialog*>(modal);
      auto* error = modal->findChild<QLabel*>(QStringLiteral("functionNumberError"));
      if (!box || !error) return;
      box->setTextValue(answer);
      box->accept();
      stayedOpen = box->isVisible() && QApplication::activeModalWidget() == box;
      textAfter = box->textValue();
      shown = error->text();
      messageVisible = error->isVisible() && modal->layout()->indexOf(error) >= 0;
      box->reject();
    });
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&*window));
    QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(stayedOpen);
    QCOMPARE(textAfter, answer);
    QCOMPARE(shown, message);
    QVERIFY(messageVisible);
    QCOMPARE(ColumnText(grid, 2), column);
    QCOMPARE(label->text(), number);
  }

  void prompt_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("1")
        << 1 << "Введите номер булевой функции от 1переменных\nДиапазон значений от 0 до 3";
    QTest::newRow("4")
        << 4 << "Введите номер булевой функции от 4переменных\nДиапазон значений от 0 до 65535";
    QTest::newRow("5") << 5
                       << "Введите номер булевой функции от 5переменных\n"
                          "Диапазон значений от 0 до 4294967295";
  }
  void prompt() {
    QFETCH(int, varCount);
    QFETCH(QString, prompt);
    ShownWindow window;
    ChooseVarCount(*window, varCount);
    const InputBoxSeen seen = EnterNumber(*window, nullptr);
    QCOMPARE(seen.caption, QStringLiteral("Введите номер функции"));
    QCOMPARE(seen.prompt, prompt);
  }

  // Step 10 lists every shortest answer also where the combinations of candidates are
  // far too many to try one by one (about 10^13 here), and at once.
  void everyShortestAnswerOfAHugeChoice() {
    ShownWindow window;
    ChooseVarCount(*window, 5);
    const QString number = QStringLiteral("2147417832");
    EnterNumber(*window, &number);
    auto* next = Child<QPushButton>(*window, "nextButton");
    for (int step = 1; step <= 9; ++step) QTest::mouseClick(next, Qt::LeftButton);
    QString message;
    WhenModal(&*window, [&message](QWidget* modal) {
      message = qobject_cast<QMessageBox*>(modal)->text();
      modal->close();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::mouseClick(next, Qt::LeftButton);
    qInfo("step 10 of 2147417832, message box included: %lld ms", elapsed.elapsed());
    QCOMPARE(message, QStringLiteral("Ответ получен! Всего вариантов: 25434"));
    auto* memo = Child<QPlainTextEdit>(*window, "stepText");
    QCOMPARE(memo->blockCount(), 25435);
    QCOMPARE(memo->document()->findBlockByNumber(0).text(), QStringLiteral("Варианты ответов:"));
    QVERIFY(elapsed.elapsed() < 2000 * kSlowdown);

    elapsed.restart();
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    memo->viewport()->repaint();
    QVERIFY(elapsed.elapsed() < 500 * kSlowdown);
  }

  // The proposals come from the one generator: 1, then 2057 at four variables; Cancel
  // leaves the function as it was.
  void cancelChangesNothing() {
    ShownWindow window;
    auto* label = Child<QLabel>(*window, "functionNumberLabel");
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    for (int step = 1; step <= 2; ++step) Next(*window);
    QCOMPARE(EnterNumber(*window, nullptr).proposed, QStringLiteral("1"));
    QCOMPARE(EnterNumber(*window, nullptr).proposed, QStringLiteral("2057"));
    QCOMPARE(window->CurrentStep(), mincard::StepNumbered(2));
    QCOMPARE(label->text(), QStringLiteral("60471"));
    QCOMPARE(window->GetTableMode(), mincard::TableMode::Card);
    QCOMPARE(grid->model()->rowCount(), 17);
  }

  // The random function and the proposal draw from the one generator, in turn.
  void oneGeneratorServesBoth() {
    ShownWindow window;
    Child<QAction>(*window, "randomAction")->trigger();
    QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    mincard::RandomGenerator generator;
    for (int row = 0; row < 16; ++row) generator.RandomBelow(10);
    const std::uint32_t expected = generator.RandomBelow(65535) + 1;
    QCOMPARE(EnterNumber(*window, nullptr).proposed, QString::number(expected));
  }

  void numberRestartsMidMethod() {
    ShownWindow window;
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    for (int step = 1; step <= 3; ++step) Next(*window);
    const QString answer = QStringLiteral("6");
    EnterNumber(*window, &answer);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(ColumnText(Child<FixedCellsTable>(*window, "grid"), 4),
             QStringLiteral("0000000000000110"));
    QVERIFY(Child<QTimer>(*window, "advanceTimer")->isActive());
  }

  void randomFunction() {
    ShownWindow window;
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    QTest::keyClick(window->windowHandle(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(Child<QAction>(*window, "randomAction")->isChecked());
    QCOMPARE(ColumnText(grid, 4), QStringLiteral("1110110000110111"));  // until the restart
    QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    QCOMPARE(ColumnText(grid, 4), QStringLiteral("1101101110101011"));
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), QStringLiteral("56235"));
    QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    QVERIFY(ColumnText(grid, 4) != QStringLiteral("1101101110101011"));
  }

  void typedValue_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterMoving");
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
    QTest::keyClick(grid, Qt::Key_0);
    if (byShortcut) {
      QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    } else {
      Next(*window);
    }
    QCOMPARE(window->CurrentStep(), mincard::Step::BuildCard);
    QCOMPARE(CellText(*grid, 1, 0), QStringLiteral("   0"));
    QCOMPARE(window->GetCard().CardState[0][0], mincard::csZeroPending);
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), QStringLiteral("27703"));
  }

  void fixedCellsCannotBeEntered() {
    ShownWindow window;
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    ClickCell(grid, 1, 4);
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
    QVERIFY(grid->horizontalScrollBar()->maximum() > 0);
    QVERIFY(grid->verticalScrollBar()->maximum() > 0);
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QCOMPARE(top->horizontalScrollBar()->value(), grid->horizontalScrollBar()->value());
    QCOMPARE(left->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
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
    window->SetCellDelegate(nullptr);
  }

  void draggingGridLines() {
    ShownWindow window;
    Next(*window);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    const int width = grid->columnWidth(2);
    QWidget* header = Child<QTableView>(*grid, "topRowsView")->viewport();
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
