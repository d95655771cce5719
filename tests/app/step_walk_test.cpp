// The walk through the steps to the answers: Next enabled while a step can follow, the
// texts and the card on the way, the answer box and what follows the last step.
#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstring>
#include <memory>

#include "app/texts/answer_memo.h"
#include "app/texts/step_texts.h"
#include "app/window/spin_edit.h"
#include "window_test_support.h"

class StepWalkTest : public QObject {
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
};

QTEST_MAIN(StepWalkTest)
#include "step_walk_test.moc"
