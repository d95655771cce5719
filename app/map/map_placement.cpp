#include "app/map/map_placement.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace mincard {

namespace {

int TextWidth(const QFontMetrics& metrics, const std::string& text) {
  return metrics.horizontalAdvance(QString::fromStdString(text));
}

}  // namespace

QFont MapLabelFont(const QFont& font, int cell) {
  QFont labels = font;
  labels.setPixelSize(std::max(QFontInfo(font).pixelSize(), cell * 3 / 10));
  return labels;
}

MapPlacement PlaceMap(const MapShape& shape, const QFont& font, int cell) {
  MapPlacement placement;
  placement.Shape = shape;
  placement.Cell = std::max(cell, kMinMapCell);
  const QFontMetrics labels(MapLabelFont(font, placement.Cell));
  const MapLabels texts = LabelsOf(shape);
  int widest = TextWidth(labels, texts.Corner);
  for (const std::string& value : texts.RowValues)
    widest = std::max(widest, TextWidth(labels, value));
  placement.LabelWidth = widest + 12;
  placement.LabelHeight = labels.height() + 8;
  placement.TitleHeight = shape.Halves == 2 ? labels.height() + 8 : 0;
  placement.Gap = shape.Halves == 2 ? placement.Cell / 2 : 0;
  const int halfWidth = placement.LabelWidth + shape.Columns * placement.Cell + 1;
  placement.Size =
      QSize(2 * kMapMargin + shape.Halves * halfWidth + (shape.Halves - 1) * placement.Gap,
            2 * kMapMargin + placement.TitleHeight + placement.LabelHeight +
                shape.Rows * placement.Cell + 1);
  return placement;
}

int CellToFit(const MapShape& shape, const QFont& font, QSize room, int largest) {
  // The map grows with its cells: the largest that fits, found by halving the range.
  int fits = kMinMapCell;
  int tooLarge = largest + 1;
  while (tooLarge - fits > 1) {
    const int cell = (fits + tooLarge) / 2;
    const QSize size = PlaceMap(shape, font, cell).Size;
    (size.width() <= room.width() && size.height() <= room.height() ? fits : tooLarge) = cell;
  }
  return fits;
}

QRect HalfRect(const MapPlacement& placement, int half) {
  const MapShape& shape = placement.Shape;
  const int halfWidth = placement.LabelWidth + shape.Columns * placement.Cell + 1;
  const int left = kMapMargin + half * (halfWidth + placement.Gap) + placement.LabelWidth;
  const int top = kMapMargin + placement.TitleHeight + placement.LabelHeight;
  return {left, top, shape.Columns * placement.Cell + 1, shape.Rows * placement.Cell + 1};
}

QRect CellRect(const MapPlacement& placement, MapCell cell) {
  const QRect half = HalfRect(placement, cell.Half);
  return {half.left() + cell.Column * placement.Cell + 1,
          half.top() + cell.Row * placement.Cell + 1, placement.Cell - 1, placement.Cell - 1};
}

QRect RowLabelRect(const MapPlacement& placement, int half, int row) {
  const QRect cells = HalfRect(placement, half);
  return {cells.left() - placement.LabelWidth, cells.top() + row * placement.Cell,
          placement.LabelWidth, placement.Cell};
}

QRect ColumnLabelRect(const MapPlacement& placement, int half, int column) {
  const QRect cells = HalfRect(placement, half);
  return {cells.left() + column * placement.Cell, cells.top() - placement.LabelHeight,
          placement.Cell, placement.LabelHeight};
}

QRect CornerRect(const MapPlacement& placement, int half) {
  const QRect cells = HalfRect(placement, half);
  return {cells.left() - placement.LabelWidth, cells.top() - placement.LabelHeight,
          placement.LabelWidth, placement.LabelHeight};
}

QRect TitleRect(const MapPlacement& placement, int half) {
  const QRect corner = CornerRect(placement, half);
  return {corner.left(), corner.top() - placement.TitleHeight,
          placement.LabelWidth + HalfRect(placement, half).width(), placement.TitleHeight};
}

std::optional<MapCell> CellAt(const MapPlacement& placement, QPoint point) {
  for (int half = 0; half < placement.Shape.Halves; ++half) {
    const QRect cells = HalfRect(placement, half);
    const int x = point.x() - cells.left() - 1;
    const int y = point.y() - cells.top() - 1;
    if (x < 0 || y < 0) continue;
    const int column = x / placement.Cell;
    const int row = y / placement.Cell;
    if (column < placement.Shape.Columns && row < placement.Shape.Rows) {
      return MapCell{half, row, column};
    }
  }
  return std::nullopt;
}

QRect PieceRect(const MapPlacement& placement, const LoopPiece& piece) {
  const QRect first = CellRect(placement, {piece.Half, piece.Top, piece.Left});
  const QRect last = CellRect(placement, {piece.Half, piece.Bottom - 1, piece.Right - 1});
  return first.united(last);
}

}  // namespace mincard
