#include "app/control/message_folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace mincard {

QStringList MessageFileFolders() {
  QStringList folders{QCoreApplication::applicationDirPath()};
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
    if (!folders.contains(folder)) folders.append(folder);
  }
  return folders;
}

std::optional<QString> FindMessageFolder(const QStringList& folders) {
  for (const QString& folder : folders) {
    // A folder or a pipe of that name is no message file: the search goes on.
    if (QFileInfo(folder + QStringLiteral("/messages.txt")).isFile()) return folder;
  }
  return std::nullopt;
}

}  // namespace mincard
