// Where the program looks for its message files (messages.txt, messages_en.txt): its own
// folder first, then the user's data folder and the system data folders. For each file
// the first folder that holds it wins.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "texts/language.h"

namespace mincard {

// The file that replaces the step texts of the language: messages.txt the Russian ones,
// messages_en.txt the English ones.
QString MessageFileName(Language language);

// The folders in the order they are searched: the program's own folder, then those of
// QStandardPaths::AppDataLocation (the user's data folder, then the system ones). Needs
// the application object; the application name names the data folders.
QStringList MessageFileFolders();

// The first of the folders that holds the message file of the language as a regular file
// that can be read, or nothing when none does.
std::optional<QString> FindMessageFolder(const QStringList& folders,
                                         Language language = Language::Russian);

}  // namespace mincard
