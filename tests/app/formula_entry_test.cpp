// The command "Задать формулой…" (Ctrl+F): a formula or a row list restarts the method
// with that function; a mistake keeps the dialog open with the text, the place marked
// and a message, and leaves the window as it was, as Cancel does.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "app/grid/fixed_cells_table.h"
#include "window_test_support.h"

namespace {

// What the dialog showed, and what it showed after OK when it stayed open.
struct DialogSeen {
  QString startText;
  bool stayedOpen = false;
  QString textAfter;
  QString selected;
  int selectionStart = -1;
  QString message;
};

enum class Answer { Ok, Cancel };
// Whether the function shown is the user's own, given since the start: the window then
// asks first about it, and it is let go.
enum class Before { Unchanged, Changed };

// Opens the dialog by its shortcut, replaces the line's text by the given one and
// presses Return (OK) or Escape (Cancel); a dialog still open after that is cancelled.
// The test stops when the dialog did not open.
DialogSeen EnterFormula(MainWindow& window, const QString& text, Answer answer,
                        Before before = Before::Unchanged) {
  DialogSeen seen;
  const auto open = [&window] { PressShortcut(window, Qt::Key_F, Qt::ControlModifier); };
  const auto fill = [&seen, text, answer](QWidget* modal) {
    auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("functionText"));
    auto* error = modal->findChild<QLabel*>(QStringLiteral("functionError"));
    if (!edit || !error) qFatal("the formula dialog is not the window that opened");
    seen.startText = edit->text();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->insert(text);  // as typed or pasted; keyClicks would split a surrogate pair
    QTest::keyClick(edit, answer == Answer::Ok ? Qt::Key_Return : Qt::Key_Escape);
    seen.stayedOpen = modal->isVisible() && QApplication::activeModalWidget() == modal;
    seen.textAfter = edit->text();
    seen.selected = edit->selectedText();
    seen.selectionStart = edit->selectionStart();
    seen.message = error->text();
  };
  if (before == Before::Changed) {
    AnswerModalAfterDiscarding("the formula dialog", open, fill);
  } else {
    AnswerModal("the formula dialog", open, fill);
  }
  return seen;
}

// What the window shows of the method and the function.
struct WindowState {
  mincard::Step step;
  int varCount;
  QString column;
  QString number;
  int spin;

  friend bool operator==(const WindowState&, const WindowState&) = default;
};

WindowState StateOf(MainWindow& window) {
  auto* grid = Child<FixedCellsTable>(window, "grid");
  const int n = window.GetCard().VarCount;
  QString column;
  if (window.GetTableMode() == mincard::TableMode::TruthTable) {
    column = ColumnText(grid, n);
  } else {
    column = ColumnText(grid, 0);  // the card's labels hold the values
  }
  return {window.CurrentStep(), n, column, Child<QLabel>(window, "functionNumberLabel")->text(),
          Child<QSpinBox>(window, "varCountBox")->value()};
}

}  // namespace

class FormulaEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void goodTextRestartsWithThatFunction_data() {
    QTest::addColumn<int>("startVars");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("varCount");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("number");
    QTest::newRow("common notation") << 4 << "B'C + BC' + A'B'C'" << 3 << "11100110"
                                     << "230";
    QTest::newRow("the program's answer") << 5 << "^B& C v  B&^C v ^A&^B" << 3 << "11100110"
                                          << "230";
    QTest::newRow("as problems state it") << 4 << "f = ¬A·B ∨ A·C̄" << 3 << "00111010"
                                          << "58";
    QTest::newRow("lower case, xor") << 4 << "a xor b" << 2 << "0110"
                                     << "6";
    QTest::newRow("one letter") << 3 << "A" << 1 << "01"
                                << "1";
    QTest::newRow("constant keeps the count") << 2 << "1" << 2 << "1111"
                                              << "15";
    QTest::newRow("rows at the current count") << 4 << "m(1,3,5-7)" << 4 << "0101011100000000"
                                               << "22272";
    QTest::newRow("a row that needs five variables")
        << 3 << "Σm(31)" << 5 << QString(31, QChar('0')) + QChar('1') << "1";
    QTest::newRow("with don't-care rows") << 3 << "m(1,3,5) + d(0,7)" << 3 << "-101010-"
                                          << "номера нет: 2 безразличные строки";
    QTest::newRow("with don't-care rows, sums")
        << 4 << "Σm(1, 3) + Σd(0, 2, 15)" << 4 << "-1-100000000000-"
        << "номера нет: 3 безразличные строки";
    QTest::newRow("zeros and a don't-care row") << 2 << "ΠM(0,2) + d(3)" << 2 << "010-"
                                                << "номера нет: 1 безразличная строка";
  }
  void goodTextRestartsWithThatFunction() {
    QFETCH(int, startVars);
    QFETCH(QString, text);
    QFETCH(int, varCount);
    QFETCH(QString, column);
    QFETCH(QString, number);
    ShownWindow window;
    window->SetVarCount(static_cast<std::uint8_t>(startVars));
    RunTo(*window, 3);  // in the middle of the method
    const DialogSeen seen = EnterFormula(*window, text, Answer::Ok);
    QVERIFY(!seen.stayedOpen);
    QCOMPARE(window->GetTableMode(), mincard::TableMode::TruthTable);
    QCOMPARE(StateOf(*window),
             (WindowState{mincard::Step::TruthTable, varCount, column, number, varCount}));
    // The method goes on from there with that function.
    StepOn(*window);
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), number);
  }

  void badTextKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");
    QTest::newRow("parenthesis not closed") << "A & (B v C" << 4 << "Знак 5: скобка «(» не закрыта";
    QTest::newRow("letter past E")
        << "A v F" << 4 << "Знак 5: переменная «F» недопустима: буквы от A до E";
    QTest::newRow("row past 31")
        << "m(1, 32)" << 5
        << "Знак 6: строки 32 нет: номера строк от 0 до 31 (не больше 5 переменных)";
    QTest::newRow("unknown character") << "A $ B" << 2 << "Знак 3: неизвестный знак «$»";
    QTest::newRow("empty") << "" << 0 << "Знак 1: пустой текст: введите формулу или номера строк";
    QTest::newRow("a character of two UTF-16 units")
        << "𝐀 v A" << 0 << "Знак 1: неизвестный знак «𝐀»";
  }
  void badTextKeepsTheDialogOpen() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, message);
    ShownWindow window;
    RunTo(*window, 2);
    const WindowState before = StateOf(*window);
    const DialogSeen seen = EnterFormula(*window, text, Answer::Ok);
    QVERIFY(seen.stayedOpen);
    QCOMPARE(seen.textAfter, text);
    QCOMPARE(seen.message, message);
    if (position < text.size()) {
      QCOMPARE(seen.selectionStart, position);
      const int length = text[position].isHighSurrogate() ? 2 : 1;
      QCOMPARE(seen.selected, text.mid(position, length));
    } else {
      QCOMPARE(seen.selected, QString());
    }
    QCOMPARE(StateOf(*window), before);
  }

  void cancelChangesNothing() {
    ShownWindow window;
    RunTo(*window, 5);
    const WindowState before = StateOf(*window);
    const DialogSeen seen = EnterFormula(*window, QStringLiteral("A v B"), Answer::Cancel);
    QVERIFY(!seen.stayedOpen);
    QCOMPARE(StateOf(*window), before);
    QCOMPARE(window->GetTableMode(), mincard::TableMode::Card);
  }

  // The line starts with the last text that set a function; a refused or cancelled
  // text is not kept.
  void lineStartsWithTheLastFunction() {
    ShownWindow window;
    QCOMPARE(EnterFormula(*window, QStringLiteral("A & B"), Answer::Ok).startText, QString());
    EnterFormula(*window, QStringLiteral("A & ("), Answer::Ok, Before::Changed);
    EnterFormula(*window, QStringLiteral("C"), Answer::Cancel, Before::Changed);
    QCOMPARE(EnterFormula(*window, QStringLiteral("C"), Answer::Cancel, Before::Changed).startText,
             QStringLiteral("A & B"));
  }

  // The reminder names every notation of the command.
  void reminderOfTheNotations() {
    ShownWindow window;
    QString reminder;
    WhenModal(&*window, [&reminder](QWidget* modal) {
      if (auto* label = modal->findChild<QLabel*>(QStringLiteral("notations"))) {
        reminder = label->text();
      }
    });
    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::ControlModifier);
    for (const char* notation :
         {"^A&B v C", "A'B + C", "!A & B | C", "~A*B + C", "¬A∧B ∨ C", "A·B", "not A and B or C",
          "⊕", "m(1,3,5-7)", "Σm(1,3,5,7)", "1, 3, 5-7", "A–E", "где функция равна 1",
          "где она равна 0: M(0,2,4), ΠM(0,2,4), ∏M(0,2,4)", "безразличные строки",
          "m(1,3,5) + d(0,7)", "Σm(1,3) + Σd(0,7)"}) {
      QVERIFY2(reminder.contains(QString::fromUtf8(notation)), notation);
    }
  }
};

QTEST_MAIN(FormulaEntryTest)
#include "formula_entry_test.moc"
