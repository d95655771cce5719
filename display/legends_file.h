// Reading and writing the display settings file.
#pragma once

#include <QString>
#include <optional>

#include "display/legends.h"

namespace mincard {

// The table held by the file's first 40 bytes; nothing when the file is missing, cannot
// be read or is shorter.
std::optional<LegendTable> ReadLegendFile(const QString& fileName);

// Replaces the file with the table's 40 bytes, whole or not at all: a failed write
// leaves any existing file as it was. On failure, false and the reason in `error`.
bool WriteLegendFile(const QString& fileName, const LegendTable& legends, QString& error);

}  // namespace mincard
