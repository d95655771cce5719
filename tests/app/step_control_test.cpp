// The main window's start state, its menu, the count of variables from the menu or typed,
// and the ways out of the program.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <algorithm>

#include "app/window/spin_edit.h"
#include "entry/function_column.h"
#include "entry/random_function.h"
#include "window_test_support.h"

// Drives the main window by clicks, typed text, keys and triggered actions, then checks that its
// widgets, menu and current step agree. Widgets and actions are looked up by object name, so a
// renamed object breaks these tests. Each test builds its own window, so no window state passes
// from one test or row to the next. QtTest runs a slot once for each row of the slot with the same
// name and the _data suffix; the column names and types there must match the QFETCH lines.
class StepControlTest : public QObject {
  Q_OBJECT

 private slots:
  void startState() {
    ShownWindow window;
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    auto* pauseBox = Child<SpinEdit>(*window, "pauseBox");
    auto* timer = Child<QTimer>(*window, "advanceTimer");
    QCOMPARE(window->windowTitle(), QStringLiteral("Минимизация ДНФ"));
    QCOMPARE(Child<QSpinBox>(*window, "varCountBox")->text(), QStringLiteral("4"));
    QVERIFY(Child<QAction>(*window, "vars4Action")->isChecked());
    QVERIFY(!Child<QCheckBox>(*window, "pauseCheck")->isChecked());
    QVERIFY(!Child<QAction>(*window, "pauseAction")->isChecked());
    QCOMPARE(pauseBox->text(), QStringLiteral("3"));
    QVERIFY(!pauseBox->isEnabled());
    // The disabled box must also look disabled: its field takes the application's button colour in
    // place of the usual white base.
    QCOMPARE(pauseBox->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Button));
    QVERIFY(!timer->isActive());
    // The box, the menu entry and the timer tell the one pause from the start.
    QCOMPARE(timer->interval(), 3001);
    QCOMPARE(Child<QAction>(*window, "pauseAction")->text(), QStringLiteral("&Пауза 3 сек"));
    QVERIFY(Child<QPushButton>(*window, "nextButton")->isEnabled());
    QVERIFY(Child<QAction>(*window, "nextAction")->isEnabled());
    // One heading row and 2^4 = 16 rows of values make 17; four variables and the function's
    // column make 5.
    QCOMPARE(grid->model()->rowCount(), 17);
    QCOMPARE(grid->model()->columnCount(), 5);
    QCOMPARE(ColumnText(grid, 4), QStringLiteral("1110110000110111"));
    // The number is the column above read as binary with the top row as the highest bit: 1110 1100
    // 0011 0111 is 0xEC37, that is 60471. Change one of the two expectations and the other must
    // follow.
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), QStringLiteral("60471"));
    QCOMPARE(Child<QPlainTextEdit>(*window, "stepText")->toPlainText(), BuiltInMemo(0));
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
  }

  void menuShortcuts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("pause") << "pauseAction"
                           << "&Пауза 3 сек"
                           << "Ctrl+P";
    QTest::newRow("random") << "randomAction"
                            << "&Случайная функция"
                            << "Ctrl+R";
    QTest::newRow("number") << "functionNumberAction"
                            << "&Номер функции"
                            << "Ctrl+Q";
    QTest::newRow("legends") << "displaySettingsAction"
                             << "Настройки о&тображения"
                             << "Ctrl+T";
    QTest::newRow("exit") << "quitAction"
                          << "Вых&од"
                          << "Alt+X";
    QTest::newRow("start") << "restartAction"
                           << "&В начало"
                           << "Ctrl+S";
    QTest::newRow("next") << "nextAction"
                          << "&Далее"
                          << "Ctrl+N";
  }

  void menuShortcuts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    ShownWindow window;
    auto* action = Child<QAction>(*window, name.toLatin1().constData());
    // The text is compared with its ampersand, so moving the mnemonic to another letter fails the
    // row even if the visible words stay the same.
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
  }

  void sixAndSevenCannotBeChosen_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("6") << "vars6Action";
    QTest::newRow("7") << "vars7Action";
  }

  void sixAndSevenCannotBeChosen() {
    QFETCH(QString, name);
    ShownWindow window;
    auto* action = Child<QAction>(*window, name.toLatin1().constData());
    QVERIFY(!action->isEnabled());
    // Being greyed out is not enough: a trigger from code must also leave the count at 4 and the
    // mark on its entry.
    action->trigger();
    QCOMPARE(window->GetCard().VarCount, 4);
    QVERIFY(Child<QAction>(*window, "vars4Action")->isChecked());
  }

  void radioEntries_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("varCount");
    QTest::newRow("3") << "vars3Action" << 3;
    // Picks the entry that is already checked; it must still bring the window back to step 0.
    QTest::newRow("4 again") << "vars4Action" << 4;
    QTest::newRow("5") << "vars5Action" << 5;
  }

  void radioEntries() {
    QFETCH(QString, name);
    QFETCH(int, varCount);
    ShownWindow window;
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    // Moves on from the start first; otherwise the check for TruthTable below would hold even if
    // the menu entry did nothing.
    QTest::mouseClick(Child<QPushButton>(*window, "nextButton"), Qt::LeftButton);
    Child<QAction>(*window, name.toLatin1().constData())->trigger();
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(Child<QSpinBox>(*window, "varCountBox")->text(), QString::number(varCount));
    QVERIFY(Child<QAction>(*window, name.toLatin1().constData())->isChecked());
    // For 3 variables this is 8 + 1 = 9 rows and 4 columns, for 5 it is 32 + 1 = 33 rows and 6
    // columns.
    QCOMPARE(grid->model()->rowCount(), (1 << varCount) + 1);
    QCOMPARE(grid->model()->columnCount(), varCount + 1);
  }

  // Another count, from the menu or typed, runs step 0 once: one new table, one random
  // function drawn.
  void newCountRunsStepZeroOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("varCount");
    QTest::newRow("menu") << "vars3Action" << 3;
    QTest::newRow("typed") << "varCountBox" << 2;
    QTest::newRow("typed past the limit") << "varCountBox" << 9;
  }

  void newCountRunsStepZeroOnce() {
    QFETCH(QString, how);
    QFETCH(int, varCount);
    ShownWindow window;
    Child<QAction>(*window, "randomAction")->trigger();  // used from the next restart on
    // The spy is made after the random entry is triggered, so a change told by that trigger is not
    // counted with those of the new count.
    QSignalSpy changes(Child<mincard::WindowSession>(*window, "windowSession"),
                       &mincard::WindowSession::Changed);
    if (how == QStringLiteral("varCountBox")) {
      Type(Child<QSpinBox>(*window, "varCountBox"), QString::number(varCount));
    } else {
      Child<QAction>(*window, how.toLatin1().constData())->trigger();
    }
    // The typed 9 is expected to end as 5; the menu's 3 and the typed 2 stay as they are.
    const int taken = std::min(varCount, 5);
    // One start: step 0 shown once, with its table.
    QCOMPARE(changes.size(), 1);
    // QCOMPARE leaves the test when the size is not 1, so front() is never called on an empty
    // list.
    QVERIFY(changes.front().at(0).value<mincard::Changes>().StepRan);
    QVERIFY(changes.front().at(0).value<mincard::Changes>().Table);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(Child<QSpinBox>(*window, "varCountBox")->text(), QString::number(taken));
    // A fresh generator must repeat the window's first draw. If the window drew twice, or drew for
    // the untrimmed count, its column would differ from this one, so the comparison also checks
    // that a single function was drawn.
    mincard::RandomGenerator random;
    const mincard::BooleanFunction drawn = mincard::RandomFunction(taken, random);
    QCOMPARE(ColumnText(Child<FixedCellsTable>(*window, "grid"), taken),
             QString::fromStdString(mincard::ColumnText(drawn)));
  }

  void typedVarCount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("varCount");
    QTest::newRow("9 is limited to 5") << "9"
                                       << "5" << 5;
    QTest::newRow("cleared reads as 1") << ""
                                        << "1" << 1;
    QTest::newRow("0 reads as 1") << "0"
                                  << "1" << 1;
    QTest::newRow("2 keeps the radio entry") << "2"
                                             << "2" << 2;
  }

  void typedVarCount() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, varCount);
    ShownWindow window;
    // Starts from 5 so that the mark on this entry can be told from the default one on 4. In the
    // row with 9 the count therefore ends where it began.
    Child<QAction>(*window, "vars5Action")->trigger();
    auto* spin = Child<QSpinBox>(*window, "varCountBox");
    Type(spin, typed);
    // Text and value are checked apart, since a cleared box could hold the value 1 and still show
    // nothing.
    QCOMPARE(spin->text(), shown);
    QCOMPARE(spin->value(), varCount);
    QCOMPARE(window->GetCard().VarCount, varCount);
    QCOMPARE(Child<FixedCellsTable>(*window, "grid")->model()->rowCount(), (1 << varCount) + 1);
    // Typing does not move the menu's mark: with 1 or 2 typed, the entry for 5 stays checked
    // although the count is different.
    QVERIFY(Child<QAction>(*window, "vars5Action")->isChecked());
    QCOMPARE(Child<QPlainTextEdit>(*window, "stepText")->toPlainText(), BuiltInMemo(0));
  }

  // A row names either an object to click or trigger, or the key press Alt+X, which the test tells
  // apart by this very text.
  void exits_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("advancing");
    QTest::newRow("button") << "exitButton" << false;
    QTest::newRow("menu entry") << "quitAction" << false;
    QTest::newRow("menu bar entry") << "quitMenuAction" << false;
    QTest::newRow("Alt+X") << "Alt+X" << false;
    QTest::newRow("Alt+X while advancing") << "Alt+X" << true;
    QTest::newRow("menu bar entry while advancing") << "quitMenuAction" << true;
  }

  void exits() {
    QFETCH(QString, how);
    QFETCH(bool, advancing);
    ShownWindow window;
    if (advancing) {
      Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
      for (int step = 1; step <= 3; ++step) {
        QTest::mouseClick(Child<QPushButton>(*window, "nextButton"), Qt::LeftButton);
      }
      // Makes sure the timer really runs before the exit is tried; without this the advancing rows
      // could pass while testing the same as the others.
      QVERIFY(Child<QTimer>(*window, "advanceTimer")->isActive());
    }
    if (how == QStringLiteral("exitButton")) {
      QTest::mouseClick(Child<QPushButton>(*window, "exitButton"), Qt::LeftButton);
    } else if (how == QStringLiteral("Alt+X")) {
      // The key goes to the window handle, not to a chosen widget, so it must reach the action as
      // a shortcut, whatever has the focus.
      QTest::keyClick(window->windowHandle(), Qt::Key_X, Qt::AltModifier);
    } else {
      Child<QAction>(*window, how.toLatin1().constData())->trigger();
    }
    // Checked at once, with no wait, so the window has to be hidden by the time the click, key
    // press or trigger returns.
    QVERIFY(!window->isVisible());
  }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class; QtTest finds the private slots through that meta-object.
QTEST_MAIN(StepControlTest)
#include "step_control_test.moc"
