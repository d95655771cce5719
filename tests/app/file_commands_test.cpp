// The menu "Файл": the answers on the clipboard as text and LaTeX, and the grid saved as
// a picture through the file dialog (printing has tests of its own).
#include <sys/stat.h>

#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "../fifo_guard.h"
#include "app/export/answer_clipboard.h"
#include "app/export/picture_saving.h"
#include "app/grid/grid_picture.h"
#include "app/printing/card_printing.h"
#include "entry/function_column.h"
#include "window_test_support.h"

namespace {

constexpr char kSampleAnswers[] = "^B& C v  B&^C v ^A&^B\n^B& C v  B&^C v ^A&^C\n";
constexpr char kSampleLatex[] =
    "\\begin{align*}\n"
    "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{B} \\\\\n"
    "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{C}\n"
    "\\end{align*}\n";

struct SaveSeen {
  QString proposed;  // the name the dialog offered
  QString message;   // the text of a message box after it, if one came
};

// Saves the grid's picture through the menu's shortcut, answering the file dialog and
// closing a message box that comes after it.
SaveSeen SavePicture(MainWindow& window, const QString& name) {
  SaveSeen seen;
  QObject command;  // the wait for a message box ends with the command
  AnswerModal(
      "the file dialog of the picture",
      [&window] { PressShortcut(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); },
      [&command, &seen, name](QWidget* modal) {
        if (auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
          seen.proposed = edit->text();
        }
        WhenModal(&command, [&seen](QWidget* box) {
          if (auto* message = qobject_cast<QMessageBox*>(box)) seen.message = message->text();
          box->close();
        });
        ChooseFile(modal, name);
      });
  return seen;
}

QImage Loaded(const QString& name) {
  return QImage(name).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void fileMenuComesFirst() {
    ShownWindow window;
    const QList<QAction*> menus = Child<QMenuBar>(*window, "menuBar")->actions();
    QStringList titles;
    for (const QAction* menu : menus) titles << menu->text();
    QCOMPARE(titles, (QStringList{"&Файл", "П&равка", "&Вид", "&Параметры", "&Алгоритм",
                                  "&Язык / Language", "Вых&од"}));
  }

  // Two actions with one shortcut would fire neither: every shortcut is held once.
  void everyShortcutIsHeldOnce() {
    ShownWindow window;
    QMap<QString, QStringList> holders;
    for (const QAction* action : window->findChildren<QAction*>()) {
      for (const QKeySequence& key : action->shortcuts()) {
        holders[key.toString()] << action->objectName();
      }
    }
    for (auto it = holders.cbegin(); it != holders.cend(); ++it) {
      QVERIFY2(it.value().size() == 1,
               qPrintable(it.key() + QLatin1Char(' ') + it.value().join(' ')));
    }
    const QMap<QString, QString> added{
        {"Ctrl+F", "formulaAction"},           {"Ctrl+Shift+S", "savePictureAction"},
        {"Ctrl+Shift+C", "copyAnswersAction"}, {"Ctrl+Shift+P", "printAction"},
        {"Ctrl+Shift+R", "russianAction"},     {"Ctrl+Shift+E", "englishAction"}};
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
      QCOMPARE(holders.value(it.key()), QStringList{it.value()});
    }
  }

  // Disabled, and the clipboard left alone, until step 10 has listed the answers; then
  // the answers as text, one a line, and in LaTeX; disabled again after a restart.
  void copyAnswersOfTheThreeVariableSample() {
    ShownWindow window;
    window->SetVarCount(3);
    auto* copy = Child<QAction>(*window, "copyAnswersAction");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("untouched"));
    RunTo(*window, 9);
    QVERIFY(!copy->isEnabled());
    PressShortcut(*window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("untouched"));

    RunTo(*window, 10);
    QCOMPARE(window->CurrentStep(), mincard::kLastStep);
    QVERIFY(copy->isEnabled());
    PressShortcut(*window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = clipboard->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), QString::fromLatin1(kSampleAnswers));
    QCOMPARE(data->data(mincard::kLatexMimeType), QByteArray(kSampleLatex));

    PressShortcut(*window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QVERIFY(!copy->isEnabled());
  }

  void savePicture_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("png") << "card.png"
                         << "card.png";
    QTest::newRow("no extension takes the format chosen") << "card"
                                                          << "card.png";
    QTest::newRow("svg in capitals") << "card.SVG"
                                     << "card.SVG";
  }
  void savePicture() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    ShownWindow window;
    window->SetVarCount(3);
    RunTo(*window, 9);
    const auto& grid = *Child<FixedCellsTable>(*window, "grid");
    const SaveSeen seen = SavePicture(*window, dir.filePath(typed));
    QCOMPARE(seen.message, QString());
    QCOMPARE(seen.proposed, QStringLiteral("Карта 230.png"));
    const QString name = dir.filePath(written);
    QVERIFY(QFileInfo(name).isFile());
    if (written.endsWith(QStringLiteral(".png"))) {
      QCOMPARE(Loaded(name), mincard::GridPng(grid));
    } else {
      QFile file(name);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QXmlStreamReader reader(&file);
      QVERIFY(reader.readNextStartElement());
      QCOMPARE(reader.name().toString(), QStringLiteral("svg"));
    }
  }

  // A function with don't-care rows has no number: the proposal names its column.
  void pictureOfAFunctionWithDontCareRows() {
    QTemporaryDir dir;
    ShownWindow window;
    window->StartWith(*mincard::ReadFunctionColumn("-1-10-0100010001").Function);
    RunTo(*window, 3);
    const SaveSeen seen = SavePicture(*window, dir.filePath(QStringLiteral("card.png")));
    QCOMPARE(seen.message, QString());
    QCOMPARE(seen.proposed, QStringLiteral("Карта -1-10-0100010001.png"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("card.png"))).isFile());
  }

  // The next proposal is in the folder and the format of the last picture; at step 0 it
  // names the truth table.
  void nextProposalFollowsTheLastPicture() {
    QTemporaryDir dir;
    ShownWindow window;
    SavePicture(*window, dir.filePath(QStringLiteral("first.svg")));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("first.svg"))).isFile());
    QString proposedPath;
    WhenModal(&*window, [&proposedPath](QWidget* modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        proposedPath = dialog->directory().absolutePath() + QLatin1Char('/') +
                       modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      }
      modal->close();
    });
    PressShortcut(*window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(proposedPath,
             QDir(dir.path()).absoluteFilePath(QStringLiteral("Таблица истинности 60471.svg")));
  }

  void failureIsReportedAndNothingWritten_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("another extension")
        << "card.jpg"
        << "Рисунок не сохранён: рисунок сохраняется в формате PNG или SVG: имя файла "
           "«card.jpg» должно кончаться на .png или .svg.";
    QTest::newRow("a file where a folder should be")
        << "plain/card.png"
        << "Рисунок не сохранён: не удалось записать файл «card.png»: ";
  }
  void failureIsReportedAndNothingWritten() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    ShownWindow window;
    const SaveSeen seen = SavePicture(*window, dir.filePath(typed));
    QVERIFY2(seen.message.startsWith(message), qPrintable(seen.message));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("plain")});
  }

  // A FIFO or a device where the picture should go stays what it is: nothing replaces
  // it, and the reason is given.
  void specialFileIsRefused() {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("card.png"));
    mincard::testing::FifoGuard fifo(QFile::encodeName(name).toStdString());
    QVERIFY(fifo.Made());
    ShownWindow window;
    const QString message = mincard::SavePicture(
        mincard::GridPictureForms(*Child<FixedCellsTable>(*window, "grid")), name);
    QVERIFY2(message.contains(QStringLiteral("не обычный файл")), qPrintable(message));
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(name).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
  }

  void cancelWritesNothing() {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    ShownWindow window;
    WhenModal(&*window, [](QWidget* modal) { modal->close(); });
    PressShortcut(*window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QDir(dir.path()).isEmpty());
  }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
