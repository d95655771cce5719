// Reading a file that the user names or places beside the program. Only a regular file
// is read, and only up to a bound: a FIFO would block the window for ever, and a device
// such as /dev/zero would never end.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace mincard {

struct FileStart {
  QByteArray Bytes;    // at most the bound
  bool Whole = false;  // the file ended within the bound and was read without error
};

// The first bytes of the file, at most limit of them; nothing when it is missing, is
// not a regular file (checked before it is opened, and again once it is open) or cannot
// be opened. A read that fails in the middle keeps what was read before it.
std::optional<FileStart> ReadFileStart(const QString& name, qint64 limit);

}  // namespace mincard
