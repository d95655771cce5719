#include "app/printing/exercise_sheet_printing.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "app/printing/card_printing.h"
#include "app/printing/line_breaking.h"
#include "app/printing/print_output.h"
#include "app/texts/shown_notation.h"
#include "entry/exercise_sheet.h"

namespace mincard {

namespace {

constexpr double kSheetPoints = 10;
constexpr qsizetype kAnswerIndent = 3;  // blanks before each answer of the key
constexpr qsizetype kRunOnIndent = 5;   // before the rest of an answer too wide for a line

// The lines broken where the pieces allow, what runs on after the given blanks.
QStringList RunOn(const QStringList& pieces, qsizetype blanks, const QFontMetricsF& metrics,
                  double width) {
  const QString indent(blanks, QLatin1Char(' '));
  QStringList lines = JoinedLines(pieces, metrics, width, metrics.horizontalAdvance(indent));
  for (qsizetype line = 1; line < lines.size(); ++line) lines[line].prepend(indent);
  return lines;
}

// A line before the key broken at its blanks: the rest of a row list under the text
// after its "f = ", the rest of the other lines under their start.
QStringList ProblemLines(const QString& line, const QFontMetricsF& metrics, double width) {
  const qsizetype equals = line.indexOf(QStringLiteral("= "));
  return RunOn(Words(line), equals < 0 ? 0 : equals + 2, metrics, width);
}

// "3." and the function's answers, each broken only between two of its terms.
QStringList KeyLines(std::size_t number, const Exercise& exercise, Language language,
                     const QFontMetricsF& metrics, double width) {
  QStringList lines{QStringLiteral("%1.").arg(number)};
  for (const Answer& answer : exercise.Answers) {
    QStringList pieces = AnswerPieces({0, ShownAnswerParts(answer, language), answer.Form});
    pieces.front().prepend(QString(kAnswerIndent, QLatin1Char(' ')));
    lines << RunOn(pieces, kRunOnIndent, metrics, width);
  }
  return lines;
}

// Fills pages line by line; a block that does not fit on the rest of a page starts the
// next one, and an empty line that would open a page is left out.
class Pages {
 public:
  explicit Pages(int linesPerPage) : linesPerPage_(std::max(linesPerPage, 1)) {}

  void Add(const QStringList& block) {
    if (!pages_.back().isEmpty() && pages_.back().size() + block.size() > linesPerPage_) {
      Break();
    }
    for (const QString& line : block) {
      if (pages_.back().size() == linesPerPage_) Break();
      if (!pages_.back().isEmpty() || !line.isEmpty()) pages_.back() << line;
    }
  }

  void Break() {
    if (!pages_.back().isEmpty()) pages_.emplace_back();
  }

  std::vector<QStringList> Taken() { return std::move(pages_); }

 private:
  qsizetype linesPerPage_;
  std::vector<QStringList> pages_{1};
};

// The sheet laid out on a device; a document always can be.
PrintDocument SheetPrinting(const ExerciseSet& set, Language language) {
  return [&set, language](QPagedPaintDevice& device) {
    PrintExerciseSheet(set, language, device);
    return true;
  };
}

}  // namespace

std::vector<QStringList> SheetPages(const ExerciseSet& set, Language language,
                                    const QFontMetricsF& metrics, double width, int linesPerPage) {
  Pages pages(linesPerPage);
  QStringList lines =
      QString::fromStdString(ExerciseProblemsText(set, language)).split(QLatin1Char('\n'));
  lines.removeLast();  // after the last line's end
  for (const QString& line : lines) {
    pages.Add(ProblemLines(line, metrics, width));
  }
  pages.Break();
  pages.Add({QString::fromStdString(ExerciseKeyHeading().In(language))});
  for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
    pages.Add(QStringList{QString()} + KeyLines(i + 1, set.Exercises[i], language, metrics, width));
  }
  return pages.Taken();
}

void PrintExerciseSheet(const ExerciseSet& set, Language language, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(kSheetPoints);
  painter.setFont(font);
  const int height = QFontMetrics(font, &device).lineSpacing();
  const std::vector<QStringList> pages = SheetPages(set, language, QFontMetricsF(font, &device),
                                                    device.width(), device.height() / height);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page > 0) device.newPage();
    for (qsizetype line = 0; line < pages[page].size(); ++line) {
      painter.drawText(QRect(0, static_cast<int>(line) * height, device.width(), height),
                       Qt::TextSingleLine, pages[page][line]);
    }
  }
  painter.end();
}

bool SaveExerciseSheetPdf(const ExerciseSet& set, Language language, const QString& path,
                          QString& error) {
  const auto titled = [](QPdfWriter& writer) {
    writer.setTitle(QCoreApplication::translate("ExerciseSheetPrinting", "Листок заданий"));
  };
  return SavePdfWhole(path, titled, SheetPrinting(set, language), error);
}

bool PrintExerciseSheetWithDialog(const ExerciseSet& set, Language language, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(
      QCoreApplication::translate("ExerciseSheetPrinting", "Печать листка заданий"));
  RefuseSpecialPrintFiles(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  QString error;
  if (!PrintWhereChosen(printer, SheetPrinting(set, language), error)) {
    QMessageBox::warning(
        parent, dialog.windowTitle(),
        QCoreApplication::translate("ExerciseSheetPrinting", "Листок не напечатан: %1.")
            .arg(error.isEmpty()
                     ? QCoreApplication::translate("ExerciseSheetPrinting", "принтер недоступен")
                     : error));
  }
  return true;
}

}  // namespace mincard
