#include "app/control/message_folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace mincard {

QString MessageFileName(Language language) {
  return language == Language::Russian ? QStringLiteral("messages.txt")
                                       : QStringLiteral("messages_en.txt");
}

QStringList MessageFileFolders() {
  QStringList folders{QCoreApplication::applicationDirPath()};
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
    if (!folders.contains(folder)) folders.append(folder);
  }
  return folders;
}

std::optional<QString> FindMessageFolder(const QStringList& folders, Language language) {
  const QString name = QLatin1Char('/') + MessageFileName(language);
  for (const QString& folder : folders) {
    // A folder or a pipe of that name is no message file: the search goes on.
    if (QFileInfo(folder + name).isFile()) return folder;
  }
  return std::nullopt;
}

}  // namespace mincard
