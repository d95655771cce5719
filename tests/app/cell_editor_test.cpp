// The truth table's cell editor when the user runs a command while it is open, or just
// after Return closed it: the grid is never told of an editor it no longer holds, and a
// table shown anew never takes the text of an editor opened on the table before.
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include "window_test_support.h"

namespace {

// The function column of the four-variable truth table, and its row where a digit is
// typed.
constexpr int kFunctionColumn = 4;
constexpr int kEditedRow = 3;

// Types the digit into the function cell, which opens the cell's editor with it.
QLineEdit* TypeIntoCell(FixedCellsTable& grid, Qt::Key digit) {
  grid.setFocus();
  SetCurrentCell(grid, kEditedRow, kFunctionColumn);
  QTest::keyClick(grid.viewport(), digit);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!editor || editor->parent() != grid.viewport()) qFatal("typing opened no cell editor");
  return editor;
}

}  // namespace

class CellEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
  }

  void returnClosesTheEditorKeepingTheDigit_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int{Qt::Key_Return};
    QTest::newRow("Enter") << int{Qt::Key_Enter};
  }
  void returnClosesTheEditorKeepingTheDigit() {
    QFETCH(int, key);
    ShownWindow window;
    window->SetVarCount(4);
    auto& grid = *Child<FixedCellsTable>(*window, "grid");
    const bool one = CellText(grid, kEditedRow, kFunctionColumn) != QStringLiteral("1");
    QLineEdit* editor = TypeIntoCell(grid, one ? Qt::Key_1 : Qt::Key_0);
    QTest::keyClick(editor, static_cast<Qt::Key>(key));
    QVERIFY(!grid.indexWidget(grid.currentIndex()));
    QCOMPARE(QApplication::focusWidget(), &grid);
    QCoreApplication::processEvents();
    QCOMPARE(CellText(grid, kEditedRow, kFunctionColumn),
             one ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(grid.currentIndex(), grid.model()->index(kEditedRow, kFunctionColumn));
  }

  void commandsWhileEditing_data() {
    QTest::addColumn<bool>("returnPressed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("replaces");
    struct Command {
      const char* Name;
      const char* Action;
      bool Random;    // a random function at the restart
      bool Replaces;  // a new function in the place of the one typed into
    };
    const Command commands[] = {
        {"restart", "restartAction", false, false},
        {"restart with a random function", "restartAction", true, true},
        {"three variables", "vars3Action", false, true},
        {"five variables", "vars5Action", false, true},
        {"CNF", "cnfAction", false, false},
        {"DNF", "dnfAction", false, false},
        {"English", "englishAction", false, false},
        {"next step", "nextAction", false, false},
    };
    for (const Command& command : commands) {
      for (const bool returnPressed : {false, true}) {
        QTest::addRow("%s, %s", command.Name, returnPressed ? "just after Return" : "editor open")
            << returnPressed << command.Action << command.Random << command.Replaces;
      }
    }
  }

  // Just after Return, the command comes before the events that Return left queued, as
  // when the keys come in one burst. A command that replaces the function asks first
  // about the digit typed, which is let go.
  void commandsWhileEditing() {
    QFETCH(bool, returnPressed);
    QFETCH(QString, action);
    QFETCH(bool, random);
    QFETCH(bool, replaces);
    ShownWindow window;
    window->SetVarCount(4);
    Child<QAction>(*window, "randomAction")->setChecked(random);
    auto& grid = *Child<FixedCellsTable>(*window, "grid");
    const bool one = CellText(grid, kEditedRow, kFunctionColumn) != QStringLiteral("1");
    QLineEdit* editor = TypeIntoCell(grid, one ? Qt::Key_1 : Qt::Key_0);
    QCOMPARE(CellText(grid, kEditedRow, kFunctionColumn),
             one ? QStringLiteral("1") : QStringLiteral("0"));  // taken as typed
    QAction* command = Child<QAction>(*window, action.toLatin1().constData());
    QObject scope;
    const ModalWait asked = WhenModal(&scope, DiscardChanges);
    if (returnPressed) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QCoreApplication::postEvent(editor, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier));
      }
      QMetaObject::invokeMethod(command, &QAction::trigger, Qt::QueuedConnection);
    } else {
      command->trigger();
    }
    QCoreApplication::processEvents();
    QCOMPARE(asked.Answered(), replaces);
    const QString shown = ColumnText(&grid, grid.model()->columnCount() - 1);

    // An editor still open holds the cell's text, and leaving it changes nothing.
    const QModelIndex current = grid.currentIndex();
    if (auto* open = qobject_cast<QLineEdit*>(grid.indexWidget(current))) {
      QCOMPARE(open->text(), current.data().toString());
    }
    Child<QWidget>(*window, "nextButton")->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(ColumnText(&grid, grid.model()->columnCount() - 1), shown);
  }
};

QTEST_MAIN(CellEditorTest)
#include "cell_editor_test.moc"
