// Every file dialog of the program lists a folder without opening the files in it: Qt's
// own icon provider reads each file to guess its type, and a file such as /proc/kmsg
// then blocks the window for good. The files opened are seen through inotify.
#include <sys/inotify.h>
#include <unistd.h>

#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "../fifo_guard.h"
#include "app/export/picture_saving.h"
#include "app/window/exercise_sheet_dialog.h"
#include "app/window/legend_dialogs.h"
#include "window_test_support.h"

using namespace mincard;

namespace {

// The names of what was opened in the folder while it lives, the folder itself aside.
class OpenedFiles {
 public:
  explicit OpenedFiles(const QString& folder)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
        watch_(inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS)) {
  }
  ~OpenedFiles() { ::close(fd_); }
  bool Watching() const { return fd_ >= 0 && watch_ >= 0; }

  QStringList Names() {
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    ssize_t size;
    while ((size = ::read(fd_, buffer, sizeof buffer)) > 0) {
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (!(event->mask & IN_ISDIR) && event->len > 0) names << QFile::decodeName(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    names.removeDuplicates();
    return names;
  }

 private:
  int fd_;
  int watch_;
};

// What a dialog showed of the folder, and which of its files were opened meanwhile.
struct Listing {
  bool fileDialog = false;
  QStringList shown;     // the names in its list, sorted
  QStringList types;     // the type column of those
  QStringList iconless;  // those shown without an icon
  QStringList opened;
};

QStringList OpenedIn(std::optional<OpenedFiles>& opened) {
  QStringList names = opened->Names();
  if (!opened->Watching()) names << "(no inotify watch)";
  return names;
}

// A folder of files whose type only their content tells, a picture, a folder and a FIFO,
// watched for files opened from the moment they are made.
class Folder {
 public:
  Folder() : fifo_(QFile::encodeName(dir_.filePath("pipe")).toStdString()) {
    Write("plain", "%PDF-1.4\n");
    Write("notes", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>\n");
    Write("card.png", QByteArray::fromHex("89504e470d0a1a0a"));
    QDir(dir_.path()).mkdir("inner");
    opened_.emplace(dir_.path());
  }
  bool Ready() const { return dir_.isValid() && fifo_.Made(); }
  QString Path() const { return dir_.path(); }
  QString FilePath(const char* name) const { return dir_.filePath(name); }
  bool FifoOpened() const { return fifo_.WasOpened(); }
  QStringList Opened() { return OpenedIn(opened_); }

  // Shows the folder in the dialog and waits until its list holds the names expected.
  Listing ListIn(QWidget* modal, const QStringList& expected) {
    Listing listing;
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    listing.fileDialog = dialog != nullptr;
    if (!dialog) {
      modal->close();
      return listing;
    }
    dialog->setDirectory(dir_.path());
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QElapsedTimer clock;
    clock.start();
    while (list && listing.shown != expected && clock.elapsed() < 20000) {
      QTest::qWait(10);
      listing.shown.clear();
      listing.types.clear();
      const QModelIndex root = list->rootIndex();
      for (int row = 0; row < list->model()->rowCount(root); ++row) {
        listing.shown << list->model()->index(row, 0, root).data().toString();
      }
      listing.shown.sort();
    }
    // The type column asks the provider of every file shown.
    const QModelIndex root = list ? list->rootIndex() : QModelIndex();
    for (int row = 0; list && row < list->model()->rowCount(root); ++row) {
      listing.types << list->model()->index(row, 2, root).data().toString();
      const QModelIndex name = list->model()->index(row, 0, root);
      if (name.data(Qt::DecorationRole).value<QIcon>().isNull()) {
        listing.iconless << name.data().toString();
      }
    }
    QCoreApplication::processEvents();
    listing.opened = OpenedIn(opened_);
    dialog->reject();
    return listing;
  }

 private:
  void Write(const char* name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", name);
  }

  QTemporaryDir dir_;
  testing::FifoGuard fifo_;
  std::optional<OpenedFiles> opened_;  // from the moment the files are made
};

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each dialog, started on a file of the folder as the program starts it on the last
  // name, lists the folder without opening any file of it, those that its name filter
  // hides included.
  void listsWithoutReading_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("shown");  // what its name filter lets through
    const QStringList all{"card.png", "inner", "notes", "plain"};
    QTest::newRow("settings load") << "settings load" << all;
    QTest::newRow("settings save") << "settings save" << all;
    // The name it starts on is shown though the filter would hide it.
    QTest::newRow("picture save") << "picture save" << QStringList{"card.png", "inner", "plain"};
    QTest::newRow("sheet PDF save") << "sheet PDF save" << QStringList{"inner"};
  }
  void listsWithoutReading() {
    QFETCH(QString, dialog);
    QFETCH(QStringList, shown);
    Folder folder;
    QVERIFY(folder.Ready());
    ShownWindow window;
    Listing listing;
    QObject scope;
    WhenModal(&scope, [&](QWidget* modal) { listing = folder.ListIn(modal, shown); });
    const QString last = folder.FilePath("plain");
    if (dialog.startsWith(QStringLiteral("settings"))) {
      StandardLegendDialogs dialogs;
      QVERIFY(!dialogs.ChooseFile(
          &*window, last,
          dialog.endsWith(QStringLiteral("save")) ? FileChoice::Save : FileChoice::Load));
    } else if (dialog == QStringLiteral("picture save")) {
      QVERIFY(SaveGridPictureAs(&*window, *Child<QTableView>(*window, "grid"), last).isEmpty());
    } else {
      QDir::setCurrent(folder.Path());
      ExerciseSheetDialog sheet(&*window);
      sheet.show();
      QTest::mouseClick(Child<QPushButton>(sheet, "savePdfButton"), Qt::LeftButton);
    }
    QVERIFY2(listing.fileDialog, "no file dialog came");
    QCOMPARE(listing.shown.join(", "), shown.join(", "));
    QVERIFY2(listing.opened.isEmpty(), qPrintable(listing.opened.join(", ")));
    // The types come from the kind of each entry alone: no file is taken for a PDF.
    QVERIFY2(!listing.types.join(' ').contains(QStringLiteral("PDF")),
             qPrintable(listing.types.join(", ")));
    // Each has the icon of its kind, on a desktop without an icon theme too.
    QVERIFY2(listing.iconless.isEmpty(), qPrintable(listing.iconless.join(", ")));
    QVERIFY(!folder.FifoOpened());
  }

  // Qt's own print dialog lists files twice: as it completes a typed file name, and in the
  // file dialog of its "..." button. Neither opens a file.
  void printDialogListsWithoutReading() {
    Folder folder;
    QVERIFY(folder.Ready());
    ShownWindow window;
    QStringList completed;
    QStringList openedByCompletion;
    Listing listing;
    bool printDialog = false;
    QObject scope;
    WhenModal(&scope, [&](QWidget* print) {
      printDialog = print->inherits("QPrintDialog");
      auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
      auto* browse = print->findChild<QToolButton*>(QStringLiteral("fileBrowser"));
      if (printDialog && name && name->completer() && browse) {
        // The completion's file model, asked for the folder as a typed name asks it.
        auto* model = name->completer()->findChild<QFileSystemModel*>();
        if (!model) model = qobject_cast<QFileSystemModel*>(name->completer()->model());
        QElapsedTimer clock;
        clock.start();
        while (model && completed.size() < 4 && clock.elapsed() < 20000) {
          QTest::qWait(10);
          const QModelIndex parent = model->index(folder.Path());
          if (model->canFetchMore(parent)) model->fetchMore(parent);
          completed.clear();
          for (int row = 0; row < model->rowCount(parent); ++row) {
            completed << model->index(row, 0, parent).data().toString();
            model->index(row, 2, parent).data();  // the type, from the provider
          }
          completed.sort();
        }
        openedByCompletion = folder.Opened();
        WhenModal(&scope, [&](QWidget* files) {
          listing = folder.ListIn(files, {"card.png", "inner", "notes", "plain"});
        });
        browse->setEnabled(true);
        QTest::mouseClick(browse, Qt::LeftButton);
      }
      QTest::keyClick(print, Qt::Key_Escape);
    });
    PressShortcut(*window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(printDialog);
    QCOMPARE(completed.join(", "), QStringLiteral("card.png, inner, notes, plain"));
    QVERIFY2(openedByCompletion.isEmpty(), qPrintable(openedByCompletion.join(", ")));
    QVERIFY2(listing.fileDialog, "no file dialog came");
    QCOMPARE(listing.shown.join(", "), QStringLiteral("card.png, inner, notes, plain"));
    QVERIFY2(listing.opened.isEmpty(), qPrintable(listing.opened.join(", ")));
    QVERIFY(!folder.FifoOpened());
  }
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
