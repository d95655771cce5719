// The function-number command (Ctrl+Q): the column a number gives, the numbers refused
// and why, the box's prompt and proposals, the random function that draws from the same
// generator, and every shortest answer of a number whose choice is huge.
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>

#include "app/grid/fixed_cells_table.h"
#include "window_test_support.h"

namespace {

// Drives the function-number box of a real main window and checks what comes out of it. Each test
// shows its own window, optionally picks the number of variables, opens the box by Ctrl+Q, and
// then reads the grid column, the number label and the current step. What the box showed is kept
// in this struct, because the box is gone by the time a test compares it. The proposals and random
// columns are compared with fixed values, so they depend on a new window's generator beginning at
// the same state and on the order of draws within a test.
struct InputBoxSeen {
  QString caption;
  QString prompt;
  QString proposed;
};

}  // namespace

class FunctionNumberTest : public QObject {
  Q_OBJECT

 private:
  // Runs the function-number command by its shortcut; answers the input box with the
  // text, or cancels it when there is none. The test stops when the box did not open, or
  // refused the text.
  static InputBoxSeen EnterNumber(MainWindow& window, const QString* answer) {
    // The callback below writes into this local by reference, so AnswerModal has to be done with
    // the box before the return.
    InputBoxSeen seen;
    AnswerModal(
        "the function number box",
        [&window] { PressShortcut(window, Qt::Key_Q, Qt::ControlModifier); },
        [&seen, answer](QWidget* modal) {
          auto* box = qobject_cast<QInputDialog*>(modal);
          if (!box) qFatal("the function number box is not the window that opened");
          // Read before the answer is set; afterwards textValue() would give the test's own text
          // instead of the proposal.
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

  // Goes through the spin box as a user would. The count fixes both the column's length and the
  // highest number accepted, so it has to be chosen before the box is opened.
  static void ChooseVarCount(MainWindow& window, int varCount) {
    Type(Child<QSpinBox>(window, "varCountBox"), QString::number(varCount));
  }

 private slots:
  void functionNumber_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("number");
    // The first row of the table is the highest bit: at two variables there are 4 rows, and 6 = 4
    // + 2 reads 0110 from the top down.
    QTest::newRow("6 at n = 2") << 2 << "6"
                                << "0110"
                                << "6";
    QTest::newRow("2 at n = 1") << 1 << "2"
                                << "10"
                                << "2";
    QTest::newRow("the sample at n = 4") << 4 << "60471"
                                         << "1110110000110111"
                                         << "60471";
    // Lies above 2147483647, so a signed 32-bit number anywhere on the way would spoil it.
    QTest::newRow("3000000000 at n = 5") << 5 << "3000000000"
                                         << "10110010110100000101111000000000"
                                         << "3000000000";
    // The highest number of all, 2^32 - 1: every one of the 32 rows is 1.
    QTest::newRow("top at n = 5") << 5 << "4294967295" << QString(32, QChar('1')) << "4294967295";
    QTest::newRow("blanks around the digits") << 2 << " 6 "
                                              << "0110"
                                              << "6";
    // The number label shows the parsed value, so the blanks and the plus do not come back in it.
    QTest::newRow("blanks and a plus in front") << 2 << "  +6"
                                                << "0110"
                                                << "6";
    // The low end of the range is accepted, and its column keeps all four rows instead of
    // shrinking to one digit.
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
    // These cases run at two variables, where the 4 rows give 2^4 = 16 functions and the top is
    // 15.
    const QString digitsOnly =
        QStringLiteral("Номер пишется одними цифрами: нужно число от 0 до 15");
    const QString aboveTop =
        QStringLiteral("Номер больше 15, наибольшего при этом числе переменных");
    const QString negative =
        QStringLiteral("Номер не бывает отрицательным: нужно число от 0 до 15");
    QTest::newRow("above top") << "16" << aboveTop;
    // Exceeds even an unsigned 64-bit integer, yet has to be reported as too large and not as
    // something other than digits.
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
    // The sign decides here, not the value: -0 is refused as negative although 0 itself is
    // accepted.
    QTest::newRow("-0") << "-0" << negative;
  }
  // The callback only records what it sees, and the checks follow once the box is closed: a failed
  // QVERIFY inside the lambda would return from the lambda alone and let the test run on.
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
      // Leaves stayedOpen false, so a wrong window or an absent error label fails the test below.
      if (!box || !error) return;
      box->setTextValue(answer);
      box->accept();
      // A refused accept() must leave the box both visible and still the active modal window.
      stayedOpen = box->isVisible() && QApplication::activeModalWidget() == box;
      textAfter = box->textValue();
      shown = error->text();
      // The label must also belong to the box's layout; one that is merely a visible child could
      // lie over other controls.
      messageVisible = error->isVisible() && modal->layout()->indexOf(error) >= 0;
      box->reject();
    });
    // Qt matches a shortcut only in the active window, so the key waits for the activation.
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

  // The upper bound in the prompt is 2^(2^n) - 1: 3 for one variable, 65535 for four, 4294967295
  // for five.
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
    // Nine clicks reach step 9; the tenth, which gathers the answers and brings up the message
    // box, is left for the clock.
    for (int step = 1; step <= 9; ++step) QTest::mouseClick(next, Qt::LeftButton);
    QString message;
    // Set up before the click, since the message box holds the click until it is closed.
    WhenModal(&*window, [&message](QWidget* modal) {
      message = qobject_cast<QMessageBox*>(modal)->text();
      modal->close();
    });
    ProcessorClock elapsed;
    QTest::mouseClick(next, Qt::LeftButton);
    qInfo("step 10 of 2147417832, message box included: %.0f ms of processor time",
          elapsed.ElapsedMs());
    QCOMPARE(message, QStringLiteral("Ответ получен! Всего вариантов: 25434"));
    auto* memo = Child<QPlainTextEdit>(*window, "stepText");
    // One heading line and 25434 answers, one to a line.
    QCOMPARE(memo->blockCount(), 25435);
    QCOMPARE(memo->document()->findBlockByNumber(0).text(), QStringLiteral("Варианты ответов:"));
    QVERIFY(elapsed.ElapsedMs() < 2000 * kSlowdown);

    // A second, separate limit for showing the end of the long text. repaint() draws at once,
    // whereas update() would only schedule the drawing and leave it out of the measured time.
    elapsed.Restart();
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    memo->viewport()->repaint();
    QVERIFY(elapsed.ElapsedMs() < 500 * kSlowdown);
  }

  // The proposals come from the one generator: 1, then 2057 at four variables; Cancel
  // leaves the function as it was.
  void cancelChangesNothing() {
    ShownWindow window;
    auto* label = Child<QLabel>(*window, "functionNumberLabel");
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    for (int step = 1; step <= 2; ++step) StepOn(*window);
    // Opening the box draws a proposal even when it is then cancelled, which is why the next
    // opening shows another number.
    QCOMPARE(EnterNumber(*window, nullptr).proposed, QStringLiteral("1"));
    QCOMPARE(EnterNumber(*window, nullptr).proposed, QStringLiteral("2057"));
    QCOMPARE(window->CurrentStep(), mincard::StepNumbered(2));
    QCOMPARE(label->text(), QStringLiteral("60471"));
    QCOMPARE(window->GetTableMode(), mincard::TableMode::Card);
    // Sixteen rows for four variables and the header row.
    QCOMPARE(grid->model()->rowCount(), 17);
  }

  // The random function and the proposal draw from the one generator, in turn.
  void oneGeneratorServesBoth() {
    ShownWindow window;
    Child<QAction>(*window, "randomAction")->trigger();
    QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    // A generator of the test's own repeats the window's draws: one for each of the 16 rows of the
    // random column, then one for the proposal. An extra or missing draw in the window would shift
    // the sequence and change the expected number.
    mincard::RandomGenerator generator;
    for (int row = 0; row < 16; ++row) generator.RandomBelow(10);
    const std::uint32_t expected = generator.RandomBelow(65535) + 1;
    QCOMPARE(EnterNumber(*window, nullptr).proposed, QString::number(expected));
  }

  // A number entered at step 3 takes the window back to the truth table, still at four variables,
  // so 6 fills sixteen rows with leading zeros. With pauseCheck ticked, advanceTimer must be
  // running after that.
  void numberRestartsMidMethod() {
    ShownWindow window;
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    for (int step = 1; step <= 3; ++step) StepOn(*window);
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
    // The shortcut only switches the action on; the column changes at the restart.
    QTest::keyClick(window->windowHandle(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(Child<QAction>(*window, "randomAction")->isChecked());
    QCOMPARE(ColumnText(grid, 4), QStringLiteral("1110110000110111"));  // until the restart
    QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    QCOMPARE(ColumnText(grid, 4), QStringLiteral("1101101110101011"));
    // The label must agree with the drawn column: 1101 1011 1010 1011 is 56235.
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), QStringLiteral("56235"));
    QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    // With the action still on, a further restart draws again instead of repeating the last
    // column.
    QVERIFY(ColumnText(grid, 4) != QStringLiteral("1101101110101011"));
  }
};

QTEST_MAIN(FunctionNumberTest)
#include "function_number_test.moc"
