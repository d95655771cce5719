/*
 * A picture travels as two functions, one for each format, and only the one that the file's
 * extension asks for is called. Its bytes are complete in memory before SaveWhole gets them, so a
 * failed PNG encoding leaves the target alone. SavePictureAs puts a dialog in front of this, keeps
 * the default extension in step with the selected filter, and returns the chosen name whether or
 * not the saving succeeded.
 */
#include "app/export/picture_saving.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>

#include "app/files/file_dialog.h"
#include "app/files/safe_save.h"
#include "app/grid/grid_picture.h"
#include "app/grid/grid_svg.h"

namespace mincard {

namespace {

// The file dialog's filters, in the window's language when the dialog opens.
QString PngFilter() {
  return QCoreApplication::translate("PictureSaving", "Рисунок PNG (*.png)");
}

QString SvgFilter() {
  return QCoreApplication::translate("PictureSaving", "Рисунок SVG (*.svg)");
}

// The suffix is what follows the last dot: map.svg.png is not an SVG name, map.SVG is.
bool IsSvgName(const QString& fileName) {
  return QFileInfo(fileName).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

bool IsPngName(const QString& fileName) {
  return QFileInfo(fileName).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
}

QString WriteFailure(const QString& fileName, const QString& reason) {
  return QCoreApplication::translate("PictureSaving", "не удалось записать файл «%1»: %2")
      .arg(QFileInfo(fileName).fileName(),
           reason.isEmpty() ? QCoreApplication::translate("PictureSaving", "ошибка записи")
                            : reason);
}

}  // namespace

// Both functions hold the grid by reference, so the grid must outlive them; each call draws it as
// it is then.
PictureForms GridPictureForms(const QTableView& grid) {
  return {[&grid] { return GridPng(grid); }, [&grid] { return GridSvg(grid); }};
}

QString SavePicture(const PictureForms& picture, const QString& fileName) {
  const bool svg = IsSvgName(fileName);
  if (!svg && !IsPngName(fileName)) {
    return QCoreApplication::translate("PictureSaving",
                                       "рисунок сохраняется в формате PNG или SVG: имя файла «%1» "
                                       "должно кончаться на .png или .svg")
        .arg(QFileInfo(fileName).fileName());
  }
  QByteArray bytes;
  if (svg) {
    bytes = picture.Svg();
  } else {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null image fails here too; the encoder gives no reason, so WriteFailure puts in its
    // general one.
    if (!picture.Png().save(&buffer, "PNG")) return WriteFailure(fileName, {});
  }
  QString error;
  if (!SaveWhole(fileName, bytes, error)) return WriteFailure(fileName, error);
  return {};
}

QString SavePictureAs(QWidget* parent, const QString& title, const PictureForms& picture,
                      const QString& proposed) {
  QFileDialog dialog(parent, title);
  ListWithoutReading(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Kept in variables because the slot below tells the formats apart by comparing with the same
  // string.
  const QString pngFilter = PngFilter();
  const QString svgFilter = SvgFilter();
  dialog.setNameFilters({pngFilter, svgFilter});
  const bool svg = IsSvgName(proposed);
  dialog.selectNameFilter(svg ? svgFilter : pngFilter);
  // Set here for the opening state, since the slot runs only when the user picks a filter.
  dialog.setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
  // A name typed without an extension takes that of the chosen format.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, svgFilter](const QString& filter) {
                     // With SVG selected, a typed map becomes map.svg and passes SavePicture's
                     // check, while map.gif keeps its extension and is refused there.
                     dialog.setDefaultSuffix(filter == svgFilter ? QStringLiteral("svg")
                                                                 : QStringLiteral("png"));
                   });
  dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};

  const QString fileName = dialog.selectedFiles().first();
  const QString failure = SavePicture(picture, fileName);
  if (!failure.isEmpty()) {
    QMessageBox::warning(
        parent, dialog.windowTitle(),
        QCoreApplication::translate("PictureSaving", "Рисунок не сохранён: %1.").arg(failure));
  }
  return fileName;
}

QString SaveGridPictureAs(QWidget* parent, const QTableView& grid, const QString& proposed) {
  return SavePictureAs(parent,
                       QCoreApplication::translate("PictureSaving", "Сохранить карту как рисунок"),
                       GridPictureForms(grid), proposed);
}

}  // namespace mincard
