// Reading and writing the display settings file.
#pragma once

#include <QString>
#include <optional>

#include "display/legends.h"

namespace mincard {

// The table held by the file's first 40 bytes; nothing when the file is missing, is not
// a regular file, cannot be read or is shorter.
std::optional<LegendTable> ReadLegendFile(const QString& fileName);

// Replaces the file with the table's 40 bytes, whole or not at all where the folder
// allows a temporary file (see SaveWhole). On failure, false and the reason in `error`.
bool WriteLegendFile(const QString& fileName, const LegendTable& legends, QString& error);

}  // namespace mincard
