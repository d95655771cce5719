// The menu "Файл": the answers on the clipboard as text and LaTeX, the grid saved as a
// picture through the file dialog, and the printed document's pages in a PDF file.
#include <sys/stat.h>

#include <QClipboard>
#include <QDialogButtonBox>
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
#include "app/export/card_printing.h"
#include "app/export/grid_picture.h"
#include "app/export/picture_saving.h"
#include "window_test_support.h"

namespace {

constexpr char kSampleAnswers[] = "^B& C v  B&^C v ^A&^B\n^B& C v  B&^C v ^A&^C\n";
constexpr char kSampleLatex[] =
    "\\begin{align*}\n"
    "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{B} \\\\\n"
    "F &= \\overline{B}C \\lor B\\overline{C} \\lor \\overline{A}\\,\\overline{C}\n"
    "\\end{align*}\n";

// Runs the steps after the current one up to the last one given; the message box of
// step 10 is closed.
void RunTo(MainWindow& window, int lastStep) {
  if (lastStep >= 10) WhenModal(&window, [](QWidget* modal) { modal->close(); });
  for (int step = mincard::StepNumber(window.CurrentStep()) + 1; step <= lastStep; ++step) {
    window.RunStep(mincard::StepNumbered(step));
  }
}

void PressShortcut(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  window.activateWindow();  // the offscreen platform leaves it inactive after a dialog
  if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window is not active");
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Puts the name into the file dialog, as pasted, and presses its Save button.
void AnswerFileDialog(QWidget* modal, const QString& name) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (!dialog || !edit || !buttons || !buttons->button(QDialogButtonBox::Save)) {
    modal->close();
    return;
  }
  // Typed, the name would open the completer's popup, which takes the next click.
  edit->setText(name);
  QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
}

struct SaveSeen {
  QString proposed;  // the name the dialog offered
  QString message;   // the text of a message box after it, if one came
};

// Saves the grid's picture through the menu's shortcut, answering the file dialog and
// closing a message box that comes after it.
SaveSeen SavePicture(MainWindow& window, const QString& name) {
  SaveSeen seen;
  QObject command;  // the wait for a message box ends with the command
  WhenModal(&window, [&command, &seen, name](QWidget* modal) {
    if (auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      seen.proposed = edit->text();
    }
    WhenModal(&command, [&seen](QWidget* box) {
      if (auto* message = qobject_cast<QMessageBox*>(box)) seen.message = message->text();
      box->close();
    });
    AnswerFileDialog(modal, name);
  });
  PressShortcut(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  return seen;
}

QImage Loaded(const QString& name) {
  return QImage(name).convertToFormat(QImage::Format_RGB32);
}

// The pages of a PDF file as Qt writes it: one /Type /Page object each, and their
// number in the page tree.
struct PdfPages {
  int objects = 0;
  int count = -1;
};

PdfPages PagesOf(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString pdf = QString::fromLatin1(file.readAll());
  PdfPages pages;
  pages.objects =
      static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
  const QRegularExpressionMatch count =
      QRegularExpression(QStringLiteral("/Type\\s*/Pages\\b[^>]*/Count\\s+(\\d+)")).match(pdf);
  if (count.hasMatch()) pages.count = count.captured(1).toInt();
  return pages;
}

void PrintToPdf(QPrinter& printer, const QString& name) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(name);
  printer.setPageSize(QPageSize(QPageSize::A4));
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
    QCOMPARE(titles, (QStringList{"Файл", "Параметры", "Алгоритм", "Выход"}));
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
    const QMap<QString, QString> added{{"Ctrl+F", "formulaAction"},
                                       {"Ctrl+Shift+S", "savePictureAction"},
                                       {"Ctrl+Shift+C", "copyAnswersAction"},
                                       {"Ctrl+Shift+P", "printAction"}};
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
    const QString message =
        mincard::SaveGridPicture(*Child<FixedCellsTable>(*window, "grid"), name);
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

  // The document of the window's grid: the sample's number and values, and the numbered
  // answers at step 10, with the one framed on the card when one is chosen in the list,
  // or a note of the step before it; all on one page.
  void printedDocument_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<QString>("number");  // entered by Ctrl+Q, or the sample
    QTest::addColumn<int>("lastStep");
    QTest::addColumn<int>("chosen");  // the row clicked in the answer list, or -1
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("answersHeading");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("framed");
    QTest::newRow("3 variables, answers")
        << 3 << "" << 10 << -1 << "Функция № 230 от 3 переменных"
        << "Значения на строках 0–7: 1110 0110"
        << "Варианты ответов (2):"
        << QStringList{"1.  ^B& C v  B&^C v ^A&^B", "2.  ^B& C v  B&^C v ^A&^C"} << "";
    QTest::newRow("3 variables, the second answer framed")
        << 3 << "" << 10 << 1 << "Функция № 230 от 3 переменных"
        << "Значения на строках 0–7: 1110 0110"
        << "Варианты ответов (2):"
        << QStringList{"1.  ^B& C v  B&^C v ^A&^B", "2.  ^B& C v  B&^C v ^A&^C"}
        << "На карте выделен ответ 2.";
    QTest::newRow("4 variables, step 4")
        << 4 << "" << 4 << -1 << "Функция № 60471 от 4 переменных"
        << "Значения на строках 0–15: 1110 1100 0011 0111"
        << "Ответы будут получены на шаге 10; сейчас шаг 4." << QStringList{} << "";
    QTest::newRow("truth table of 5 variables, taller than wide")
        << 5 << "2147417832" << 0 << -1 << "Функция № 2147417832 от 5 переменных"
        << "Значения на строках 0–31: 0111 1111 1111 1110 1111 1110 1110 1000"
        << "Ответы будут получены на шаге 10; сейчас шаг 0." << QStringList{} << "";
    QTest::newRow("1 variable, its answer framed")
        << 1 << "1" << 10 << 0 << "Функция № 1 от 1 переменной"
        << "Значения на строках 0–1: 01"
        << "Варианты ответов (1):" << QStringList{"1.   A"} << "На карте выделен ответ 1.";
  }
  void printedDocument() {
    QFETCH(int, varCount);
    QFETCH(QString, number);
    QFETCH(int, lastStep);
    QFETCH(int, chosen);
    QFETCH(QString, heading);
    QFETCH(QString, values);
    QFETCH(QString, answersHeading);
    QFETCH(QStringList, answers);
    QFETCH(QString, framed);
    ShownWindow window;
    window->SetVarCount(static_cast<std::uint8_t>(varCount));
    if (!number.isEmpty()) {
      WhenModal(&*window, [number](QWidget* modal) {
        if (auto* box = qobject_cast<QInputDialog*>(modal)) {
          box->setTextValue(number);
          box->accept();
        }
      });
      PressShortcut(*window, Qt::Key_Q, Qt::ControlModifier);
    }
    RunTo(*window, lastStep);
    if (chosen >= 0) ClickAnswer(*Child<QListView>(*window, "answerList"), chosen);
    const auto& grid = *Child<FixedCellsTable>(*window, "grid");
    const mincard::PrintedCard card = mincard::DescribeCard(window->Controller(), grid);
    QCOMPARE(card.Heading, heading);
    QCOMPARE(card.Values, values);
    QCOMPARE(card.AnswersHeading, answersHeading);
    // Wide enough for every answer on one line.
    const QFontMetricsF metrics(QGuiApplication::font());
    QStringList printed;
    for (const mincard::PrintedAnswer& answer : card.Answers) {
      printed << mincard::AnswerLines(answer, metrics, 1e6);
    }
    QCOMPARE(printed, answers);
    QCOMPARE(card.Framed, framed);
    QCOMPARE(card.Grid.convertToFormat(QImage::Format_RGB32),
             mincard::GridImage(grid, grid.devicePixelRatioF()));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, pdf);
    QVERIFY(mincard::PrintCard(printer, card));
    const PdfPages pages = PagesOf(pdf);
    QCOMPARE(pages.objects, 1);
    QCOMPARE(pages.count, 1);
  }

  // An answer wider than the width runs on after a " v " and never inside a conjunction:
  // each line holds whole conjunctions, and every line but the last ends in the "v".
  void answerBreaksOnlyBetweenConjunctions_data() {
    QTest::addColumn<int>("conjunctions");  // each the same 8 letters
    QTest::addColumn<int>("perLine");       // conjunctions that the width holds
    QTest::newRow("one a line") << 5 << 1;
    QTest::newRow("two a line") << 7 << 2;
    QTest::newRow("three a line") << 9 << 3;
  }
  void answerBreaksOnlyBetweenConjunctions() {
    QFETCH(int, conjunctions);
    QFETCH(int, perLine);
    const QString conjunction = QStringLiteral("^A& B&^C& D&^E& F&^G& H");
    const QFontMetricsF metrics(QGuiApplication::font());
    mincard::PrintedAnswer answer{12, {}};
    for (int c = 0; c < conjunctions; ++c) answer.Parts << conjunction;
    QStringList line(perLine, conjunction);
    // The room of a continuation line, a little more than the conjunctions it holds.
    const double room = metrics.horizontalAdvance(line.join(QStringLiteral(" v ")) + " v ") + 1;
    const double width = room + metrics.horizontalAdvance(QStringLiteral("12.  "));
    const QStringList lines = mincard::AnswerLines(answer, metrics, width);
    QCOMPARE(lines.size(), (conjunctions + perLine - 1) / perLine);
    QVERIFY(lines.front().startsWith(QStringLiteral("12.  ^A& B")));
    for (qsizetype n = 0; n < lines.size(); ++n) {
      QString body = n == 0 ? lines[n].mid(5) : lines[n];
      const bool last = n + 1 == lines.size();
      QVERIFY2(last || body.endsWith(QStringLiteral(" v")), qPrintable(lines[n]));
      if (!last) body.chop(2);
      for (const QString& part : body.split(QStringLiteral(" v "))) {
        QCOMPARE(part, conjunction);
      }
    }
    QCOMPARE(lines.join(' ').mid(5), answer.Parts.join(QStringLiteral(" v ")));
  }

  // Answers three pages long, after the heading, the values and a low picture, take
  // four pages: the first holds a few lines less than a page.
  void answersRunOnToAsManyPagesAsNeeded() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, pdf);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(11);
    const int linesPerPage = printer.height() / QFontMetrics(font, &printer).lineSpacing();
    QVERIFY(linesPerPage > 20);

    mincard::PrintedCard card;
    card.Heading = QStringLiteral("Функция № 1 от 5 переменных");
    card.Values = QStringLiteral("Значения");
    card.Grid = QImage(1000, 10, QImage::Format_RGB32);
    card.Grid.fill(Qt::white);
    card.AnswersHeading = QStringLiteral("Варианты ответов:");
    for (int line = 1; line < 3 * linesPerPage; ++line) {
      card.Answers.push_back({line, {QStringLiteral("^A& B"), QStringLiteral(" C&^D"), " E"}});
    }
    QVERIFY(mincard::PrintCard(printer, card));
    const PdfPages pages = PagesOf(pdf);
    QCOMPARE(pages.objects, 4);
    QCOMPARE(pages.count, 4);
  }

  void printingToAnUnwritableFileFails() {
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, dir.filePath(QStringLiteral("plain/card.pdf")));
    mincard::PrintedCard card;
    card.Heading = QStringLiteral("Функция");
    QVERIFY(!mincard::PrintCard(printer, card));
  }

  // Escape closes the print dialog, and nothing is printed.
  void printDialogCloses() {
    ShownWindow window;
    bool shown = false;
    WhenModal(&*window, [&shown](QWidget* modal) {
      shown = modal->inherits("QPrintDialog");
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    PressShortcut(*window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(shown);
    QVERIFY(!QApplication::activeModalWidget());
  }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
