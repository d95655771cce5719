// A function the user changed and never saved asks before it is lost, as one with a file
// does: closing the window, opening a file and each new function in its place (a number,
// a formula, another count of variables, a random function) ask first. "Сохранить" saves
// it through the dialog of "Сохранить как…" and goes on, "Не сохранять" goes on without
// it, "Отмена" keeps all as it was. The function the program gives by itself (the one it
// starts with, the sample of a new count of variables, a random function it draws), one
// just opened and one just saved ask nothing.
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "app/files/function_files.h"
#include "app/map/map_view.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "window_test_support.h"

namespace {

using mincard::BooleanFunction;

BooleanFunction Column(const char* bits) {
  return *mincard::ReadFunctionColumn(bits).Function;
}

void Write(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
}

// The function a file holds; none when it cannot be read.
std::optional<BooleanFunction> FunctionIn(const QString& name) {
  const mincard::OpenedFunctions opened = mincard::ReadFunctionsFile(name);
  if (opened.Functions.size() != 1) return std::nullopt;
  return opened.Functions.front();
}

void ActivateWindow(MainWindow& window) {
  window.activateWindow();  // the offscreen platform leaves it inactive after a dialog
  if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window is not active");
}

// Turns the value of the truth table's second row over, typed into its cell.
void TypeValue(MainWindow& window) {
  ActivateWindow(window);
  auto& grid = *Child<FixedCellsTable>(window, "grid");
  const int vars = Child<QSpinBox>(window, "varCountBox")->value();
  SetCurrentCell(grid, 2, vars);
  grid.setFocus();
  QTest::keyClick(grid.viewport(),
                  CellText(grid, 2, vars) == QStringLiteral("1") ? Qt::Key_0 : Qt::Key_1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the edit is done
}

// A dialog's action that types the text into an input box or the formula's line and
// presses OK.
std::function<void(QWidget*)> Enter(const QString& text) {
  return [text](QWidget* modal) {
    if (auto* box = qobject_cast<QInputDialog*>(modal)) {
      box->setTextValue(text);
    } else if (auto* line = modal->findChild<QLineEdit*>(QStringLiteral("functionText"))) {
      line->setText(text);
    } else {
      qFatal("the window that opened takes no function");
    }
    Accept(*qobject_cast<QDialog*>(modal), "the function's dialog");
  };
}

std::function<void(QWidget*)> PickFile(const QString& name) {
  return [name](QWidget* modal) { ChooseFile(modal, name); };
}

void CancelFileDialog(QWidget* modal) {
  if (!qobject_cast<QFileDialog*>(modal)) qFatal("the window that opened is no file dialog");
  qobject_cast<QDialog*>(modal)->reject();
}

const QString kQuestion = QStringLiteral("question");
const QString kFileDialog = QStringLiteral("file dialog");
const QString kDialog = QStringLiteral("dialog");

// Runs the command and answers the modal windows that it opens one after another: the
// question about the unsaved function with the button, each other window with the next
// action. Gives what opened, in turn; a window beyond the actions is closed.
QStringList AnswerInTurn(const std::function<void()>& command, QMessageBox::StandardButton press,
                         const QList<std::function<void(QWidget*)>>& actions = {}) {
  QStringList opened;
  std::function<void()> arm;
  QObject scope;  // ends the waits before what they use
  arm = [&] {
    WhenModal(&scope, [&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      const bool question = box && box->objectName() == QStringLiteral("unsavedBox");
      const qsizetype action = opened.size() - opened.count(kQuestion);
      opened << (question ? kQuestion : qobject_cast<QFileDialog*>(modal) ? kFileDialog : kDialog);
      arm();
      if (question) {
        QTest::mouseClick(box->button(press), Qt::LeftButton);
        if (box->isVisible()) qFatal("the question stayed open");
      } else if (action < actions.size()) {
        actions[action](modal);
      } else {
        modal->close();
      }
    });
  };
  arm();
  command();
  return opened;
}

}  // namespace

class UnsavedFunctionTest : public QObject {
  Q_OBJECT

  std::optional<QTemporaryDir> settings_;
  QTemporaryDir dir_;

  QString File(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // Saves the function shown by "Сохранить" (Shift+F12), which asks for a file first.
  void SaveAs(MainWindow& window, const QString& name) {
    AnswerModal(
        "the file dialog", [&window] { PressShortcut(window, Qt::Key_F12, Qt::ShiftModifier); },
        PickFile(name));
  }

 private slots:
  void init() {
    // A settings folder of the test's own: tests that run beside it keep theirs.
    QVERIFY(settings_.emplace().isValid());
    KeepSettingsIn(settings_->path());
  }

  // Closing asks, and Cancel keeps the window open, exactly when the function holds a
  // change of the user's.
  void closingAsksAboutTheUsersChangesOnly_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("asks");
    QTest::newRow("the start function") << "" << false;
    QTest::newRow("a value typed") << "typed" << true;
    QTest::newRow("a value typed, then undone") << "typed undone" << false;
    QTest::newRow("a row clicked on the map") << "map" << true;
    QTest::newRow("a number entered") << "number" << true;
    QTest::newRow("a formula entered") << "formula" << true;
    QTest::newRow("the CNF chosen") << "cnf" << true;
    QTest::newRow("another count of variables") << "count" << false;
    QTest::newRow("a random function drawn") << "random" << false;
    QTest::newRow("a file opened") << "opened" << false;
    QTest::newRow("a file opened, then a value typed") << "opened typed" << true;
    QTest::newRow("a value typed, then saved") << "typed saved" << false;
    QTest::newRow("saved, then a value typed") << "typed saved typed" << true;
  }
  void closingAsksAboutTheUsersChangesOnly() {
    QFETCH(QString, change);
    QFETCH(bool, asks);
    const QString file = File("opened.mincard");
    Write(file, "mincard function 1\nvariables 3\ncolumn 01101001\n");
    QFile::remove(File("saved.mincard"));  // an earlier row's: the dialog would ask to replace it
    ShownWindow window;
    for (const QString& step : change.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const BooleanFunction before = SessionOf(*window).Function();
      if (step == QStringLiteral("typed")) {
        TypeValue(*window);
      } else if (step == QStringLiteral("undone")) {
        PressShortcut(*window, Qt::Key_Z, Qt::ControlModifier);
      } else if (step == QStringLiteral("map")) {
        auto& map = *Child<mincard::MapView>(*window, "mapView");
        QVERIFY(map.isVisible());
        const mincard::MapPlacement& placement = map.Placement();
        QTest::mouseClick(&map, Qt::LeftButton, {},
                          mincard::CellRect(placement, mincard::CellOfRow(placement.Shape, 5))
                              .translated(map.Origin())
                              .center());
      } else if (step == QStringLiteral("number")) {
        EnterFunction(*window, FunctionDialog::Number, QStringLiteral("1234"));
      } else if (step == QStringLiteral("formula")) {
        EnterFunction(*window, FunctionDialog::Formula, QStringLiteral("A & B"));
      } else if (step == QStringLiteral("cnf")) {
        Child<QAction>(*window, "cnfAction")->trigger();
        QCOMPARE(SessionOf(*window).Form(), mincard::NormalForm::Cnf);
      } else if (step == QStringLiteral("count")) {
        Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("3"));
        QCOMPARE(SessionOf(*window).VarCount(), 3);
      } else if (step == QStringLiteral("random")) {
        Child<QAction>(*window, "randomAction")->trigger();
        QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
      } else if (step == QStringLiteral("opened")) {
        QVERIFY(window->OpenFile(file));
      } else if (step == QStringLiteral("saved")) {
        SaveAs(*window, File("saved.mincard"));
        QCOMPARE(FunctionIn(File("saved.mincard")), std::optional(before));
        continue;
      } else {
        QFAIL(qPrintable(step));
      }
      if (step != QStringLiteral("cnf"))
        QVERIFY2(SessionOf(*window).Function() != before, qPrintable(step));
    }
    const BooleanFunction shown = SessionOf(*window).Function();
    const QStringList opened = AnswerInTurn([&window] { window->close(); }, QMessageBox::Cancel);
    QCOMPARE(opened, asks ? QStringList{kQuestion} : QStringList{});
    QCOMPARE(window->isVisible(), asks);
    QCOMPARE(SessionOf(*window).Function(), shown);
  }

  // Each command that loses a changed function, answered by each button.
  void everyCommandThatLosesItAsks_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("press");
    for (const char* command : {"close", "open", "number", "formula", "count", "random"}) {
      for (const auto& [name, press] :
           {std::pair{"Save", QMessageBox::Save}, std::pair{"Discard", QMessageBox::Discard},
            std::pair{"Cancel", QMessageBox::Cancel}}) {
        QTest::addRow("%s, %s", command, name) << QString::fromLatin1(command) << int{press};
      }
    }
    QTest::newRow("close, Save with its file dialog cancelled") << "close" << -1;
  }
  void everyCommandThatLosesItAsks() {
    QFETCH(QString, command);
    QFETCH(int, press);
    const bool fileCancelled = press == -1;
    const auto button = fileCancelled ? QMessageBox::Save : QMessageBox::StandardButton(press);
    const QString file = File("other.mincard");
    Write(file, "mincard function 1\nvariables 3\ncolumn 01101001\n");
    const QString saved = File("saved.mincard");
    QFile::remove(saved);
    ShownWindow window;
    Child<QAction>(*window, "randomAction")->setChecked(command == QStringLiteral("random"));
    TypeValue(*window);
    const BooleanFunction typed = SessionOf(*window).Function();

    // What the command opens after the question, and what it then shows.
    QList<std::function<void(QWidget*)>> actions;
    QStringList windows;
    std::function<bool()> wentOn;
    if (command == QStringLiteral("close")) {
      wentOn = [&window] { return !window->isVisible(); };
    } else if (command == QStringLiteral("open")) {
      actions << PickFile(file);
      windows << kFileDialog;
      wentOn = [&window] { return SessionOf(*window).Function() == Column("01101001"); };
    } else if (command == QStringLiteral("number")) {
      actions << Enter(QStringLiteral("1"));
      windows << kDialog;
      wentOn = [&window] {
        return SessionOf(*window).Function() == mincard::FunctionWithNumber(4, 1);
      };
    } else if (command == QStringLiteral("formula")) {
      actions << Enter(QStringLiteral("m(0)"));
      windows << kDialog;
      wentOn = [&window] { return SessionOf(*window).Function() == Column("1000000000000000"); };
    } else if (command == QStringLiteral("count")) {
      wentOn = [&window] { return SessionOf(*window).VarCount() == 3; };
    } else {
      wentOn = [&window, typed] { return SessionOf(*window).Function() != typed; };
    }
    const std::function<void()> run = [&window, command] {
      if (command == QStringLiteral("close")) {
        window->close();
      } else if (command == QStringLiteral("open")) {
        PressShortcut(*window, Qt::Key_O, Qt::ControlModifier);
      } else if (command == QStringLiteral("number")) {
        PressShortcut(*window, Qt::Key_Q, Qt::ControlModifier);
      } else if (command == QStringLiteral("formula")) {
        PressShortcut(*window, Qt::Key_F, Qt::ControlModifier);
      } else if (command == QStringLiteral("count")) {
        Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("3"));
      } else {
        QTest::mouseClick(Child<QPushButton>(*window, "restartButton"), Qt::LeftButton);
      }
    };

    // Save asks for the file first; the command then goes on as after Discard.
    QStringList expected{kQuestion};
    if (button == QMessageBox::Save) {
      actions.prepend(fileCancelled ? CancelFileDialog : PickFile(saved));
      expected << kFileDialog;
    }
    const bool goesOn = button != QMessageBox::Cancel && !fileCancelled;
    if (goesOn) expected << windows;
    QCOMPARE(AnswerInTurn(run, button, actions), expected);
    QCOMPARE(wentOn(), goesOn);
    if (!goesOn) {
      QCOMPARE(SessionOf(*window).Function(), typed);
      QVERIFY(window->isVisible());
      QCOMPARE(Child<QSpinBox>(*window, "varCountBox")->value(), 4);
    }
    QCOMPARE(FunctionIn(saved),
             button == QMessageBox::Save && !fileCancelled ? std::optional(typed) : std::nullopt);
  }
};

QTEST_MAIN(UnsavedFunctionTest)
#include "unsaved_function_test.moc"
