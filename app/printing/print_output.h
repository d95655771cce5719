// A document printed or saved as PDF: the PDF is made in memory and saved whole (see
// SaveWhole), so that nothing but a regular file is ever replaced or written into, even
// when Qt's print dialog sends the print to a file.
#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPdfWriter;
class QPrintDialog;
class QPrinter;

namespace mincard {

// Lays a document out on the device; false when the device cannot be painted on.
using PrintDocument = std::function<bool(QPagedPaintDevice&)>;

// The document as a PDF file, the writer first set up by `setUp`; false, with why in
// `error` (empty when the document could not be laid out), when it could not be saved.
bool SavePdfWhole(const QString& fileName, const std::function<void(QPdfWriter&)>& setUp,
                  const PrintDocument& print, QString& error);

// The document where the print dialog sent it: the printer, or a PDF file with the
// printer's pages, resolution and name. False, with why in `error` as SavePdfWhole says
// it, when it could not be printed or saved.
bool PrintWhereChosen(QPrinter& printer, const PrintDocument& print, QString& error);

// Qt's print dialog tries the file it is to print to by opening it before it closes, and
// that open blocks for ever on a FIFO; so while the file name names a FIFO, a device or
// any other special file, the dialog's Print button is off and the name's tooltip says
// why. Call it before the dialog runs.
void RefuseSpecialPrintFiles(QPrintDialog& dialog);

}  // namespace mincard
