#include "app/grid/grid_picture.h"

#include <QAbstractItemDelegate>
#include <QFontInfo>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <cmath>

namespace mincard {

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;
// The most pixels of a doubled picture: a quarter of what Qt's own reader takes (256 MB of
// four-byte pixels).
constexpr qint64 kMaxDoubledPixels = qint64{1} << 24;

// The option that the grid starts each cell's drawing from: an enabled cell of an active
// window, neither selected nor current.
QStyleOptionViewItem CellOption(const QTableView& grid) {
  QStyleOptionViewItem option;
  option.initFrom(&grid);
  option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus | QStyle::State_Selected);
  option.state |= QStyle::State_Enabled | QStyle::State_Active;
  option.palette.setCurrentColorGroup(QPalette::Active);
  // The family that the grid's font resolves to, so that a vector picture names the
  // font that the screen shows.
  option.font = grid.font();
  option.font.setFamily(QFontInfo(grid.font()).family());
  option.widget = &grid;
  option.locale = grid.locale();
  option.textElideMode = grid.textElideMode();
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  return option;
}

QColor GridLineColour(const QTableView& grid) {
  const QStyleOptionViewItem option = CellOption(grid);
  const int hint = grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid);
  return QColor::fromRgba(static_cast<QRgb>(hint));
}

}  // namespace

QSize GridPictureSize(const QTableView& grid) {
  const QAbstractItemModel* model = grid.model();
  if (!model) return {};
  QSize size;
  for (int column = 0; column < model->columnCount(); ++column) {
    size.rwidth() += grid.columnWidth(column);
  }
  for (int row = 0; row < model->rowCount(); ++row) size.rheight() += grid.rowHeight(row);
  return size;
}

void PaintGridCells(QPainter& painter, const QTableView& grid,
                    const std::function<bool(const QModelIndex&)>& include, bool gridLines) {
  const QAbstractItemModel* model = grid.model();
  QAbstractItemDelegate* delegate = grid.itemDelegate();
  if (!model || !delegate) return;
  // As in the grid, each cell's rectangle leaves out the grid line at its right and
  // bottom.
  const int line = grid.showGrid() ? 1 : 0;
  const QStyleOptionViewItem option = CellOption(grid);
  int top = 0;
  for (int row = 0; row < model->rowCount(); ++row) {
    const int height = grid.rowHeight(row);
    int left = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
      const int width = grid.columnWidth(column);
      const QModelIndex index = model->index(row, column);
      if (height > line && width > line && include(index)) {
        QStyleOptionViewItem cell(option);
        cell.rect = QRect(left, top, width - line, height - line);
        delegate->paint(&painter, cell, index);
      }
      left += width;
    }
    top += height;
  }
  if (!gridLines || line == 0) return;

  const QSize size = GridPictureSize(grid);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Solid, as the card's table fills them whatever its pen.
  painter.setPen(QPen(GridLineColour(grid), 1, Qt::SolidLine));
  int y = -1;
  for (int row = 0; row < model->rowCount(); ++row) {
    y += grid.rowHeight(row);
    painter.drawLine(0, y, size.width() - 1, y);
  }
  int x = -1;
  for (int column = 0; column < model->columnCount(); ++column) {
    x += grid.columnWidth(column);
    painter.drawLine(x, 0, x, size.height() - 1);
  }
  painter.restore();
}

QImage GridImage(const QTableView& grid, qreal devicePixelRatio) {
  const QSize size = GridPictureSize(grid);
  QImage image(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
               static_cast<int>(std::ceil(size.height() * devicePixelRatio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  const QWidget* viewport = grid.viewport();
  image.fill(viewport->palette().color(QPalette::Active, viewport->backgroundRole()));
  QPainter painter(&image);
  PaintGridCells(
      painter, grid, [](const QModelIndex&) { return true; }, true);
  return image;
}

QImage GridPng(const QTableView& grid) {
  const qreal ratio = grid.devicePixelRatioF();
  const QImage shown = GridImage(grid, ratio);
  // A card of six or seven variables doubled would pass what picture readers take.
  const int times =
      static_cast<qint64>(shown.width()) * shown.height() * 4 <= kMaxDoubledPixels ? 2 : 1;
  QImage doubled =
      shown.scaled(shown.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  doubled.setDevicePixelRatio(1);
  const double pixelsPerPoint = times * ratio;  // picture pixels per pixel of the layout
  doubled.setDotsPerMeterX(
      static_cast<int>(std::lround(grid.logicalDpiX() * pixelsPerPoint * kInchesPerMetre)));
  doubled.setDotsPerMeterY(
      static_cast<int>(std::lround(grid.logicalDpiY() * pixelsPerPoint * kInchesPerMetre)));
  return doubled;
}

}  // namespace mincard
