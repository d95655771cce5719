/*
 * Writes the picture of a grid to a PNG or SVG file, with the file name's extension choosing the
 * format. SaveGridPictureAs asks the user for a name and passes it to SaveGridPicture, which
 * reports a failure as text and success as an empty string. Only the asking function shows a
 * message box, so the saving one can also be used without a dialog.
 */
#include "app/picture_saving.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QSaveFile>

#include "display/grid_picture.h"
#include "display/grid_svg.h"

namespace mincard {

namespace {

// The texts also serve as keys: the dialog hands back the chosen filter and it is compared with
// kSvgFilter.
const QString kPngFilter = QStringLiteral("Рисунок PNG (*.png)");
const QString kSvgFilter = QStringLiteral("Рисунок SVG (*.svg)");

// Only what follows the last dot counts, in either case: "map.v2.SVG" is an SVG name, "map" is
// not.
bool IsSvgName(const QString& fileName) {
  return QFileInfo(fileName).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

bool IsPngName(const QString& fileName) {
  return QFileInfo(fileName).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
}

// Both values go into one arg call, so a "%2" inside a file name is not taken for a placeholder.
// The text has no final full stop because SaveGridPictureAs adds it.
QString WriteFailure(const QString& fileName, const QString& reason) {
  return QStringLiteral("не удалось записать файл «%1»: %2")
      .arg(QFileInfo(fileName).fileName(),
           reason.isEmpty() ? QStringLiteral("ошибка записи") : reason);
}

}  // namespace

QString SaveGridPicture(const QTableView& grid, const QString& fileName) {
  const bool svg = IsSvgName(fileName);
  if (!svg && !IsPngName(fileName)) {
    return QStringLiteral(
               "рисунок сохраняется в формате PNG или SVG: имя файла «%1» должно "
               "кончаться на .png или .svg")
        .arg(QFileInfo(fileName).fileName());
  }
  // QSaveFile writes to a temporary file and replaces the target at commit, so an existing picture
  // survives a failed write.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return WriteFailure(fileName, file.errorString());
  bool written = false;
  if (svg) {
    const QByteArray document = GridSvg(grid);
    // A short write counts as a failure too.
    written = file.write(document) == document.size();
  } else {
    written = GridPng(grid).save(&file, "PNG");
  }
  if (!written) {
    // The reason is read first because cancelWriting puts its own error in its place.
    const QString reason = file.errorString();
    file.cancelWriting();
    return WriteFailure(fileName, reason);
  }
  if (!file.commit()) return WriteFailure(fileName, file.errorString());
  return {};
}

QString SaveGridPictureAs(QWidget* parent, const QTableView& grid, const QString& proposed) {
  QFileDialog dialog(parent, QStringLiteral("Сохранить карту как рисунок"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({kPngFilter, kSvgFilter});
  // The proposed name sets the first filter and suffix; the handler below follows later changes.
  const bool svg = IsSvgName(proposed);
  dialog.selectNameFilter(svg ? kSvgFilter : kPngFilter);
  dialog.setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
  // A name typed without an extension takes that of the chosen format.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     dialog.setDefaultSuffix(filter == kSvgFilter ? QStringLiteral("svg")
                                                                  : QStringLiteral("png"));
                   });
  dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};

  const QString fileName = dialog.selectedFiles().first();
  const QString failure = SaveGridPicture(grid, fileName);
  if (!failure.isEmpty()) {
    QMessageBox::warning(parent, dialog.windowTitle(),
                         QStringLiteral("Рисунок не сохранён: ") + failure + QLatin1Char('.'));
  }
  // The name is returned even when saving failed; an empty string means that the dialog was
  // cancelled.
  return fileName;
}

}  // namespace mincard
