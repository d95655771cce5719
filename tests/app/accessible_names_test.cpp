// What a screen reader hears, through Qt's accessibility interface: each cell of the
// truth table and of the card names its letters and its mark, in the words of the
// tooltip's catalogue, and every control of the window has a name.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QPlainTextEdit>

#include "entry/function_column.h"
#include "window_test_support.h"

namespace {

// The name that the interface gives the cell of the grid's body (row 0 its header).
QString CellName(FixedCellsTable& grid, int row, int column) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
  if (!table || !table->tableInterface()) return QStringLiteral("<no table>");
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

class AccessibleNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void truthTableCells() {
    ShownWindow window;
    window->StartWith(*mincard::ReadFunctionColumn("01-1").Function);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    QCOMPARE(CellName(*grid, 3, 0), QStringLiteral("A = 1"));
    QCOMPARE(CellName(*grid, 3, 1), QStringLiteral("B = 0"));
    QCOMPARE(CellName(*grid, 3, 2), QStringLiteral("F(AB̄) = -"));
    QCOMPARE(CellName(*grid, 1, 2), QStringLiteral("F(ĀB̄) = 0"));
  }

  // The struck row of the zero row 0 of A'B' v … : its label and its cells say so.
  void cardCellsOfAStruckRow() {
    ShownWindow window;
    window->StartWith(*mincard::ReadFunctionColumn("0111").Function);
    RunTo(*window, 2);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    const QString caption = QStringLiteral("Конъюнкции, стоящие на \"нулевых\" строках");
    const QString label = CellName(*grid, 1, 0);
    QVERIFY2(label.startsWith(QStringLiteral("ĀB̄, ")), qPrintable(label));
    for (int column = 1; column < 4; ++column) {
      const QString name = CellName(*grid, 1, column);
      QVERIFY2(name.contains(caption) && name.contains(QStringLiteral("шаг 2")), qPrintable(name));
    }
    QVERIFY2(CellName(*grid, 1, 1).startsWith(QStringLiteral("Ā, ")),
             qPrintable(CellName(*grid, 1, 1)));
    QVERIFY2(CellName(*grid, 1, 3).startsWith(QStringLiteral("ĀB̄, ")),
             qPrintable(CellName(*grid, 1, 3)));
    // A live cell of a one row: its letters alone.
    QCOMPARE(CellName(*grid, 4, 3), QStringLiteral("AB"));
  }

  void everyControlHasAName() {
    ShownWindow window;
    RunToTheAnswers(*window);
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(&*window)) continue;
      const bool control =
          qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
          qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
      if (!control) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
      if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << widget->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
  }
};

}  // namespace

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
