// Don't-care rows in the window: typed into the truth table, drawn from the menu, marked
// on the card from step 1 and set aside at step 7, named where the number would stand,
// said in the step texts, left without frames by the answers, and restored by Back.
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>

#include "app/grid/grid_roles.h"
#include "app/texts/step_texts.h"
#include "engine/card.h"
#include "entry/function_column.h"
#include "window_test_support.h"

namespace {

using mincard::BooleanFunction;

BooleanFunction FromColumn(const char* column) {
  const std::optional<BooleanFunction> function = mincard::ReadFunctionColumn(column).Function;
  if (!function) qFatal("not a column: %s", column);
  return *function;
}

// The bars over a cell's letters as a pattern, A first: "1" plain, "0" barred.
QString BarsText(const mincard::CellBars& bars) {
  QString text;
  for (int k = 0; k < bars.Letters; ++k) text += bars.IsBarred(k) ? '0' : '1';
  return text;
}

// Every cell of the grid as the views read it: text, cell state, bars and frame.
QStringList ModelData(const QAbstractItemModel& model) {
  QStringList cells;
  for (int row = 0; row < model.rowCount(); ++row) {
    for (int column = 0; column < model.columnCount(); ++column) {
      const QModelIndex index = model.index(row, column);
      const QVariant frame = index.data(mincard::CoverFrameRole);
      cells << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(index.data().toString(), index.data(mincard::CellStateRole).toString(),
                        BarsText(index.data(mincard::CellBarsRole).value<mincard::CellBars>()),
                        frame.isValid() ? frame.value<mincard::CoverMark>().Colour.name()
                                        : QString(),
                        index.data(mincard::FixedCellRole).toString());
    }
  }
  return cells;
}

int StateOf(const QAbstractItemModel& model, int row, int column) {
  return model.index(row + 1, column).data(mincard::CellStateRole).toInt();
}

QStringList AnswerLines(MainWindow& window) {
  QStringList lines;
  const QAbstractItemModel* list = Child<QListView>(window, "answerList")->model();
  for (int row = 0; row < list->rowCount(); ++row) lines << list->index(row, 0).data().toString();
  return lines;
}

QString Memo(MainWindow& window) {
  return Child<QPlainTextEdit>(window, "stepText")->toPlainText();
}

}  // namespace

class DontCareWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Forward through every step: the rows' labels and marks, the place of the number, the
  // step texts and the answers; then Back to step 0, every step's data as it was.
  void walkAndBack_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("answers");
    // Ones 1, 3, 7, 11, 15; don't-care 0, 2, 5: CD with A'B' (through 0 and 2) or with
    // A'D (through 5), and no answer of three letters.
    QTest::newRow("four variables")
        << "-1-10-0100010001"
        << "номера нет: 3 безразличные строки"
        << QStringList{"1.   C& D v ^A&^B   (4 буквы)", "2.   C& D v ^A& D   (4 буквы)"};
    // Ones 0, 4, 16, 20, 31; don't-care 8, 12, 24, 28, 30: D'E' through the four
    // don't-care rows where D = E = 0, and ABCD through row 30.
    QTest::newRow("five variables")
        << "10001000-000-00010001000-000-0-1"
        << "номера нет: 5 безразличных строк" << QStringList{"1.  ^D&^E v  A& B& C& D   (6 букв)"};
  }
  void walkAndBack() {
    QFETCH(QString, column);
    QFETCH(QString, number);
    QFETCH(QStringList, answers);
    ShownWindow window;
    const BooleanFunction function = FromColumn(column.toLatin1().constData());
    QVERIFY(function.DontCares().any());
    window->StartWith(function);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    const QAbstractItemModel& model = *grid->model();
    const int n = function.VarCount();
    const int rows = function.RowCount();
    QCOMPARE(ColumnText(grid, n), column);
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), number);
    QVERIFY(Child<QLabel>(*window, "functionNumberCaption")->isHidden());

    std::vector<QStringList> forward{ModelData(model)};
    std::vector<QString> memos{Memo(*window)};
    for (int step = 1; step <= 10; ++step) {
      PressNext(*window);
      forward.push_back(ModelData(model));
      memos.push_back(Memo(*window));
      for (int row = 0; row < rows; ++row) {
        const bool dontCare = function.IsDontCare(row);
        QCOMPARE(model.index(row + 1, 0).data().toString(),
                 QStringLiteral("   ") + QString(column[row]));
        QCOMPARE(StateOf(model, row, 0) == mincard::csDontCare, dontCare);
        int setAside = 0;
        int live = 0;
        for (int c = 1; c < rows; ++c) {
          setAside += StateOf(model, row, c) == mincard::csDontCare;
          live += StateOf(model, row, c) == mincard::csLive;
        }
        // Up to step 6 a don't-care row's cells are live or struck as any row's; from
        // step 7 its live cells are set aside, and no other row has that mark.
        QVERIFY2(dontCare || setAside == 0, qPrintable(QString::number(row)));
        if (dontCare && step < 7) QVERIFY(setAside == 0 && live > 0);
        if (dontCare && step >= 7) QVERIFY(setAside > 0 && live == 0);
      }
    }
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), number);

    // The notes follow the texts of the steps that change the don't-care rows.
    for (int step = 0; step <= 9; ++step) {
      const QString note = DontCareNoteOf(step);
      const bool noted = step <= 3 || step == 7;
      QCOMPARE(!note.isEmpty(), noted);
      QCOMPARE(memos[static_cast<std::size_t>(step)],
               noted ? BuiltInMemo(step) + QChar('\n') + note : BuiltInMemo(step));
    }

    QCOMPARE(AnswerLines(*window), answers);
    // An answer frames the cells of its conjunctions on the rows where F = 1 alone.
    auto* list = Child<QListView>(*window, "answerList");
    for (int a = 0; a < answers.size(); ++a) {
      ClickAnswer(*list, a);
      int framed = 0;
      for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < rows; ++c) {
          if (!model.index(row + 1, c).data(mincard::CoverFrameRole).isValid()) continue;
          QVERIFY2(function.IsOne(row), qPrintable(QStringLiteral("row %1").arg(row)));
          ++framed;
        }
      }
      QVERIFY(framed >= static_cast<int>(function.Ones().count()));
    }
    forward.back() = ModelData(model);  // the frames of the last answer chosen

    for (int step = 9; step >= 0; --step) {
      Child<QAction>(*window, "backAction")->trigger();
      QCOMPARE(window->CurrentStep(), mincard::StepNumbered(step));
      QCOMPARE(ModelData(model), forward[static_cast<std::size_t>(step)]);
      QCOMPARE(Memo(*window), memos[static_cast<std::size_t>(step)]);
    }
    QCOMPARE(ColumnText(grid, n), column);
  }

  // A CNF's steps speak of disjunctions and of the rows where the function is 0, its
  // notes on the don't-care rows as well: no step of it names a conjunction.
  void cnfNotes() {
    ShownWindow window;
    Child<QAction>(*window, "cnfAction")->trigger();
    window->StartWith(FromColumn("-1-10-0100010001"));
    for (int step = 0; step <= 9; ++step) {
      if (step > 0) PressNext(*window);
      const QString note = DontCareNoteOf(step, mincard::NormalForm::Cnf);
      QCOMPARE(!note.isEmpty(), step <= 3 || step == 7);
      const QString memo = Memo(*window);
      const QString text = BuiltInMemo(step, mincard::NormalForm::Cnf);
      QCOMPARE(memo, note.isEmpty() ? text : text + QChar('\n') + note);
      QVERIFY2(!memo.contains(QStringLiteral("конъюнкц")), qPrintable(memo));
      if (step >= 1 && !note.isEmpty()) QVERIFY(note.contains(QStringLiteral("дизъюнкц")));
    }
  }

  // The function column takes 0, 1 and the don't-care marks -, x, X and *, which it shows
  // as "-"; any other key leaves the value.
  void typedValues_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("-") << "-"
                       << "-";
    QTest::newRow("x") << "x"
                       << "-";
    QTest::newRow("X") << "X"
                       << "-";
    QTest::newRow("*") << "*"
                       << "-";
    QTest::newRow("0") << "0"
                       << "0";
    QTest::newRow("1") << "1"
                       << "1";
    QTest::newRow("d") << "d"
                       << "";
    QTest::newRow("2") << "2"
                       << "";
    QTest::newRow("+") << "+"
                       << "";
  }
  void typedValues() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    for (const char* before : {"0", "1"}) {
      ShownWindow window;
      window->StartWith(FromColumn(QByteArray("1001000") + before));
      auto* grid = Child<FixedCellsTable>(*window, "grid");
      SetCurrentCell(*grid, 8, 3);
      grid->setFocus();
      QTest::keyClicks(grid, typed);
      const QString expected = shown.isEmpty() ? QString::fromLatin1(before) : shown;
      QCOMPARE(grid->model()->index(8, 3).data().toString(), expected);
      QTest::keyClick(grid, Qt::Key_Return);
      QCOMPARE(CellText(*grid, 8, 3), expected);
      PressNext(*window);
      QCOMPARE(window->GetCard().CardState[7][0] == mincard::csDontCare, expected == "-");
      QCOMPARE(CellText(*grid, 8, 0), QStringLiteral("   ") + expected);
    }
  }

  // The menu entry draws a random function with don't-care rows at each restart; it and
  // the plain random function exclude each other, and with neither a new count of
  // variables shows the sample again.
  void randomFunctionWithDontCares() {
    ShownWindow window;
    auto* plain = Child<QAction>(*window, "randomAction");
    auto* withDontCares = Child<QAction>(*window, "randomDontCareAction");
    QCOMPARE(withDontCares->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    const QString sample = ColumnText(grid, 4);
    window->SetVarCount(5);
    const QString sampleOfFive = ColumnText(grid, 5);
    PressShortcut(*window, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(withDontCares->isChecked());
    int dontCares = 0;
    QSet<QString> columns;
    for (int draw = 0; draw < 20; ++draw) {
      Child<QAction>(*window, "restartAction")->trigger();
      const QString column = ColumnText(grid, 5);
      QVERIFY(QRegularExpression(QStringLiteral("^[01-]{32}$")).match(column).hasMatch());
      dontCares += static_cast<int>(column.count(QChar('-')));
      columns.insert(column);
    }
    QVERIFY(columns.size() > 15);
    // About a quarter of 640 rows: 160, with a deviation of 11.
    QVERIFY2(dontCares > 110 && dontCares < 210, qPrintable(QString::number(dontCares)));
    QVERIFY(Child<QLabel>(*window, "functionNumberLabel")->text().startsWith("номера нет: "));

    plain->trigger();
    QVERIFY(plain->isChecked() && !withDontCares->isChecked());
    Child<QAction>(*window, "restartAction")->trigger();
    QVERIFY(!ColumnText(grid, 5).contains(QChar('-')));
    plain->trigger();
    QVERIFY(!plain->isChecked() && !withDontCares->isChecked());
    window->SetVarCount(5);
    QCOMPARE(ColumnText(grid, 5), sampleOfFive);
    window->SetVarCount(4);
    QCOMPARE(ColumnText(grid, 4), sample);
  }
};

QTEST_MAIN(DontCareWindowTest)
#include "dont_care_window_test.moc"
