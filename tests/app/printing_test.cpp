// The menu entry "Печать…": the printed document of the window's grid, its answers
// numbered and broken only between conjunctions, and its pages in a PDF file; and the
// exercise sheet on paper: the problems on a page, the key on the next, every line
// within the page.
#include <QFontDatabase>
#include <QListView>
#include <QPrinter>
#include <QRegularExpression>

#include "app/grid/grid_picture.h"
#include "app/language/window_language.h"
#include "app/printing/card_printing.h"
#include "app/printing/exercise_sheet_printing.h"
#include "app/printing/line_breaking.h"
#include "engine/answer_text.h"
#include "entry/exercise_sheet.h"
#include "window_test_support.h"

namespace {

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

// The window's language for a scope, Russian again after it.
struct LanguageChosen {
  explicit LanguageChosen(mincard::Language language) { mincard::SetUiLanguage(language); }
  ~LanguageChosen() { mincard::SetUiLanguage(mincard::Language::Russian); }
  LanguageChosen(const LanguageChosen&) = delete;
  LanguageChosen& operator=(const LanguageChosen&) = delete;
};

void PrintToPdf(QPrinter& printer, const QString& name) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(name);
  printer.setPageSize(QPageSize(QPageSize::A4));
}

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
  // The choices of the windows (large cards) stay in a folder of this test's own.
  void initTestCase() {
    QVERIFY(settings_.isValid());
    KeepSettingsIn(settings_.path());
  }

  // The document of the window's grid: the sample's number and values, and the numbered
  // answers at step 10, with the one framed on the card when one is chosen in the list,
  // or a note of the step before it; all on one page.
  void printedDocument_data() {
    QTest::addColumn<int>("varCount");
    // A number entered by Ctrl+Q, a row list (with "m(") by Ctrl+F, or empty: the sample.
    QTest::addColumn<QString>("number");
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
    // Ones 1, 3, 7, 11, 15, don't-care rows 0, 2 and 5: no number; the rows are written
    // "-", and the frames of the answer stand on the rows where F = 1 alone.
    QTest::newRow("4 variables, don't-care rows")
        << 4 << "m(1,3,7,11,15) + d(0,2,5)" << 10 << 1
        << "Функция от 4 переменных, 3 безразличные строки"
        << "Значения на строках 0–15: -1-1 0-01 0001 0001 (- — безразличная строка)"
        << "Варианты ответов (2):" << QStringList{"1.   C& D v ^A&^B", "2.   C& D v ^A& D"}
        << "На карте выделен ответ 2.";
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
      EnterFunction(*window,
                    number.startsWith(QStringLiteral("m(")) ? FunctionDialog::Formula
                                                            : FunctionDialog::Number,
                    number);
    }
    RunTo(*window, lastStep);
    if (chosen >= 0) ClickAnswer(*Child<QListView>(*window, "answerList"), chosen);
    const auto& grid = *Child<FixedCellsTable>(*window, "grid");
    const mincard::PrintedCard card =
        mincard::DescribeCard(SessionOf(*window), grid, mincard::Language::Russian);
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

  // The card of seven variables, 128 rows and 127 columns, printed at the least scale:
  // cut onto pages, each with the header row and the label column, the first columns on
  // the first pages; at five variables the card fits one page (printedDocument).
  void aLargeCardTakesSeveralPages() {
    ShownWindow window;
    Child<QAction>(*window, "largeCardsAction")->setChecked(true);
    window->SetVarCount(7);
    RunTo(*window, 9);
    const auto& grid = *Child<FixedCellsTable>(*window, "grid");
    const mincard::PrintedCard card =
        mincard::DescribeCard(SessionOf(*window), grid, mincard::Language::Russian);
    QCOMPARE(card.ColumnEnds.size(), std::size_t{128});
    QCOMPARE(card.RowEnds.size(), std::size_t{129});
    const QSizeF picture = card.Grid.deviceIndependentSize();
    QVERIFY(qAbs(card.ColumnEnds.back() - picture.width()) <= 1);
    QVERIFY(qAbs(card.RowEnds.back() - picture.height()) <= 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("large.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, pdf);
    QVERIFY(mincard::PrintCard(printer, card));
    // At the least scale the cells' columns need at least this many pages side by side.
    const double scale = mincard::kLeastGridScale * printer.logicalDpiX() / 96;
    const double cells = (card.ColumnEnds.back() - card.ColumnEnds.front()) * scale;
    const int across = qCeil(cells / (printer.width() - card.ColumnEnds.front() * scale));
    QVERIFY(across >= 3);
    const PdfPages pages = PagesOf(pdf);
    QVERIFY2(pages.count >= across, qPrintable(QString::number(pages.count)));
    QCOMPARE(pages.objects, pages.count);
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

  // Saved as PDF, a sheet of ten functions or fewer takes a page for the problems and one
  // or two for the key, as the LaTeX sheet does; a hundred take a few more.
  void sheetPagesInAPdfFile_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("varCount");
    QTest::addColumn<bool>("dontCares");
    QTest::addColumn<bool>("cnf");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::newRow("5 of 4 variables") << 5 << 4 << false << false << 2 << 2;
    QTest::newRow("5 of 4 variables, don't-care rows") << 5 << 4 << true << false << 2 << 2;
    QTest::newRow("10 of 4 variables") << 10 << 4 << false << false << 2 << 3;
    QTest::newRow("10 CNFs of 5 variables, don't-care rows") << 10 << 5 << true << true << 2 << 3;
    QTest::newRow("1 of 3 variables") << 1 << 3 << false << false << 2 << 2;
    QTest::newRow("100 of 5 variables") << 100 << 5 << false << false << 6 << 20;
  }
  void sheetPagesInAPdfFile() {
    QFETCH(int, count);
    QFETCH(int, varCount);
    QFETCH(bool, dontCares);
    QFETCH(bool, cnf);
    QFETCH(int, fewest);
    QFETCH(int, most);
    const mincard::ExerciseSet set = mincard::DrawExercises(
        {count, varCount, dontCares, cnf ? mincard::NormalForm::Cnf : mincard::NormalForm::Dnf, 7});
    QCOMPARE(set.Exercises.size(), static_cast<std::size_t>(count));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QString error;
    QVERIFY(mincard::SaveExerciseSheetPdf(set, mincard::Language::Russian, pdf, error));
    const PdfPages pages = PagesOf(pdf);
    QCOMPARE(pages.objects, pages.count);
    QVERIFY2(pages.count >= fewest && pages.count <= most,
             qPrintable(QString::number(pages.count)));
    // the same on a printer that prints to a PDF file
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, printed);
    mincard::PrintExerciseSheet(set, mincard::Language::Russian, printer);
    const int printedPages = PagesOf(printed).count;
    QVERIFY2(printedPages >= fewest && printedPages <= most,
             qPrintable(QString::number(printedPages)));
  }

  // The sheet's lines on pages of 60 lines of 70 characters, in both languages: the
  // problems, with the whole task, fill the first page, the key starts the next with its
  // heading, each function's answers on one page; nothing is wider than the page, a line
  // runs on only at a blank, and an answer only between two terms.
  void sheetLinesStayWithinThePage_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("cnf");
    QTest::newRow("Russian DNFs") << false << false;
    QTest::newRow("English CNFs") << true << true;
  }
  void sheetLinesStayWithinThePage() {
    QFETCH(bool, english);
    QFETCH(bool, cnf);
    const LanguageChosen language(english ? mincard::Language::English
                                          : mincard::Language::Russian);
    const mincard::ExerciseSet set = mincard::DrawExercises(
        {10, 5, true, cnf ? mincard::NormalForm::Cnf : mincard::NormalForm::Dnf, 11});
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(QString(70, QLatin1Char('0')));
    const mincard::Language shown =
        english ? mincard::Language::English : mincard::Language::Russian;
    const std::vector<QStringList> pages = mincard::SheetPages(set, shown, metrics, width, 60);
    QVERIFY2(pages.size() == 2 || pages.size() == 3, qPrintable(QString::number(pages.size())));
    const QString problems =
        QString::fromStdString(mincard::ExerciseProblemsText(set, shown)).simplified();
    QCOMPARE(pages[0].join(QLatin1Char(' ')).simplified(), problems);
    QCOMPARE(pages[1].front(), QString::fromStdString(mincard::ExerciseKeyHeading().In(shown)));
    QStringList key;
    for (std::size_t page = 1; page < pages.size(); ++page) key << pages[page];
    for (std::size_t page = 0; page < pages.size(); ++page) {
      QVERIFY(pages[page].size() <= 60);
      for (const QString& line : pages[page]) {
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
      }
    }
    // every answer whole, on the page of its function's number, its lines after the first
    // further in and each breaking after a separator
    const QString separator = cnf ? QStringLiteral("&") : QStringLiteral(" v");
    qsizetype at = 1;
    for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
      while (at < key.size() && key[at] != QStringLiteral("%1.").arg(i + 1)) ++at;
      QVERIFY(at + std::ssize(set.Exercises[i].Answers) < key.size());
      for (const mincard::Answer& answer : set.Exercises[i].Answers) {
        ++at;
        QString text = key[at];
        while (at + 1 < key.size() && key[at + 1].startsWith(QStringLiteral("     "))) {
          QVERIFY2(key[at].endsWith(separator), qPrintable(key[at]));
          text += (cnf ? QString() : QStringLiteral(" ")) + key[++at].mid(5);
        }
        QCOMPARE(text, QStringLiteral("   ") + QString::fromStdString(mincard::AnswerText(answer)));
      }
    }
    const QString task = english ? QStringLiteral(
                                       "(- marks a row where the function's value "
                                       "does not matter).")
                                 : QStringLiteral("(- — значение функции не важно).");
    QVERIFY(problems.contains(task));
  }

  // Joined lines break only between pieces and drop the blanks at a break; a piece wider
  // than a line takes one of its own.
  void joinedLinesBreakOnlyBetweenPieces() {
    const QFontMetricsF metrics(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const double ten = metrics.horizontalAdvance(QString(10, QLatin1Char('x')));
    const QStringList words =
        mincard::Words(QStringLiteral("  mincard-cli --exercises 5  --vars 4"));
    QCOMPARE(words, (QStringList{"  mincard-cli ", "--exercises ", "5  ", "--vars ", "4"}));
    QCOMPARE(mincard::JoinedLines(words, metrics, ten * 1.5, 0),
             (QStringList{"  mincard-cli", "--exercises 5", "--vars 4"}));
    QCOMPARE(mincard::JoinedLines(words, metrics, ten * 1.5, ten),
             (QStringList{"  mincard-cli", "--exercises", "5", "--vars", "4"}));
    QCOMPARE(mincard::JoinedLines(words, metrics, ten * 10, 0),
             QStringList{"  mincard-cli --exercises 5  --vars 4"});
    QCOMPARE(mincard::Words(QString()), QStringList{QString()});
  }

 private:
  QTemporaryDir settings_;
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
