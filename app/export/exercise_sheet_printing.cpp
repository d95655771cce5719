/*
 * The sheet's plain text, built in the window's language, is cut at the key's heading into two
 * preformatted HTML blocks, which a text document lays out on the device it is given. Saving to
 * PDF and printing through the dialog share one layout callback and differ in the helper that runs
 * it.
 */
#include "app/export/exercise_sheet_printing.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "app/control/window_language.h"
#include "app/export/print_output.h"
#include "entry/exercise_sheet.h"

namespace mincard {

namespace {

// The sheet's text as a document: the key after a page break.
QString SheetHtml(const ExerciseSet& set) {
  const QString text = QString::fromStdString(ExerciseSheetText(set, UiLanguage()));
  // The line breaks on both sides make the search match the heading only as a line of its own; it
  // must be in the same language as the text.
  const QString keyHeading =
      '\n' + QString::fromStdString(ExerciseKeyHeading().In(UiLanguage())) + '\n';
  const qsizetype key = text.indexOf(keyHeading);
  const QString problems = text.left(key);
  // Skips the line break before the heading: with that break at index 500, the problems are
  // characters 0 to 499 and the key starts at 501.
  const QString answers = text.mid(key + 1);
  return QStringLiteral("<pre>%1</pre><pre style=\"page-break-before: always\">%2</pre>")
      .arg(problems.toHtmlEscaped(), answers.toHtmlEscaped());
}

// The sheet laid out on a device; a document always can be.
PrintDocument SheetPrinting(const ExerciseSet& set) {
  // Holds the set by reference, so it may be called only while the caller's set lives.
  return [&set](QPagedPaintDevice& device) {
    PrintExerciseSheet(set, device);
    return true;
  };
}

}  // namespace

void PrintExerciseSheet(const ExerciseSet& set, QPagedPaintDevice& device) {
  QTextDocument document;
  document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  document.setHtml(SheetHtml(set));
  document.print(&device);
}

bool SaveExerciseSheetPdf(const ExerciseSet& set, const QString& path, QString& error) {
  const auto titled = [](QPdfWriter& writer) {
    writer.setTitle(QCoreApplication::translate("ExerciseSheetPrinting", "Листок заданий"));
  };
  return SavePdfWhole(path, titled, SheetPrinting(set), error);
}

bool PrintExerciseSheetWithDialog(const ExerciseSet& set, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(
      QCoreApplication::translate("ExerciseSheetPrinting", "Печать листка заданий"));
  if (dialog.exec() != QDialog::Accepted) return false;
  QString error;
  if (!PrintWhereChosen(printer, SheetPrinting(set), error)) {
    QMessageBox::warning(
        parent, dialog.windowTitle(),
        QCoreApplication::translate("ExerciseSheetPrinting", "Листок не напечатан: %1.")
            .arg(error.isEmpty()
                     ? QCoreApplication::translate("ExerciseSheetPrinting", "принтер недоступен")
                     : error));
  }
  // True even after a failed printing: false is kept for a cancelled dialog.
  return true;
}

}  // namespace mincard
