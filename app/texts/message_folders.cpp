#include "app/texts/message_folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "app/files/regular_file.h"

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
    // A folder, a device or a pipe of that name is no message file, nor one that cannot
    // be read: the search goes on.
    if (ReadFileStart(folder + name, 0)) return folder;
  }
  return std::nullopt;
}

}  // namespace mincard
