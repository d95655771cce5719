// Functions of six and seven variables entered in the window with large cards on: by
// number (up to 2^64 - 1 at six variables, refused above; not offered at seven), by a
// formula, by a list of rows and by a column typed into the truth table, each giving
// its truth table and the card that step 1 builds of it.
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <functional>

#include "app/grid/fixed_cells_table.h"
#include "engine/card.h"
#include "window_test_support.h"

using namespace mincard;

namespace {

// The column of n variables, row 0 first, with the value that `of` gives each row, whose
// bits are read with `bit(k)`, variable A being k = 0.
QString ColumnOf(int n, const std::function<char(const std::function<bool(int)>&)>& of) {
  QString column;
  for (int row = 0; row < 1 << n; ++row) {
    column += QChar::fromLatin1(of([row, n](int k) { return (row >> (n - 1 - k) & 1) == 1; }));
  }
  return column;
}

// The column with a one, a don't-care mark or a zero on the rows listed.
QString ColumnWithRows(int n, std::initializer_list<int> ones, std::initializer_list<int> marks) {
  QString column(1 << n, u'0');
  for (int row : ones) column[row] = u'1';
  for (int row : marks) column[row] = u'-';
  return column;
}

// A column of random digits, drawn from a fixed seed.
QString Drawn(int n, std::uint32_t seed) {
  QString column;
  for (int row = 0; row < 1 << n; ++row) {
    seed = seed * 1103515245u + 12345u;
    column += (seed >> 16 & 1) ? u'1' : u'0';
  }
  return column;
}

void ChooseVarCount(MainWindow& window, int varCount) {
  Type(Child<SpinEdit>(window, "varCountBox"), QString::number(varCount));
  if (window.GetCard().VarCount != varCount)
    qFatal("the window did not take %d variables", varCount);
}

// Types the column into the truth table's function cells, each digit closed by Return.
void TypeColumn(MainWindow& window, const QString& column) {
  auto& grid = *Child<FixedCellsTable>(window, "grid");
  const int functionColumn = window.GetCard().VarCount;
  for (int row = 0; row < column.size(); ++row) {
    grid.setFocus();
    SetCurrentCell(grid, row + 1, functionColumn);
    QTest::keyClick(grid.viewport(), column[row].toLatin1());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || editor->parent() != grid.viewport()) qFatal("typing opened no cell editor");
    QTest::keyClick(editor, Qt::Key_Return);
  }
}

// The state that step 1 gives a row of the card for its value in the column.
int RowStateOf(QChar value) {
  return value == u'1' ? csLive : value == u'0' ? csZeroPending : csDontCare;
}

enum class Entry { Formula, Rows, Typed };

}  // namespace

Q_DECLARE_METATYPE(Entry)

class BigCardsEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    KeepSettingsIn(settingsFolder_.path());
  }
  void init() { ForgetSettings(); }

  // The truth table shows the function, and the card of step 1 has a row for every
  // combination with its value and a column for every conjunction.
  void theFunctionEnteredGivesItsCard_data() {
    QTest::addColumn<int>("startVars");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("varCount");
    QTest::addColumn<QString>("column");
    QTest::newRow("a formula whose highest letter is F")
        << 4 << Entry::Formula << QStringLiteral("AF v ^B&^E") << 6 << ColumnOf(6, [](auto bit) {
             return (bit(0) && bit(5)) || (!bit(1) && !bit(4)) ? '1' : '0';
           });
    QTest::newRow("a formula whose highest letter is G")
        << 6 << Entry::Formula << QStringLiteral("A'G + BCDEF") << 7 << ColumnOf(7, [](auto bit) {
             return (!bit(0) && bit(6)) || (bit(1) && bit(2) && bit(3) && bit(4) && bit(5)) ? '1'
                                                                                            : '0';
           });
    QTest::newRow("rows at six variables") << 6 << Entry::Rows << QStringLiteral("m(0, 5-7, 63)")
                                           << 6 << ColumnWithRows(6, {0, 5, 6, 7, 63}, {});
    QTest::newRow("a row that needs seven variables, with don't-care rows")
        << 6 << Entry::Rows << QStringLiteral("Σm(1, 100) + d(2, 127)") << 7
        << ColumnWithRows(7, {1, 100}, {2, 127});
    QTest::newRow("the zeros at seven variables")
        << 7 << Entry::Rows << QStringLiteral("ΠM(0, 127)") << 7
        << QString(QChar(u'0')) + QString(126, u'1') + QChar(u'0');
    QTest::newRow("a column typed at six variables")
        << 6 << Entry::Typed << QString() << 6 << Drawn(6, 6);
    QTest::newRow("a column typed at seven variables")
        << 7 << Entry::Typed << QString() << 7 << Drawn(7, 7);
  }
  void theFunctionEnteredGivesItsCard() {
    QFETCH(int, startVars);
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(int, varCount);
    QFETCH(QString, column);
    ShownWindow window;
    Child<QAction>(*window, "largeCardsAction")->trigger();
    ChooseVarCount(*window, startVars);
    if (entry == Entry::Typed) {
      TypeColumn(*window, column);
    } else {
      EnterFunction(*window, FunctionDialog::Formula, text);
    }
    QCOMPARE(int{window->GetCard().VarCount}, varCount);
    const auto* grid = Child<FixedCellsTable>(*window, "grid");
    QCOMPARE(ColumnText(grid, varCount), column);
    StepOn(*window);
    QCOMPARE(grid->model()->rowCount(), (1 << varCount) + 1);
    QCOMPARE(grid->model()->columnCount(), 1 << varCount);
    const Card& card = window->GetCard();
    for (int row = 0; row < 1 << varCount; ++row) {
      QVERIFY2(card.CardState[row][0] == RowStateOf(column[row]), qPrintable(QString::number(row)));
    }
  }

  // At six variables the box takes every number of 64 bits and refuses the next one,
  // saying why; at seven there is no number to ask for.
  void theNumberBoxAtSixVariables_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("column");
    QTest::newRow("the top") << QStringLiteral("18446744073709551615") << QString(64, u'1');
    QTest::newRow("2^63") << QStringLiteral("9223372036854775808")
                          << QStringLiteral("1") + QString(63, u'0');
    QTest::newRow("one") << QStringLiteral("1") << QString(63, u'0') + QStringLiteral("1");
  }
  void theNumberBoxAtSixVariables() {
    QFETCH(QString, number);
    QFETCH(QString, column);
    ShownWindow window;
    Child<QAction>(*window, "largeCardsAction")->trigger();
    ChooseVarCount(*window, 6);
    EnterFunction(*window, FunctionDialog::Number, number);
    QCOMPARE(ColumnText(Child<FixedCellsTable>(*window, "grid"), 6), column);
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(), number);
  }

  void aNumberPastSixtyFourBitsIsRefused() {
    ShownWindow window;
    Child<QAction>(*window, "largeCardsAction")->trigger();
    ChooseVarCount(*window, 6);
    const QString before = ColumnText(Child<FixedCellsTable>(*window, "grid"), 6);
    QString prompt;
    QString message;
    bool stayedOpen = false;
    AnswerModal(
        "the function number box",
        [&window] { PressShortcut(*window, Qt::Key_Q, Qt::ControlModifier); },
        [&](QWidget* modal) {
          auto* box = qobject_cast<QInputDialog*>(modal);
          if (!box) qFatal("the function number box is not the window that opened");
          prompt = box->labelText();
          box->setTextValue(QStringLiteral("18446744073709551616"));
          box->accept();
          stayedOpen = box->isVisible();
          message = modal->findChild<QLabel*>(QStringLiteral("functionNumberError"))->text();
          box->reject();
        });
    QVERIFY2(prompt.endsWith(QStringLiteral("от 0 до 18446744073709551615")), qPrintable(prompt));
    QVERIFY(stayedOpen);
    QCOMPARE(message, QStringLiteral("Номер больше 18446744073709551615, наибольшего при этом "
                                     "числе переменных"));
    QCOMPARE(ColumnText(Child<FixedCellsTable>(*window, "grid"), 6), before);
  }

  void noNumberAtSevenVariables() {
    ShownWindow window;
    Child<QAction>(*window, "largeCardsAction")->trigger();
    ChooseVarCount(*window, 7);
    QVERIFY(!Child<QAction>(*window, "functionNumberAction")->isEnabled());
    QCOMPARE(Child<QLabel>(*window, "functionNumberLabel")->text(),
             QStringLiteral("номера нет: 7 переменных"));
    // A dialog opened by the shortcut would run within the key press.
    QObject scope;
    const ModalWait wait = WhenModal(&scope, [](QWidget* modal) { modal->close(); });
    PressShortcut(*window, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!wait.Answered());
    // Back at six variables, the number is offered again.
    ChooseVarCount(*window, 6);
    QVERIFY(Child<QAction>(*window, "functionNumberAction")->isEnabled());
  }

 private:
  QTemporaryDir settingsFolder_;
};

QTEST_MAIN(BigCardsEntryTest)
#include "big_cards_entry_test.moc"
