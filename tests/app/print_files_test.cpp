// Printing to a file: a print sent to a file and the exercise sheet's PDF replace a
// regular file alone, and fail where the file cannot be made; Qt's print dialog keeps
// Print off while its file is not a regular file, and Escape closes it.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "../fifo_guard.h"
#include "app/printing/card_printing.h"
#include "app/printing/exercise_sheet_printing.h"
#include "app/printing/print_output.h"
#include "entry/exercise_sheet.h"
#include "window_test_support.h"

namespace {

void PrintToPdf(QPrinter& printer, const QString& name) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(name);
  printer.setPageSize(QPageSize(QPageSize::A4));
}

}  // namespace

class PrintFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // The choices of the window stay in a folder of this test's own.
  void initTestCase() {
    QVERIFY(settings_.isValid());
    KeepSettingsIn(settings_.path());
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

  // A print sent to a file, and an exercise sheet saved as PDF, replace a regular file
  // whole, keeping its permissions, and nothing else: a FIFO (never opened), a device
  // node and a folder stay as they are, and the reason is given.
  void pdfReplacesOnlyARegularFile_data() {
    QTest::addColumn<QString>("target");
    for (const char* target : {"regular file", "FIFO", "device", "folder"})
      QTest::newRow(target) << QString::fromLatin1(target);
  }
  void pdfReplacesOnlyARegularFile() {
    QFETCH(QString, target);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out.pdf"));
    std::optional<mincard::testing::FifoGuard> fifo;
    if (target == QStringLiteral("FIFO")) {
      fifo.emplace(QFile::encodeName(name).toStdString());
      QVERIFY(fifo->Made());
    } else if (target == QStringLiteral("device")) {
      if (geteuid() != 0) QSKIP("only root makes a device node");
      // The node of /dev/null, made in the test's own folder.
      QCOMPARE(mknod(QFile::encodeName(name).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else if (target == QStringLiteral("folder")) {
      QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out.pdf")));
    }
    const bool regular = target == QStringLiteral("regular file");
    struct stat before {};
    if (!regular) QCOMPARE(lstat(QFile::encodeName(name).constData(), &before), 0);

    mincard::PrintedCard card;
    card.Heading = QStringLiteral("Функция");
    const mincard::ExerciseSet sheet =
        mincard::DrawExercises({.Count = 2, .VarCount = 3, .Seed = 1});
    for (const bool isSheet : {false, true}) {
      if (regular) {
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older and longer file") > 0);
        old.close();
        QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
      }
      QString error;
      bool saved = false;
      if (isSheet) {
        saved = mincard::SaveExerciseSheetPdf(sheet, mincard::Language::Russian, name, error);
      } else {
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, name);
        saved = mincard::PrintWhereChosen(
            printer,
            [&card](QPagedPaintDevice& device) { return mincard::PrintCard(device, card); }, error);
      }
      QCOMPARE(saved, regular);
      struct stat after {};
      QCOMPARE(lstat(QFile::encodeName(name).constData(), &after), 0);
      if (regular) {
        QFile pdf(name);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));
        QCOMPARE(after.st_mode & 0777, 0600u);
      } else {
        QVERIFY2(error.contains(QStringLiteral("не обычный файл")), qPrintable(error));
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
      }
      QCOMPARE(
          QDir(dir.path())
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
          QStringList{QStringLiteral("out.pdf")});
    }
    if (fifo) QVERIFY(!fifo->WasOpened());
  }

  // Qt's print dialog opens the file it prints to before it closes, which blocks for ever on
  // a FIFO: while its name names one, Print is off, and Return does nothing; a regular file
  // takes it back.
  void printDialogRefusesASpecialFile() {
    QTemporaryDir dir;
    const QString fifoName = dir.filePath(QStringLiteral("fifo.pdf"));
    mincard::testing::FifoGuard fifo(QFile::encodeName(fifoName).toStdString());
    QVERIFY(fifo.Made());
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, fifoName);
    QPrintDialog dialog(&printer);
    mincard::RefuseSpecialPrintFiles(dialog);
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(name && buttons);
    QPushButton* print = buttons->button(QDialogButtonBox::Ok);
    QVERIFY(print);
    QCOMPARE(name->text(), fifoName);
    QVERIFY(!print->isEnabled());
    QVERIFY(name->toolTip().contains(QStringLiteral("не обычный файл")));
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(!fifo.WasOpened());

    name->setText(dir.filePath(QStringLiteral("card.pdf")));
    QVERIFY(print->isEnabled());
    QVERIFY(name->toolTip().isEmpty());
    print->click();
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(printer.outputFileName(), dir.filePath(QStringLiteral("card.pdf")));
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

 private:
  QTemporaryDir settings_;
};

QTEST_MAIN(PrintFilesTest)
#include "print_files_test.moc"
