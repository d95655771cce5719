#include "app/printing/print_output.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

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

namespace {

// Checks the name again whenever the dialog turns its field on or off: it does so as it
// shows, and as a printer or the file is chosen.
class EnabledChangeWatch : public QObject {
 public:
  EnabledChangeWatch(QObject* watched, std::function<void()> changed)
      : QObject(watched), changed_(std::move(changed)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) changed_();
    return false;
  }

 private:
  std::function<void()> changed_;
};

}  // namespace

void RefuseSpecialPrintFiles(QPrintDialog& dialog) {
  // The names are those of the widgets of Qt's own print dialog.
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QPushButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
  if (!name || !print) return;
  const auto check = [name, print] {
    // The dialog opens the name as typed, as QFileInfo reads it; a folder it refuses itself.
    const QFileInfo file(name->text());
    const bool special = name->isEnabled() && file.exists() && !file.isFile() && !file.isDir();
    print->setEnabled(!special);
    name->setToolTip(special ? QCoreApplication::translate(
                                   "PrintOutput",
                                   "Сюда печатать нельзя: это не обычный файл (устройство или "
                                   "канал).")
                             : QString());
  };
  QObject::connect(name, &QLineEdit::textChanged, print, check);
  new EnabledChangeWatch(name, check);
  check();
}

}  // namespace mincard
