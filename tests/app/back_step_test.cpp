// Back: every state of a walk through the method returns as it was shown going forward,
// and Next after Back shows the same again; the function column as step 1 read it, with
// no new random draw; the history gone with every restart; the advance's interval; the
// command's shortcut among the others; and the memory that a walk keeps.
#include <malloc.h>

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <set>

#include "app/grid/card_grid_model.h"
#include "app/session/window_session.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/function_text.h"
#include "entry/random_function.h"
#include "entry/sample_function.h"
#include "window_test_support.h"

namespace {

// What the window shows of one state of the method.
struct Shown {
  mincard::Step step = mincard::Step::TruthTable;
  mincard::TableMode mode = mincard::TableMode::TruthTable;
  QString memo;
  QStringList cells;  // every grid cell's text, row by row
  QByteArray card;    // the card's tables as far as the card reaches
  std::vector<mincard::Answer> answers;
  QStringList listed;  // the answer list's lines
  bool answerPanel = false;
  QString number;
};

// The card's tables as far as the steps run so far have filled them: the cell states,
// the column order from step 1 on, each row's first live column from step 7 on (rows
// where F = 1), the zero, unique and choice rows from step 9 on. Until a step fills a
// table it holds what an earlier card left there, which no step reads.
QByteArray CardBytes(const mincard::Card& card, int step) {
  QByteArray bytes;
  const auto add = [&bytes](const void* data, std::size_t size) {
    bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
  };
  for (int row = 0; row < card.CombCount; ++row) add(card.CardState[row], card.CombCount);
  if (step >= 1) add(card.ColumnOrder, sizeof(mincard::ColumnEntry) * card.CombCount);
  if (step >= 7) {
    for (int row = 0; row < card.CombCount; ++row) {
      const int state = card.CardState[row][0];
      if (state != mincard::csZero && state != mincard::csZeroPending) add(&card.RowPick[row], 1);
    }
  }
  if (step >= 9) {
    add(&card.ZeroRowCount, sizeof card.ZeroRowCount);
    add(card.UniqueRows, static_cast<std::size_t>(card.UniqueRowCount));
    add(card.ChoiceRows,
        sizeof(mincard::ChoiceRow) * static_cast<std::size_t>(card.ChoiceRowCount));
  }
  return bytes;
}

Shown Read(MainWindow& window) {
  Shown shown;
  shown.step = window.CurrentStep();
  shown.mode = window.GetTableMode();
  shown.memo = Child<QPlainTextEdit>(window, "stepText")->toPlainText();
  const QAbstractItemModel* grid = Child<FixedCellsTable>(window, "grid")->model();
  for (int row = 0; row < grid->rowCount(); ++row) {
    QStringList line;
    for (int column = 0; column < grid->columnCount(); ++column) {
      line << grid->index(row, column).data().toString();
    }
    shown.cells << line.join(QChar('|'));
  }
  shown.card = CardBytes(window.GetCard(), mincard::StepNumber(shown.step));
  shown.answers.assign(window.Answers().begin(), window.Answers().end());
  const QAbstractItemModel* list = Child<QListView>(window, "answerList")->model();
  for (int row = 0; row < list->rowCount(); ++row) {
    shown.listed << list->index(row, 0).data().toString();
  }
  shown.answerPanel = !Child<QWidget>(window, "answerPanel")->isHidden();
  shown.number = Child<QLabel>(window, "functionNumberLabel")->text();
  return shown;
}

void Compare(const Shown& actual, const Shown& expected) {
  QCOMPARE(actual.step, expected.step);
  QCOMPARE(actual.mode, expected.mode);
  QCOMPARE(actual.memo, expected.memo);
  QCOMPARE(actual.cells, expected.cells);
  QCOMPARE(actual.card, expected.card);
  QCOMPARE(actual.answers, expected.answers);
  QCOMPARE(actual.listed, expected.listed);
  QCOMPARE(actual.answerPanel, expected.answerPanel);
  QCOMPARE(actual.number, expected.number);
}

// Back by each of its three commands in turn.
void Back(MainWindow& window, int how) {
  switch (how % 3) {
    case 0:
      QTest::mouseClick(Child<QPushButton>(window, "backButton"), Qt::LeftButton);
      break;
    case 1:
      window.activateWindow();  // back from the message box
      if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window is not active");
      QTest::keyClick(window.windowHandle(), Qt::Key_B, Qt::ControlModifier);
      break;
    default:
      Child<QAction>(window, "backAction")->trigger();
      break;
  }
}

bool BackEnabled(MainWindow& window) {
  const bool button = Child<QPushButton>(window, "backButton")->isEnabled();
  const bool entry = Child<QAction>(window, "backAction")->isEnabled();
  if (button != entry) qFatal("the button and the menu entry disagree");
  return button;
}

}  // namespace

class BackStepTest : public QObject {
  Q_OBJECT

 private slots:
  void backThroughEveryStep_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<QString>("column");  // empty: the sample
    QTest::newRow("three-variable sample") << 3 << "";
    QTest::newRow("five-variable sample") << 5 << "";
    QTest::newRow("four variables, don't-care rows") << 4 << "-1-10-0100010001";
    QTest::newRow("five variables, don't-care rows") << 5 << "1-0-11-0-01--0010-1-0-01-1010-11";
  }
  void backThroughEveryStep() {
    QFETCH(int, varCount);
    QFETCH(QString, column);
    ShownWindow window;
    if (column.isEmpty()) {
      window->SetVarCount(static_cast<std::uint8_t>(varCount));
    } else {
      window->StartWith(*mincard::ReadFunctionColumn(column.toStdString()).Function);
    }
    std::vector<Shown> forward{Read(*window)};
    QVERIFY(!BackEnabled(*window));
    while (window->CurrentStep() != mincard::kLastStep) {
      PressNext(*window);
      forward.push_back(Read(*window));
      QVERIFY(BackEnabled(*window));
    }
    QCOMPARE(forward.size(), std::size_t{11});
    QVERIFY(forward.back().answerPanel);
    QVERIFY(!forward.back().answers.empty());

    // Back to step 0, each state as it was shown.
    for (int k = 9; k >= 0; --k) {
      Back(*window, k);
      Compare(Read(*window), forward[static_cast<std::size_t>(k)]);
      if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("back to step %1").arg(k)));
    }
    QVERIFY(!BackEnabled(*window));
    Back(*window, 1);  // Ctrl+B at step 0: nothing
    Compare(Read(*window), forward[0]);

    // Forward again, and at every step back once and forward again.
    for (std::size_t k = 1; k < forward.size(); ++k) {
      PressNext(*window);
      Compare(Read(*window), forward[k]);
      Back(*window, static_cast<int>(k));
      Compare(Read(*window), forward[k - 1]);
      PressNext(*window);
      Compare(Read(*window), forward[k]);
      if (QTest::currentTestFailed()) {
        QFAIL(qPrintable(QStringLiteral("step %1, back and next").arg(k)));
      }
    }
  }

  // Back from step 1 shows the column as step 1 read it, also a value left as typed;
  // a random function is not drawn again, so the draws after it are those of a window
  // that never went back.
  void theColumnThatStepOneRead() {
    ShownWindow window;
    Child<QAction>(*window, "randomAction")->trigger();
    QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    SetCurrentCell(*grid, 1, 4);  // the cell that a rebuilt table makes current
    grid->setFocus();
    const bool drawn = CellText(*grid, 1, 4) == QStringLiteral("1");
    const QString typed = drawn ? QStringLiteral("0") : QStringLiteral("1");
    QTest::keyClick(grid, drawn ? Qt::Key_0 : Qt::Key_1);  // left in its editor
    const QString column = ColumnText(grid, 4);
    QCOMPARE(column.front(), typed.front());
    for (int step = 1; step <= 3; ++step) PressNext(*window);
    QCOMPARE(CellText(*grid, 1, 0), QStringLiteral("   ") + typed);
    for (int step = 1; step <= 3; ++step) Back(*window, step);
    QCOMPARE(window->GetTableMode(), mincard::TableMode::TruthTable);
    QCOMPARE(ColumnText(grid, 4), column);
    QCOMPARE(CellText(*grid, 1, 4), typed);
    Discarding([&window] {
      QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    });

    ShownWindow straight;
    Child<QAction>(*straight, "randomAction")->trigger();
    for (int start = 0; start < 2; ++start) {
      QTest::mouseClick(Child<QPushButton>(*straight, "restartButton"), Qt::LeftButton);
    }
    QCOMPARE(ColumnText(grid, 4), ColumnText(Child<FixedCellsTable>(*straight, "grid"), 4));
  }

  // The function in the truth table, from each source, is the one that step 1 gives the
  // method and labels the card with, and the one that Back brings back.
  void oneFunctionFromEachSource() {
    mincard::RandomGenerator random;
    const mincard::BooleanFunction sources[] = {
        mincard::SampleFunction(4),
        mincard::RandomFunction(4, random),
        mincard::FunctionWithNumber(4, 27703),
        *mincard::ParseFunctionText("A xor B xor C xor D", 5, 4).Function,
        *mincard::ParseRowList("m(0, 5, 15)", 5, 4).Function,
    };
    mincard::WindowSession session;
    const mincard::CardGridModel grid(session);
    for (const mincard::BooleanFunction& function : sources) {
      const QString column = QString::fromStdString(mincard::ColumnText(function));
      session.StartWith(function);
      QVERIFY2(session.Get().Function() == function, qPrintable(column));
      QVERIFY(session.Next());
      QString labels;
      for (int row = 0; row < 16; ++row) labels += grid.index(row, 0).data().toString().trimmed();
      QCOMPARE(labels, column);
      QVERIFY(session.Back());
      QVERIFY2(session.Get().Function() == function, qPrintable(column));
    }
  }

  // Whatever restarts the method leaves nothing to go back to.
  void restartsClearTheHistory_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("С начала <<") << "restartButton";
    QTest::newRow("В начало") << "restartAction";
    QTest::newRow("another count in the menu") << "vars3Action";
    QTest::newRow("a count typed") << "varCountBox";
    QTest::newRow("function number") << "functionNumberAction";
  }
  void restartsClearTheHistory() {
    QFETCH(QString, how);
    ShownWindow window;
    RunToTheAnswers(*window);
    QCOMPARE(window->CurrentStep(), mincard::kLastStep);
    if (how == QStringLiteral("varCountBox")) {
      Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("2"));
    } else if (how == QStringLiteral("restartButton")) {
      QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
    } else {
      if (how == QStringLiteral("functionNumberAction")) {
        WhenModal(&*window, [](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
      }
      Child<QAction>(*window, how.toLatin1().constData())->trigger();
    }
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QVERIFY(!BackEnabled(*window));
    const Shown restarted = Read(*window);
    QVERIFY(!restarted.answerPanel);
    QVERIFY(restarted.listed.isEmpty());
    Back(*window, 1);
    Back(*window, 2);
    Compare(Read(*window), restarted);
  }

  // Back while the advance runs does one step back, and the next tick is a full pause
  // away.
  void backRestartsTheInterval() {
    ShownWindow window;
    auto* timer = Child<QTimer>(*window, "advanceTimer");
    for (int step = 1; step <= 4; ++step) PressNext(*window);
    Child<QCheckBox>(*window, "pauseCheck")->setChecked(true);
    QTest::qWait(300);
    QVERIFY(timer->remainingTime() <= 2750);
    QTest::mouseClick(Child<QPushButton>(*window, "backButton"), Qt::LeftButton);
    QCOMPARE(window->CurrentStep(), mincard::Step::StrikeZeroRows);
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() > 2750);
  }

  void menuEntryAndShortcut() {
    ShownWindow window;
    auto* entry = Child<QAction>(*window, "backAction");
    QCOMPARE(entry->text(), QStringLiteral("&Назад"));
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    QCOMPARE(Child<QPushButton>(*window, "backButton")->text(), QStringLiteral("< Назад"));
    const QList<QAction*> menu = Child<QMenu>(*window, "methodMenu")->actions();
    QVERIFY(menu.indexOf(entry) >= 0);
    // No two commands share a shortcut; two that did would both stop working.
    std::set<QString> shortcuts;
    for (const QAction* action : window->findChildren<QAction*>()) {
      if (action->shortcut().isEmpty()) continue;
      QVERIFY2(shortcuts.insert(action->shortcut().toString()).second,
               qPrintable(action->shortcut().toString()));
    }
    // The shortcut works wherever the focus is in the window, the answer list included.
    RunToTheAnswers(*window);
    Child<QListView>(*window, "answerList")->setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(window->CurrentStep(), mincard::Step::CollectChoices);
  }

  // What a walk through the five-variable sample keeps for Back, there and back again,
  // measured on the heap.
  void memoryOfAWalk() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator keeps heap figures of its own");
#endif
    mincard::WindowSession controller;
    controller.SetVarCount(5);
    const std::size_t before = mallinfo2().uordblks;
    for (int step = 1; step <= 9; ++step) controller.Next();
    for (int step = 1; step <= 8; ++step) QVERIFY(controller.Back());
    for (int step = 2; step <= 9; ++step) controller.Next();
    QCOMPARE(controller.Get().CurrentStep(), mincard::Step::CollectChoices);
    const std::size_t after = mallinfo2().uordblks;
    const auto kept = static_cast<long long>(after) - static_cast<long long>(before);
    qInfo("heap kept by a walk through steps 1 to 9 of five variables and back: %lld bytes", kept);
    QVERIFY(kept < 2 * 1024 * 1024);
  }
};

QTEST_MAIN(BackStepTest)
#include "back_step_test.moc"
