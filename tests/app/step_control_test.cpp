// The main window's start state, its menu, spin edits, automatic advance and the walk
// through the steps to the answers.
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <algorithm>
#include <cstring>
#include <memory>

#include "app/texts/answer_memo.h"
#include "app/texts/step_texts.h"
#include "app/window/spin_edit.h"
#include "entry/function_column.h"
#include "entry/random_function.h"
#include "window_test_support.h"

class StepControlTest : public QObject {
  Q_OBJECT

 private:
  // Presses Next until the step-10 message box opens, and returns its text.
  static QString NextUntilAnswered(MainWindow& window) {
    QString message;
    while (window.CurrentStep() != mincard::kLastStep) {
      PressNext(window, [&message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        message = box ? box->text() : QStringLiteral("not a message box");
        modal->close();
      });
    }
    return message;
  }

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
    QCOMPARE(pauseBox->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Button));
    QVERIFY(!timer->isActive());
    // The box, the menu entry and the timer tell the one pause from the start.
    QCOMPARE(timer->interval(), 3001);
    QCOMPARE(Child<QAction>(*window, "pauseAction")->text(), QStringLiteral("&Пауза 3 сек"));
    QVERIFY(Child<QPushButton>(*window, "nextButton")->isEnabled());
    QVERIFY(Child<QAction>(*window, "nextAction")->isEnabled());
    QCOMPARE(grid->model()->rowCount(), 17);
    QCOMPARE(grid->model()->columnCount(), 5);
    QCOMPARE(ColumnText(grid, 4), QStringLiteral("1110110000110111"));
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
    action->trigger();
    QCOMPARE(window->GetCard().VarCount, 4);
    QVERIFY(Child<QAction>(*window, "vars4Action")->isChecked());
  }

  void radioEntries_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("varCount");
    QTest::newRow("3") << "vars3Action" << 3;
    QTest::newRow("4 again") << "vars4Action" << 4;
    QTest::newRow("5") << "vars5Action" << 5;
  }
  void radioEntries() {
    QFETCH(QString, name);
    QFETCH(int, varCount);
    ShownWindow window;
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    QTest::mouseClick(Child<QPushButton>(*window, "nextButton"), Qt::LeftButton);
    Child<QAction>(*window, name.toLatin1().constData())->trigger();
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(Child<QSpinBox>(*window, "varCountBox")->text(), QString::number(varCount));
    QVERIFY(Child<QAction>(*window, name.toLatin1().constData())->isChecked());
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
    QSignalSpy changes(Child<mincard::WindowSession>(*window, "windowSession"),
                       &mincard::WindowSession::Changed);
    if (how == QStringLiteral("varCountBox")) {
      Type(Child<QSpinBox>(*window, "varCountBox"), QString::number(varCount));
    } else {
      Child<QAction>(*window, how.toLatin1().constData())->trigger();
    }
    const int taken = std::min(varCount, 5);
    // One start: step 0 shown once, with its table.
    QCOMPARE(changes.size(), 1);
    QVERIFY(changes.front().at(0).value<mincard::Changes>().StepRan);
    QVERIFY(changes.front().at(0).value<mincard::Changes>().Table);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(Child<QSpinBox>(*window, "varCountBox")->text(), QString::number(taken));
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
    Child<QAction>(*window, "vars5Action")->trigger();
    auto* spin = Child<QSpinBox>(*window, "varCountBox");
    Type(spin, typed);
    QCOMPARE(spin->text(), shown);
    QCOMPARE(spin->value(), varCount);
    QCOMPARE(window->GetCard().VarCount, varCount);
    QCOMPARE(Child<FixedCellsTable>(*window, "grid")->model()->rowCount(), (1 << varCount) + 1);
    QVERIFY(Child<QAction>(*window, "vars5Action")->isChecked());
    QCOMPARE(Child<QPlainTextEdit>(*window, "stepText")->toPlainText(), BuiltInMemo(0));
  }

  // The menu entry and the check box are two switches of the one automatic advance.
  void pauseSwitches() {
    ShownWindow window;
    auto* box = Child<QCheckBox>(*window, "pauseCheck");
    auto* entry = Child<QAction>(*window, "pauseAction");
    auto* pauseBox = Child<SpinEdit>(*window, "pauseBox");
    auto* timer = Child<QTimer>(*window, "advanceTimer");
    const auto advancing = [&](bool on) {
      return box->isChecked() == on && entry->isChecked() == on && timer->isActive() == on &&
             pauseBox->isEnabled() == on &&
             pauseBox->palette().color(QPalette::Base) ==
                 QApplication::palette().color(on ? QPalette::Base : QPalette::Button);
    };
    QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(advancing(true));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(advancing(false));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(advancing(true));
    entry->trigger();
    QVERIFY(advancing(false));
    QCOMPARE(timer->interval(), 3001);  // neither switch sets the pause
  }

  void pauseInterval_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("afterFocusLoss");
    QTest::newRow("3 s") << "3" << 3001 << 3001;
    QTest::newRow("0 s") << "0" << 1 << 1;
    QTest::newRow("60 s") << "60" << 60001 << 60001;
    QTest::newRow("99 s is limited on leaving") << "99" << 99001 << 60001;
  }
  void pauseInterval() {
    QFETCH(QString, typed);
    QFETCH(int, interval);
    QFETCH(int, afterFocusLoss);
    ShownWindow window;
    auto* timer = Child<QTimer>(*window, "advanceTimer");
    auto* pauseBox = Child<SpinEdit>(*window, "pauseBox");
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    Type(pauseBox, typed);
    QCOMPARE(timer->interval(), interval);
    QCOMPARE(pauseBox->value(), interval / 1000);  // the box's own value, as typed
    QVERIFY(timer->isActive());
    Child<QPushButton>(*window, "restartButton")->setFocus();
    QCOMPARE(timer->interval(), afterFocusLoss);
    QCOMPARE(pauseBox->value(), afterFocusLoss / 1000);
  }

  // Switching the advance off while a pause past the limit is still being typed: the
  // box, disabled, writes the pause back limited, and the advance stays off.
  void advanceOffWhileThePauseIsTyped() {
    ShownWindow window;
    auto* timer = Child<QTimer>(*window, "advanceTimer");
    auto* pauseBox = Child<SpinEdit>(*window, "pauseBox");
    auto* check = Child<QCheckBox>(*window, "pauseCheck");
    check->setChecked(true);
    Type(pauseBox, QStringLiteral("99"));
    QCOMPARE(timer->interval(), 99001);
    check->setChecked(false);
    QCOMPARE(pauseBox->text(), QStringLiteral("60"));
    QCOMPARE(timer->interval(), 60001);
    QVERIFY(!timer->isActive());
    QVERIFY(!Child<QAction>(*window, "pauseAction")->isChecked());
  }

  // Next while the advance runs does one step, and the next tick is a full pause away.
  void nextRestartsTheInterval() {
    ShownWindow window;
    auto* timer = Child<QTimer>(*window, "advanceTimer");
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    QTest::qWait(300);
    QVERIFY(timer->remainingTime() <= 2750);
    QTest::mouseClick(Child<QPushButton>(*window, "nextButton"), Qt::LeftButton);
    QCOMPARE(window->CurrentStep(), mincard::Step::BuildCard);
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() > 2750);
  }

  // The menu entry's text follows the pause as the box takes it.
  void pauseEntryFollowsTheBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("interval");
    QTest::newRow("7 s") << "7"
                         << "&Пауза 7 сек" << 7001;
    QTest::newRow("0 s") << "0"
                         << "&Пауза 0 сек" << 1;
    QTest::newRow("99 s, limited") << "99"
                                   << "&Пауза 60 сек" << 60001;
  }
  void pauseEntryFollowsTheBox() {
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(int, interval);
    ShownWindow window;
    auto* pauseBox = Child<SpinEdit>(*window, "pauseBox");
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    Type(pauseBox, typed);
    Child<QPushButton>(*window, "restartButton")->setFocus();  // the box takes what it shows
    QCOMPARE(Child<QAction>(*window, "pauseAction")->text(), caption);
    QCOMPARE(Child<QTimer>(*window, "advanceTimer")->interval(), interval);
    QCOMPARE(caption, QStringLiteral("&Пауза %1 сек").arg(pauseBox->text()));
  }

  // Next is enabled whenever a step can follow: at every step but the last, again after
  // Back from it and after a restart.
  void nextOnlyWhileAStepCanFollow() {
    ShownWindow window;
    auto* next = Child<QPushButton>(*window, "nextButton");
    auto* entry = Child<QAction>(*window, "nextAction");
    const auto canGoOn = [&](bool on) {
      return next->isEnabled() == on && entry->isEnabled() == on;
    };
    for (int step = 1; step <= 9; ++step) {
      PressNext(*window);
      QVERIFY2(canGoOn(true), qPrintable(QString::number(step)));
    }
    RunToTheAnswers(*window);
    QVERIFY(canGoOn(false));
    QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);  // nothing
    QCOMPARE(window->CurrentStep(), mincard::kLastStep);
    QTest::mouseClick(Child<QPushButton>(*window, "backButton"), Qt::LeftButton);
    QVERIFY(canGoOn(true));
    RunToTheAnswers(*window);
    QVERIFY(canGoOn(false));
    QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QVERIFY(canGoOn(true));
  }

  void arrowsChangeThePause() {
    ShownWindow window;
    auto* pauseBox = Child<SpinEdit>(*window, "pauseBox");
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    pauseBox->setFocus();
    QTest::keyClick(pauseBox, Qt::Key_Up);
    QCOMPARE(pauseBox->text(), QStringLiteral("4"));
    QCOMPARE(Child<QTimer>(*window, "advanceTimer")->interval(), 4001);
  }

  void stepsToTheAnswers() {
    ShownWindow window;
    auto* memo = Child<QPlainTextEdit>(*window, "stepText");
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    for (int step = 1; step <= 9; ++step) {
      QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
      QCOMPARE(window->CurrentStep(), mincard::StepNumbered(step));
      QCOMPARE(memo->toPlainText(), BuiltInMemo(step));
    }
    QCOMPARE(CellText(*grid, 0, 0), QStringLiteral("Func"));
    QCOMPARE(CellText(*grid, 1, 0), QStringLiteral("   1"));
    QCOMPARE(CellText(*grid, 4, 0), QStringLiteral("   0"));
    QCOMPARE(CellText(*grid, 0, 5), QStringLiteral("AB"));
    QCOMPARE(CellText(*grid, 7, 15), QStringLiteral("ABCD"));

    QCOMPARE(NextUntilAnswered(*window), QStringLiteral("Ответ получен! Всего вариантов: 4"));
    const QString answers = QStringLiteral(
        "Варианты ответов:\n"
        "^A&^C v  A& C v ^A&^B&^D v  A& B& D\n"
        "^A&^C v  A& C v ^B& C&^D v  A& B& D\n"
        "^A&^C v  A& C v ^A&^B&^D v  B&^C& D\n"
        "^A&^C v  A& C v ^B& C&^D v  B&^C& D");
    QCOMPARE(memo->toPlainText(), answers);

    // After the last step Next is disabled, and an advance switched on stops at its
    // first tick; nothing else changes.
    auto* next = Child<QPushButton>(*window, "nextButton");
    QVERIFY(!next->isEnabled());
    QVERIFY(!Child<QAction>(*window, "nextAction")->isEnabled());
    const QString labels = ColumnText(grid, 0);
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    Type(Child<SpinEdit>(*window, "pauseBox"), QStringLiteral("0"));
    QTest::mouseClick(next, Qt::LeftButton);
    QTRY_VERIFY(!Child<QTimer>(*window, "advanceTimer")->isActive());
    QVERIFY(!Child<QCheckBox>(*window, "pauseCheck")->isChecked());
    QVERIFY(!Child<QAction>(*window, "pauseAction")->isChecked());
    QVERIFY(!Child<SpinEdit>(*window, "pauseBox")->isEnabled());
    QCOMPARE(window->CurrentStep(), mincard::kLastStep);
    QCOMPARE(memo->toPlainText(), answers);
    QCOMPARE(ColumnText(grid, 0), labels);

    window->activateWindow();  // back from the message box
    QVERIFY(QTest::qWaitForWindowActive(&*window));
    QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(ColumnText(grid, 4), QStringLiteral("1110110000110111"));
    QCOMPARE(memo->toPlainText(), BuiltInMemo(0));
  }

  void stepFourChangesOnlyTheText() {
    ShownWindow window;
    for (int step = 1; step <= 3; ++step) {
      QTest::mouseClick(Child<QPushButton>(*window, "nextButton"), Qt::LeftButton);
    }
    const auto before = std::make_unique<mincard::Card>(window->GetCard());
    QTest::mouseClick(Child<QPushButton>(*window, "nextButton"), Qt::LeftButton);
    QCOMPARE(window->CurrentStep(), mincard::Step::RemainingConjunctions);
    QVERIFY(std::memcmp(before->CardState, window->GetCard().CardState, sizeof before->CardState) ==
            0);
  }

  // A tick while the answer box is open finds the method finished and stops the advance.
  void tickDuringTheAnswerBox() {
    ShownWindow window;
    for (int step = 1; step <= 9; ++step) {
      QTest::mouseClick(Child<QPushButton>(*window, "nextButton"), Qt::LeftButton);
    }
    auto* timer = Child<QTimer>(*window, "advanceTimer");
    bool stoppedWhileOpen = false;
    WhenModal(&*window, [&](QWidget* modal) {
      QTest::qWait(50);  // ticks of 1 ms arrive while the box is open
      stoppedWhileOpen =
          !timer->isActive() && !Child<QCheckBox>(*window, "pauseCheck")->isChecked();
      modal->close();
    });
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    Type(Child<SpinEdit>(*window, "pauseBox"), QStringLiteral("0"));
    QTRY_COMPARE(window->CurrentStep(), mincard::kLastStep);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(stoppedWhileOpen);
  }

  // When the shortest answers are more than the search keeps, step 10 says so instead
  // of listing some of them.
  void unlistedAnswers() {
    mincard::AnswerOutcome outcome;
    QCOMPARE(mincard::UnlistedAnswersText(outcome, mincard::Language::Russian), QString());
    outcome.TooManyAnswers = true;
    QCOMPARE(
        mincard::UnlistedAnswersText(outcome, mincard::Language::Russian),
        QStringLiteral("Кратчайших ответов больше, чем можно перечислить. Ответы не получены."));
  }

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
      QVERIFY(Child<QTimer>(*window, "advanceTimer")->isActive());
    }
    if (how == QStringLiteral("exitButton")) {
      QTest::mouseClick(Child<QPushButton>(*window, "exitButton"), Qt::LeftButton);
    } else if (how == QStringLiteral("Alt+X")) {
      QTest::keyClick(window->windowHandle(), Qt::Key_X, Qt::AltModifier);
    } else {
      Child<QAction>(*window, how.toLatin1().constData())->trigger();
    }
    QVERIFY(!window->isVisible());
  }
};

QTEST_MAIN(StepControlTest)
#include "step_control_test.moc"
