#include "app/printing/print_output.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

#include "app/files/safe_save.h"

namespace mincard {

bool SavePdfWhole(const QString& fileName, const std::function<void(QPdfWriter&)>& setUp,
                  const PrintDocument& print, QString& error) {
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUp(writer);
    if (!print(writer)) {
      error.clear();
      return false;
    }
  }
  return SaveWhole(fileName, pdf, error);
}

bool PrintWhereChosen(QPrinter& printer, const PrintDocument& print, QString& error) {
  error.clear();
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
    return print(printer);
  const auto likeThePrinter = [&printer](QPdfWriter& writer) {
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setPageRanges(printer.pageRanges());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
  };
  return SavePdfWhole(printer.outputFileName(), likeThePrinter, print, error);
}

}  // namespace mincard
