// The function's files in the window: saved and opened again (the program's own file and
// the PLA) they give the same card at every step; a file that cannot be read is refused
// with its reason and line, the function shown unchanged; a PLA of several outputs asks
// for one; a change not saved is asked about before it is lost; the recent files.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "../fifo_guard.h"
#include "app/window/file_commands.h"
#include "entry/function_column.h"
#include "window_test_support.h"

namespace {

using mincard::BooleanFunction;
using mincard::FileCommands;
using mincard::NormalForm;

// Drives windows through their file commands and checks the files' bytes, the function and the
// card that result. An answer to a dialog is set up before the action that opens it, since that
// action returns only once the dialog is closed. Column turns a text of signs into the function to
// compare with, Write and Read handle files without the window, and TypeRow makes the edits by
// hand. CardsOfEveryStep sums up a whole run of the method, so that two windows can be compared.
mincard::FileCommands& FilesOf(MainWindow& window) {
  auto* files = window.findChild<FileCommands*>();
  if (!files) qFatal("the window has no file commands");
  return *files;
}

// The result is used unchecked, so the text has to be a good column: one sign a row, '-' for a
// don't-care row, as 01-1 for two variables.
BooleanFunction Column(const char* bits) {
  return *mincard::ReadFunctionColumn(bits).Function;
}

// The card's cells at every step, one string a step.
QStringList CardsOfEveryStep(MainWindow& window) {
  QStringList cards;
  for (int step = 1; step <= 10; ++step) {
    RunTo(window, step);
    const mincard::Card& card = window.GetCard();
    QString cells;
    for (int row = 0; row < card.CombCount; ++row) {
      for (int column = 0; column < card.CombCount; ++column) {
        // The space keeps the numbers apart: without it the states 1, 12 and 11, 2 would give the
        // same string.
        cells += QString::number(card.CardState[row][column]) + QLatin1Char(' ');
      }
    }
    cards << cells;
  }
  return cards;
}

// Answers the next file dialog with the name, as pasted, and its accepting button.
void AnswerFileDialogWith(QObject* scope, const QString& name) {
  WhenModal(scope, [name](QWidget* modal) {
    auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!qobject_cast<QFileDialog*>(modal) || !edit || !buttons) return;
    edit->setText(name);
    for (QAbstractButton* button : buttons->buttons()) {
      // Found by role, since the button is Open in one dialog and Save in the other. The loop ends
      // with the click, as the dialog has then had its answer.
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
  });
}

// The text of the next message box, closed by the button of the role (or closed).
struct BoxSeen {
  QString text;
  QString objectName;
};
// The answer comes after this function has returned, so caller and handler share the result. If no
// message box appears, both strings stay empty, and a check for a text or a name in them fails.
std::shared_ptr<BoxSeen> WhenBox(QObject* scope,
                                 QMessageBox::StandardButton press = QMessageBox::NoButton) {
  auto seen = std::make_shared<BoxSeen>();
  WhenModal(scope, [seen, press](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    seen->text = box->text();
    seen->objectName = box->objectName();
    if (press != QMessageBox::NoButton && box->button(press)) {
      QTest::mouseClick(box->button(press), Qt::LeftButton);
    } else {
      box->close();
    }
  });
  return seen;
}

void Write(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
}

// A file that cannot be opened reads as empty, which no expected content here equals.
QByteArray Read(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Row 1 is the first row of the table, as grid row 0 holds the headers. The values stand right
// after the variables, so their column equals the variable count. The window has to show the truth
// table.
void TypeRow(MainWindow& window, int row, Qt::Key key) {
  window.activateWindow();  // the offscreen platform leaves it inactive after a dialog
  if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window is not active");
  auto* grid = Child<FixedCellsTable>(window, "grid");
  const int vars = Child<QSpinBox>(window, "varCountBox")->value();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellRect(*grid, row, vars).center());
  QTest::keyClick(grid, key);
  // Escape ends the edit in whatever widget has the focus; the digit has already reached the table
  // and stays.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

class FunctionFilesTest : public QObject {
  Q_OBJECT

  std::optional<QTemporaryDir> settings_;

  // One folder for the whole run, so each test needs file names of its own; none.mincard must not
  // be written by any of them.
  QTemporaryDir dir_;

 private slots:
  // Runs before each test and before each data row of it. The settings have to be replaced before
  // a test makes its window: the recent files are kept there, and recentFilesAreKeptAndOpen counts
  // on finding none.
  void init() {
    // A settings folder of the test's own: tests that run beside it keep theirs.
    QVERIFY(settings_.emplace().isValid());
    KeepSettingsIn(settings_->path());
  }

  void savedAndOpenedGivesTheSameCardAtEveryStep_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("cnf");
    QTest::newRow("own file, DNF") << "f.mincard"
                                   << "0110100110010111" << false;
    QTest::newRow("own file, CNF, don't-care rows") << "g.mincard"
                                                    << "1-0-11-01110-0-1" << true;
    QTest::newRow("own file, three variables") << "h.mincard"
                                               << "01101011" << false;
    QTest::newRow("PLA, don't-care rows") << "p.pla"
                                          << "0101010101------" << false;
    QTest::newRow("PLA, five variables") << "q.PLA"
                                         << "01111110111111101111111011111110" << false;
  }
  // The first window ends with its block, so the second knows only what the file brings. Comparing
  // the cards of all ten steps shows a lost row or don't-care mark even where the final card would
  // look the same.
  void savedAndOpenedGivesTheSameCardAtEveryStep() {
    QFETCH(QString, name);
    QFETCH(QString, column);
    QFETCH(bool, cnf);
    const QString file = dir_.filePath(name);
    QStringList saved;
    {
      ShownWindow window;
      window->StartWith(Column(column.toLatin1().constData()));
      if (cnf) Child<QAction>(*window, "cnfAction")->trigger();
      AnswerFileDialogWith(&*window, file);
      PressShortcut(*window, Qt::Key_F12, {});  // Save As
      QVERIFY2(QFile::exists(file), qPrintable(file));
      QCOMPARE(FilesOf(*window).FileName(), file);
      saved = CardsOfEveryStep(*window);
    }
    ShownWindow window;
    // Differs from the count in the four- and five-variable rows, so that there the count must
    // come from the file.
    Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("3"));
    // A PLA holds no form: the window's own is kept.
    if (cnf && name.endsWith(QStringLiteral(".pla")))
      Child<QAction>(*window, "cnfAction")->trigger();
    AnswerFileDialogWith(&*window, file);
    PressShortcut(*window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(FilesOf(*window).FileName(), file);
    QCOMPARE(Child<QSpinBox>(*window, "varCountBox")->value(), column.size() == 8    ? 3
                                                               : column.size() == 16 ? 4
                                                                                     : 5);
    QCOMPARE(Child<QAction>(*window, "cnfAction")->isChecked(), cnf);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QCOMPARE(CardsOfEveryStep(*window), saved);
  }

  void savesTheFileFormats() {
    ShownWindow window;
    window->StartWith(Column("01-1"));
    QVERIFY(FilesOf(*window).FileName().isEmpty());
    const QString own = dir_.filePath(QStringLiteral("typed"));  // takes the extension
    AnswerFileDialogWith(&*window, own);
    PressShortcut(*window, Qt::Key_F12, Qt::ShiftModifier);  // Save without a file asks for one
    QCOMPARE(Read(own + QStringLiteral(".mincard")),
             QByteArray("mincard function 1\nvariables 2\ncolumn 01-1\nform dnf\n"));
    TypeRow(*window, 3, Qt::Key_1);  // an edit of the file's function keeps its file
    PressShortcut(*window, Qt::Key_F12, Qt::ShiftModifier);  // now into its file, without a dialog
    // Grid row 3 is the column's third sign, so the '-' of 01-1 became 1. With no don't-care row
    // left the file gains its number line: 0111 read as binary is 7.
    QCOMPARE(Read(own + QStringLiteral(".mincard")),
             QByteArray("mincard function 1\nvariables 2\ncolumn 0111\nform dnf\nnumber 7\n"));
    // A new function has no file: Save asks for one again.
    window->StartWith(Column("0001"));
    QVERIFY(FilesOf(*window).FileName().isEmpty());
    const QString pla = dir_.filePath(QStringLiteral("typed.pla"));
    AnswerFileDialogWith(&*window, pla);
    PressShortcut(*window, Qt::Key_F12, {});
    // 0001 is 1 only where A and B are both 1, so there is one product, 11, and .p says 1.
    QCOMPARE(Read(pla), QByteArray(".i 2\n.o 1\n.ilb A B\n.ob f\n.type fd\n.p 1\n11 1\n.e\n"));
  }

  void wrongFilesAreRefusedWithTheirReasonAndLine_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // empty: the name is made otherwise
    QTest::addColumn<QString>("said");
    QTest::newRow("not a function file")
        << "a.mincard" << QByteArray("hello\n") << "«a.mincard», строка 1: файл не начинается";
    QTest::newRow("a wrong sign on line 3")
        << "b.mincard" << QByteArray("mincard function 1\nvariables 2\ncolumn 01x1\n")
        << "«b.mincard», строка 3: в столбце «01x1» знак «x»";
    QTest::newRow("a key missing") << "c.mincard" << QByteArray("mincard function 1\nvariables 2\n")
                                   << "«c.mincard»: в файле нет строки column";
    QTest::newRow("a newer version")
        << "d.mincard" << QByteArray("mincard function 2\n") << "строка 1: файл версии 2";
    QTest::newRow("a broken PLA") << "e.pla" << QByteArray(".i 2\n.o 1\n0 1\n")
                                  << "«e.pla», строка 3";
    QTest::newRow("six variables, more than the window shows")
        << "f.pla" << QByteArray(".i 6\n.o 1\n------ 1\n") << "функция 6 переменных";
    QTest::newRow("missing") << "none.mincard" << QByteArray() << "«none.mincard» не читается";
    QTest::newRow("a folder") << "folder.mincard" << QByteArray() << "не обычный файл";
    QTest::newRow("a FIFO") << "fifo.mincard" << QByteArray() << "не обычный файл";
  }
  void wrongFilesAreRefusedWithTheirReasonAndLine() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    const QString file = dir_.filePath(name);
    std::optional<mincard::testing::FifoGuard> fifo;
    if (!bytes.isEmpty()) Write(file, bytes);
    if (name.startsWith(QStringLiteral("folder"))) QVERIFY(QDir().mkdir(file));
    if (name.startsWith(QStringLiteral("fifo"))) {
      fifo.emplace(file.toStdString());
      QVERIFY(fifo->Made());
    }
    ShownWindow window;
    const BooleanFunction shown = Column("0110");
    window->StartWith(shown);
    // One step on from the truth table, so that a refusal that restarted the method would show in
    // the step.
    StepOn(*window);
    const auto seen = WhenBox(&*window);
    QVERIFY(!FilesOf(*window).Open(file));
    QVERIFY2(seen->text.contains(said), qPrintable(seen->text));
    QCOMPARE(SessionOf(*window).Function(), shown);
    QCOMPARE(window->CurrentStep(), mincard::Step(1));
    QVERIFY(FilesOf(*window).FileName().isEmpty());
    // A FIFO has to be refused by its kind before any open, since opening one for reading waits
    // until a writer comes.
    if (fifo) QVERIFY(!fifo->WasOpened());
  }

  void aPlaOfSeveralOutputsAsksForOne() {
    const QString file = dir_.filePath(QStringLiteral("two.pla"));
    Write(file, ".i 2\n.o 2\n01 1-\n1- 01\n.e\n");
    ShownWindow window;
    const BooleanFunction before = SessionOf(*window).Function();
    // Sets up the answer to the question for the output: a number accepts the dialog, nullopt
    // leaves it unanswered. The returned string is filled in when the dialog appears.
    const auto choose = [&window](std::optional<int> output) {
      auto asked = std::make_shared<QString>();
      WhenModal(&*window, [output, asked](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog) return;
        *asked = dialog->labelText();
        if (!output) return;  // left to be cancelled
        dialog->setIntValue(*output);
        dialog->accept();
      });
      return asked;
    };
    auto asked = choose(std::nullopt);
    QVERIFY(!FilesOf(*window).Open(file));
    QVERIFY2(asked->contains(QStringLiteral("выходов: 2")), qPrintable(*asked));
    QCOMPARE(SessionOf(*window).Function(), before);
    asked = choose(2);
    QVERIFY(FilesOf(*window).Open(file));
    // Without .type a 1 puts the rows of its line into the function and a '-' makes them
    // don't-care. Output 2 has '-' for 01 and 1 for 1-, so rows 00 to 11 are 0, -, 1, 1.
    QCOMPARE(SessionOf(*window).Function(), Column("0-11"));
  }

  void anUnsavedChangeIsAskedAbout() {
    const QString file = dir_.filePath(QStringLiteral("kept.mincard"));
    Write(file, "mincard function 1\nvariables 2\ncolumn 0110\n");
    const QString other = dir_.filePath(QStringLiteral("other.mincard"));
    Write(other, "mincard function 1\nvariables 2\ncolumn 1000\nform cnf\n");
    ShownWindow window;
    window->StartWith(Column("1111"));  // no file yet: nothing is asked
    QVERIFY(FilesOf(*window).Open(file));
    QCOMPARE(SessionOf(*window).Function(), Column("0110"));
    QVERIFY(FilesOf(*window).Open(other));  // nothing changed: nothing is asked

    TypeRow(*window, 2, Qt::Key_1);  // 1000 becomes 1100
    const BooleanFunction typed = SessionOf(*window).Function();
    QVERIFY(typed != Column("1000"));
    // Cancel keeps all as it is: the window stays, the number stays.
    auto seen = WhenBox(&*window, QMessageBox::Cancel);
    QVERIFY(!window->close());
    // The object name tells the question about unsaved changes from a message about an error.
    QCOMPARE(seen->objectName, QStringLiteral("unsavedBox"));
    QVERIFY(window->isVisible());
    seen = WhenBox(&*window, QMessageBox::Cancel);
    FilesOf(*window).Open(file);
    QCOMPARE(SessionOf(*window).Function(), typed);
    seen = WhenBox(&*window, QMessageBox::Cancel);
    Child<QAction>(*window, "functionNumberAction")->trigger();
    QCOMPARE(seen->objectName, QStringLiteral("unsavedBox"));
    QCOMPARE(SessionOf(*window).Function(), typed);
    seen = WhenBox(&*window, QMessageBox::Cancel);
    Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("3"));
    QCOMPARE(seen->objectName, QStringLiteral("unsavedBox"));
    QCOMPARE(SessionOf(*window).Function(), typed);
    // The box had already been given 3, so after Cancel it has to go back to 2, the count of the
    // function kept.
    QCOMPARE(Child<QSpinBox>(*window, "varCountBox")->value(), 2);
    // Save writes the change before the other file opens.
    seen = WhenBox(&*window, QMessageBox::Save);
    QVERIFY(FilesOf(*window).Open(file));
    QVERIFY(Read(other).contains("form cnf\n"));
    // Index 2 is the column's line, and mid(7) drops the word column and its space, leaving 1100.
    QCOMPARE(mincard::ReadFunctionColumn(Read(other).split('\n')[2].mid(7).toStdString()).Function,
             std::optional(typed));
    // Discard lets it go.
    TypeRow(*window, 2, Qt::Key_0);
    seen = WhenBox(&*window, QMessageBox::Discard);
    QVERIFY(window->close());
    // The discarded edit made 0110 into 0010; the file still holds 0110.
    QCOMPARE(Read(file), QByteArray("mincard function 1\nvariables 2\ncolumn 0110\n"));
  }

  void recentFilesAreKeptAndOpen() {
    const QString first = dir_.filePath(QStringLiteral("one & two.mincard"));
    const QString second = dir_.filePath(QStringLiteral("b.pla"));
    Write(first, "mincard function 1\nvariables 3\ncolumn 00010111\n");
    Write(second, ".i 2\n.o 1\n11 1\n");
    {
      // Opening the first file again moves it to the top and adds no second entry: three openings
      // give two entries. The block ends this window, so the next one has to take the list from
      // the settings.
      ShownWindow window;
      QVERIFY(!Child<QMenu>(*window, "recentMenu")->isEnabled());
      QVERIFY(FilesOf(*window).Open(first));
      QVERIFY(FilesOf(*window).Open(second));
      QVERIFY(FilesOf(*window).Open(first));
    }
    ShownWindow window;
    auto* recent = Child<QMenu>(*window, "recentMenu");
    QVERIFY(recent->isEnabled());
    const QList<QAction*> entries = recent->actions();
    QCOMPARE(entries.size(), 2);
    // A lone & in a menu text marks the access key, so the one in the name is doubled and the one
    // before the digit is not.
    QCOMPARE(entries[0]->text(), QStringLiteral("&1 one && two.mincard"));
    QCOMPARE(entries[1]->text(), QStringLiteral("&2 b.pla"));
    entries[1]->trigger();
    QCOMPARE(SessionOf(*window).Function(), Column("0001"));
    QCOMPARE(FilesOf(*window).FileName(), second);
    QCOMPARE(recent->actions()[0]->text(), QStringLiteral("&1 b.pla"));
  }
};

}  // namespace

QTEST_MAIN(FunctionFilesTest)
#include "function_files_test.moc"
