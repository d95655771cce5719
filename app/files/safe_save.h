// Saving a file whole or not at all: the bytes go to a temporary file beside the target,
// named ".mincard-" and six random characters, which then replaces the target. Where the
// folder allows no new file but the target may be written, the target is written in
// place. Every step is checked, up to the data reaching the disk.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace mincard {

inline constexpr char kTemporaryFilePrefix[] = ".mincard-";

// Saves the bytes as the file: an existing one keeps its permissions, and a symbolic
// link is followed. On failure, false and the reason in `error`; the target is then as
// it was, except after a failed write in place.
bool SaveWhole(const QString& fileName, QByteArrayView bytes, QString& error);

}  // namespace mincard
