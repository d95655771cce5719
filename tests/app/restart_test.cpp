// "С начала <<": step 0 again with the function the method was last given, from each way
// of giving one; a random function drawn anew; a new number of variables from the sample.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/grid/fixed_cells_table.h"
#include "window_test_support.h"

namespace {

// What the window shows of the function.
struct FunctionShown {
  int varCount;
  QString column;
  QString number;

  bool operator==(const FunctionShown&) const = default;
};

FunctionShown ReadFunction(MainWindow& window) {
  const int varCount = window.GetCard().VarCount;
  return {varCount, ColumnText(Child<FixedCellsTable>(window, "grid"), varCount),
          Child<QLabel>(window, "functionNumberLabel")->text()};
}

void Restart(MainWindow& window) {
  QTest::mouseClick(Child<QPushButton>(window, "restartButton"), Qt::LeftButton);
}

}  // namespace

class RestartTest : public QObject {
  Q_OBJECT

 private slots:
  // source: "number", "formula" or "typed" (the first value of the column turned over);
  // steps: how far the method went before the restart.
  void keepsTheFunction_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("number");
    QTest::newRow("number of five variables, at step 3") << 5 << "number"
                                                         << "123456789" << 3 << "123456789";
    QTest::newRow("number, at step 0") << 4 << "number"
                                       << "12345" << 0 << "12345";
    QTest::newRow("number, after the answers") << 3 << "number"
                                               << "77" << 10 << "77";
    QTest::newRow("formula, at step 2") << 4 << "formula"
                                        << "A xor B xor C xor D" << 2 << "27030";
    QTest::newRow("row list, after the answers") << 4 << "formula"
                                                 << "m(0, 5, 15)" << 10 << "33793";
    QTest::newRow("column typed, at step 4") << 4 << "typed"
                                             << "" << 4 << "27703";
    QTest::newRow("column typed, at step 0") << 4 << "typed"
                                             << "" << 0 << "27703";
  }
  void keepsTheFunction() {
    QFETCH(int, varCount);
    QFETCH(QString, source);
    QFETCH(QString, text);
    QFETCH(int, steps);
    QFETCH(QString, number);
    ShownWindow window;
    Type(Child<QSpinBox>(*window, "varCountBox"), QString::number(varCount));
    if (source == QStringLiteral("number")) {
      EnterFunction(*window, FunctionDialog::Number, text);
    } else if (source == QStringLiteral("formula")) {
      EnterFunction(*window, FunctionDialog::Formula, text);
    } else {
      auto* grid = Child<FixedCellsTable>(*window, "grid");
      SetCurrentCell(*grid, 1, varCount);
      grid->setFocus();
      QTest::keyClick(grid,
                      CellText(*grid, 1, varCount) == QStringLiteral("1") ? Qt::Key_0 : Qt::Key_1);
      SetCurrentCell(*grid, 2, varCount);  // the value typed leaves its editor
    }
    // The number's label follows the function at the next table, not at each value typed.
    const FunctionShown given{varCount, ReadFunction(*window).column, number};
    while (window->CurrentStep() != mincard::StepNumbered(steps)) PressNext(*window);
    Restart(*window);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(window->GetTableMode(), mincard::TableMode::TruthTable);
    QCOMPARE(ReadFunction(*window), given);
    QCOMPARE(Child<QSpinBox>(*window, "varCountBox")->value(), varCount);
    Restart(*window);  // and again
    QCOMPARE(ReadFunction(*window), given);
  }

  // With the random function chosen, each restart draws a new one in place of the
  // function given.
  void randomFunctionIsDrawnAnew() {
    ShownWindow window;
    EnterFunction(*window, FunctionDialog::Number, QStringLiteral("6"));
    const FunctionShown given = ReadFunction(*window);
    Child<QAction>(*window, "randomAction")->trigger();
    Discarding([&window] { Restart(*window); });  // the number typed is let go
    const FunctionShown first = ReadFunction(*window);
    QVERIFY(first != given);
    Restart(*window);  // the program's own function goes without a question
    QVERIFY(ReadFunction(*window) != first);
  }

  // A new number of variables starts from the sample, and so does a restart after it.
  void newVarCountStartsFromTheSample() {
    ShownWindow window;
    Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("5"));
    EnterFunction(*window, FunctionDialog::Number, QStringLiteral("123456789"));
    Discarding([&window] { Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("4")); });
    const FunctionShown sample{4, QStringLiteral("1110110000110111"), QStringLiteral("60471")};
    QCOMPARE(ReadFunction(*window), sample);
    Restart(*window);
    QCOMPARE(ReadFunction(*window), sample);
  }
};

QTEST_MAIN(RestartTest)
#include "restart_test.moc"
