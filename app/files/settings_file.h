// Reading and writing the display settings file.
#pragma once

#include <QString>
#include <optional>

#include "display/legends.h"

namespace mincard {

struct LegendFileContent {
  std::optional<LegendTable> Table;
  QString Error;  // why there is no table: one line, lower case first
};

// The table that the file holds. Refused: a missing file, one that is not a regular file
// or cannot be read, one of other than 45 bytes (nine records) or 40 (the eight records
// that the program saved before the don't-care rows had a category; they take their
// default look), and one with a value that no saved table has (a colour whose highest
// byte is not 0, a figure bit past the five figures), which is some other file.
LegendFileContent ReadLegendFile(const QString& fileName);

// Replaces the file with the table's 45 bytes, whole or not at all where the folder
// allows a temporary file (see SaveWhole). On failure, false and the reason in `error`.
bool WriteLegendFile(const QString& fileName, const LegendTable& legends, QString& error);

}  // namespace mincard
