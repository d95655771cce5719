#include "app/files/file_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>

namespace mincard {

namespace {

// Icons and types of the file's kind, as the file system tells it; the types in Qt's
// own words, which Qt's translations hold. The icons are the desktop theme's, or the
// style's where the desktop has no theme (the theme alone gives none there, and Qt's
// dialog warns of a null pixmap for each folder of its side bar).
class KindIconProvider : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return QFileIconProvider::icon(Drive);
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
  }

  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QCoreApplication::translate("QAbstractFileIconProvider", "Drive");
    if (info.isFile()) return QCoreApplication::translate("QAbstractFileIconProvider", "File");
    if (info.isDir()) {
      return QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                         "All other platforms");
    }
    if (info.isSymLink()) {
      return QCoreApplication::translate("QAbstractFileIconProvider", "Shortcut",
                                         "All other platforms");
    }
    return QCoreApplication::translate("QAbstractFileIconProvider", "Unknown");
  }
};

// Shared by every file list, and living as long as the program.
KindIconProvider& Provider() {
  static KindIconProvider provider;
  return provider;
}

// Gives each file model of a window that is shown the provider. The model fills its
// list from the event loop, which runs only once the window is shown.
class FileModelWatch : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      for (QFileSystemModel* model : watched->findChildren<QFileSystemModel*>()) {
        if (model->iconProvider() != &Provider()) model->setIconProvider(&Provider());
      }
    }
    return false;
  }
};

}  // namespace

void ListWithoutReading(QFileDialog& dialog) {
  // A desktop's own dialog would list the files by means of its own.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&Provider());
}

void ListQtsFileModelsWithoutReading() {
  static FileModelWatch* watch = nullptr;
  if (watch != nullptr || QCoreApplication::instance() == nullptr) return;
  watch = new FileModelWatch(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watch);
}

}  // namespace mincard
