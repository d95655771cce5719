// The menu entry "Печать…": the printed document of the window's grid, its answers
// numbered and broken only between conjunctions, and its pages in a PDF file.
#include <QListView>
#include <QPrinter>
#include <QRegularExpression>

#include "app/export/card_printing.h"
#include "app/export/grid_picture.h"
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

void PrintToPdf(QPrinter& printer, const QString& name) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(name);
  printer.setPageSize(QPageSize(QPageSize::A4));
}

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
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

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
