// Where the program looks for messages.txt: its own folder first, then the user's data
// folder and the system data folders. The first folder that holds the file wins.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace mincard {

// The folders in the order they are searched: the program's own folder, then those of
// QStandardPaths::AppDataLocation (the user's data folder, then the system ones). Needs
// the application object; the application name names the data folders.
QStringList MessageFileFolders();

// The first of the folders that holds a file messages.txt, or nothing when none does.
std::optional<QString> FindMessageFolder(const QStringList& folders);

}  // namespace mincard
