// Saving the whole grid as a picture: the file dialog, the format by the file's
// extension, and the file written whole or not at all.
#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace mincard {

// Writes the whole grid to the file, as PNG or SVG by its extension (in any case),
// whole or not at all (see SaveWhole); an existing target that is not a regular file
// (a FIFO, a device) is refused. Empty on success, otherwise what went wrong, in one line.
QString SaveGridPicture(const QTableView& grid, const QString& fileName);

// Asks for a file name, proposing `proposed` (its extension chooses the format first),
// and saves the grid there; a failure is reported in a message box. The name the user
// chose, or nothing when they cancelled.
QString SaveGridPictureAs(QWidget* parent, const QTableView& grid, const QString& proposed);

}  // namespace mincard
