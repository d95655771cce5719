// Undo and redo in the window: Ctrl+Z and Ctrl+Shift+Z, or the menu "Правка", take the
// function back and forth over typed cells, a new number of variables, a function number,
// a formula, a row list and a random function, in any order, each at step 0, the table,
// the spin box and the number's place showing the function.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>

#include "window_test_support.h"

namespace {

class HistoryWindowTest : public QObject {
  Q_OBJECT

  // What the window shows of the function: the number of variables and the column.
  static QString Shown(MainWindow& window) {
    const int vars = Child<QSpinBox>(window, "varCountBox")->value();
    return QString::number(vars) + QLatin1Char(':') +
           ColumnText(Child<FixedCellsTable>(window, "grid"), vars);
  }

  // The function shown and the text at the place of its number.
  static QString ShownWithNumber(MainWindow& window) {
    return Shown(window) + QLatin1Char(' ') + Child<QLabel>(window, "functionNumberLabel")->text();
  }

  static void TypeInto(MainWindow& window, int row, Qt::Key key) {
    window.activateWindow();  // the offscreen platform leaves it inactive after a dialog
    if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window is not active");
    auto* grid = Child<FixedCellsTable>(window, "grid");
    const int vars = Child<QSpinBox>(window, "varCountBox")->value();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellRect(*grid, row, vars).center());
    QTest::keyClick(grid, key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the edit is done
  }

  enum class How { Keys, Menu };

  static void Command(MainWindow& window, bool undo, How how) {
    if (how == How::Menu) {
      Child<QAction>(window, undo ? "undoAction" : "redoAction")->trigger();
      return;
    }
    PressShortcut(window, Qt::Key_Z,
                  undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
  }

 private slots:
  void anyOrderOfChangesAndCommands() {
    ShownWindow window;
    auto* undo = Child<QAction>(*window, "undoAction");
    auto* redo = Child<QAction>(*window, "redoAction");
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QStringList states{Shown(*window)};
    const QString start = states.first();
    TypeInto(*window, 1, states.first().at(2 + 0) == QLatin1Char('1') ? Qt::Key_0 : Qt::Key_1);
    states << Shown(*window);
    TypeInto(*window, 3, Qt::Key_Minus);
    states << Shown(*window);
    Discarding([&window] { Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("3")); });
    states << Shown(*window);
    TypeInto(*window, 2, Qt::Key_Minus);
    states << Shown(*window);
    QCOMPARE(states.size(), 5);
    for (int i = 1; i < states.size(); ++i)
      QVERIFY2(states[i] != states[i - 1], qPrintable(states[i]));
    QVERIFY(undo->isEnabled());

    // Back and forth by keys and by the menu, mixed; each lands on the state before or after.
    int at = 4;
    const struct {
      bool undo;
      How how;
    } walk[] = {{true, How::Keys},  {true, How::Menu},  {false, How::Keys}, {true, How::Keys},
                {true, How::Keys},  {true, How::Menu},  {true, How::Keys},  {false, How::Menu},
                {false, How::Keys}, {false, How::Keys}, {false, How::Keys}, {false, How::Menu}};
    for (const auto& step : walk) {
      Command(*window, step.undo, step.how);
      at = step.undo ? std::max(at - 1, 0) : std::min(at + 1, 4);
      QCOMPARE(Shown(*window), states[at]);
      QCOMPARE(undo->isEnabled(), at > 0);
      QCOMPARE(redo->isEnabled(), at < 4);
    }
    // A change after an undo leaves nothing to do again.
    Command(*window, true, How::Keys);
    Command(*window, true, How::Keys);
    QCOMPARE(Shown(*window), states[2]);
    TypeInto(*window, 4, Qt::Key_Minus);
    QVERIFY(!redo->isEnabled());
    Command(*window, false, How::Keys);
    QVERIFY(Shown(*window) != states[3]);
    while (undo->isEnabled()) Command(*window, true, How::Keys);
    QCOMPARE(Shown(*window), start);
  }

  void undoGoesBackToStepZero() {
    ShownWindow window;
    const QString sample = Shown(*window);
    TypeInto(*window, 4, Qt::Key_Minus);
    const QString typed = Shown(*window);
    RunTo(*window, 6);
    QCOMPARE(window->CurrentStep(), mincard::Step(6));
    PressShortcut(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(window->GetTableMode(), mincard::TableMode::TruthTable);
    QCOMPARE(Shown(*window), sample);
    QVERIFY(!Child<QPushButton>(*window, "backButton")->isEnabled());
    RunTo(*window, 10);
    PressShortcut(*window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(Shown(*window), typed);
    QVERIFY(!Child<QWidget>(*window, "answerPanel")->isVisible());
  }

  // Each way of giving a function, taken mid-method, is undone and done again, each time
  // from a later step back to step 0.
  void everySourceOfAFunctionIsUndone_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");  // the variables and the column; empty: drawn
    QTest::newRow("a number") << "number"
                              << "6"
                              << "4:0000000000000110";
    QTest::newRow("a row list of more variables") << "formula"
                                                  << "m(1, 20)"
                                                  << "5:01000000000000000000100000000000";
    QTest::newRow("a formula of fewer variables") << "formula"
                                                  << "A & !B"
                                                  << "2:0010";
    QTest::newRow("a row list with don't-care rows") << "formula"
                                                     << "m(1,3) + d(0,7)"
                                                     << "4:-101000-00000000";
    QTest::newRow("a random function") << "randomAction"
                                       << ""
                                       << "";
    QTest::newRow("a random function with don't-care rows") << "randomDontCareAction"
                                                            << ""
                                                            << "";
  }
  void everySourceOfAFunctionIsUndone() {
    QFETCH(QString, source);
    QFETCH(QString, text);
    QFETCH(QString, after);
    ShownWindow window;
    const QString before = ShownWithNumber(*window);
    RunTo(*window, 5);
    if (source == QStringLiteral("number")) {
      EnterFunction(*window, FunctionDialog::Number, text);
    } else if (source == QStringLiteral("formula")) {
      EnterFunction(*window, FunctionDialog::Formula, text);
    } else {
      Child<QAction>(*window, source.toLatin1().constData())->trigger();
      QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    }
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    const QString changed = ShownWithNumber(*window);
    if (after.isEmpty()) {
      QVERIFY(Shown(*window) != before.section(QLatin1Char(' '), 0, 0));
    } else {
      QCOMPARE(Shown(*window), after);
    }
    auto* undo = Child<QAction>(*window, "undoAction");
    auto* redo = Child<QAction>(*window, "redoAction");
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    for (int turn = 0; turn < 2; ++turn) {
      RunTo(*window, 7);
      PressShortcut(*window, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
      QCOMPARE(ShownWithNumber(*window), before);
      QVERIFY(!undo->isEnabled());
      QVERIFY(redo->isEnabled());
      RunTo(*window, 10);
      redo->trigger();
      QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
      QCOMPARE(ShownWithNumber(*window), changed);
      QVERIFY(!Child<QWidget>(*window, "answerPanel")->isVisible());
      QVERIFY(undo->isEnabled());
      QVERIFY(!redo->isEnabled());
    }
  }

  // A count typed into its box takes effect at once: the keys undo and redo it there, with
  // the focus still in the box, as they do anywhere in the window.
  void theKeysUndoACountInItsBox() {
    ShownWindow window;
    const QString sample = Shown(*window);
    auto* box = Child<QSpinBox>(*window, "varCountBox");
    Type(box, QStringLiteral("3"));
    const QString three = Shown(*window);
    QCOMPARE(three.left(2), QStringLiteral("3:"));
    QCOMPARE(QApplication::focusWidget(), box);
    PressShortcut(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Shown(*window), sample);
    QCOMPARE(box->text(), QStringLiteral("4"));
    PressShortcut(*window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Shown(*window), three);
    QCOMPARE(QApplication::focusWidget(), box);
  }

  void theEditMenuFollowsTheFileMenu() {
    ShownWindow window;
    const QList<QAction*> bar = window->menuBar()->actions();
    const auto* file = Child<QMenu>(*window, "fileMenu");
    const auto* edit = Child<QMenu>(*window, "editMenu");
    const qsizetype at = bar.indexOf(file->menuAction());
    QVERIFY(at >= 0 && at + 1 < bar.size());
    QCOMPARE(bar[at + 1], edit->menuAction());
    QCOMPARE(edit->actions().size(), 2);
  }
};

}  // namespace

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
