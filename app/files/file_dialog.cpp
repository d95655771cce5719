#include "app/files/file_dialog.h"

#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QGuiApplication>

namespace mincard {

namespace {

// Icons and types of the file's kind, as the file system tells it; the types in Qt's
// own words, which Qt's translations hold.
class KindIconProvider : public QAbstractFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return QAbstractFileIconProvider::icon(Drive);
    return QAbstractFileIconProvider::icon(info.isDir() ? Folder : File);
  }

  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QGuiApplication::translate("QAbstractFileIconProvider", "Drive");
    if (info.isFile()) return QGuiApplication::translate("QAbstractFileIconProvider", "File");
    if (info.isDir()) {
      return QGuiApplication::translate("QAbstractFileIconProvider", "Folder",
                                        "All other platforms");
    }
    if (info.isSymLink()) {
      return QGuiApplication::translate("QAbstractFileIconProvider", "Shortcut",
                                        "All other platforms");
    }
    return QGuiApplication::translate("QAbstractFileIconProvider", "Unknown");
  }
};

}  // namespace

void ListWithoutReading(QFileDialog& dialog) {
  // A desktop's own dialog would list the files by means of its own.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Shared by every dialog, and living as long as the program.
  static KindIconProvider provider;
  dialog.setIconProvider(&provider);
}

}  // namespace mincard
