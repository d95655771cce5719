// Saving a picture (the whole grid, or the map): the file dialog, the format by the
// file's extension, and the file written whole or not at all.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

class QTableView;
class QWidget;

namespace mincard {

// A picture in the two forms that it is saved in, each drawn when asked for.
struct PictureForms {
  std::function<QImage()> Png;
  std::function<QByteArray()> Svg;
};

// The whole grid's forms (GridPng, GridSvg).
PictureForms GridPictureForms(const QTableView& grid);

// Writes the picture to the file, as PNG or SVG by its extension (in any case), whole
// or not at all (see SaveWhole); an existing target that is not a regular file (a FIFO,
// a device) is refused. Empty on success, otherwise what went wrong, in one line.
QString SavePicture(const PictureForms& picture, const QString& fileName);

// Asks for a file name under the title, proposing `proposed` (its extension chooses the
// format first), and saves the picture there; a failure is reported in a message box.
// The name the user chose, or nothing when they cancelled.
QString SavePictureAs(QWidget* parent, const QString& title, const PictureForms& picture,
                      const QString& proposed);
QString SaveGridPictureAs(QWidget* parent, const QTableView& grid, const QString& proposed);

}  // namespace mincard
