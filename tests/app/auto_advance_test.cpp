// The automatic advance: its two switches, the pause typed, limited and stepped with the
// arrows, and what Next and the answer box do to the running timer.
#include <QCheckBox>
#include <QPushButton>

#include "app/window/spin_edit.h"
#include "window_test_support.h"

class AutoAdvanceTest : public QObject {
  Q_OBJECT

 private slots:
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

  void arrowsChangeThePause() {
    ShownWindow window;
    auto* pauseBox = Child<SpinEdit>(*window, "pauseBox");
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    pauseBox->setFocus();
    QTest::keyClick(pauseBox, Qt::Key_Up);
    QCOMPARE(pauseBox->text(), QStringLiteral("4"));
    QCOMPARE(Child<QTimer>(*window, "advanceTimer")->interval(), 4001);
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
};

QTEST_MAIN(AutoAdvanceTest)
#include "auto_advance_test.moc"
