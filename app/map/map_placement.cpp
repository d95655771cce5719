/*
 * Computes where everything on the map stands, from a shape, a font and a cell side. PlaceMap
 * measures the labels once and stores the sizes; the rectangle functions derive their results from
 * that placement without measuring again. MapRect is the anchor: cells are counted from its
 * corner, and labels, corner and title are set off to its left and above it. CellAt inverts the
 * same arithmetic for a point.
 */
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

// One map with its title and labels.
QSize MapBlockSize(const MapPlacement& placement) {
  // Reads the label and title sizes, so PlaceMap must set them first. The extra pixel each way is
  // the closing grid line.
  const MapShape& shape = placement.Shape;
  return {placement.LabelWidth + shape.Columns * placement.Cell + 1,
          placement.TitleHeight + placement.LabelHeight + shape.Rows * placement.Cell + 1};
}

}  // namespace

QFont MapLabelFont(const QFont& font, int cell) {
  QFont labels = font;
  // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() gives -1.
  // A font of 12 pixels stays at 12 in a cell of 32 (9) and grows to 13 in a cell of 44.
  labels.setPixelSize(std::max(QFontInfo(font).pixelSize(), cell * 3 / 10));
  return labels;
}

MapPlacement PlaceMap(const MapShape& shape, const QFont& font, int cell) {
  MapPlacement placement;
  placement.Shape = shape;
  placement.Cell = std::max(cell, kMinMapCell);
  const QFontMetrics labels(MapLabelFont(font, placement.Cell));
  const MapLabels texts = LabelsOf(shape);
  // Only the corner and the row values share the label column, so the column values do not count
  // towards its width.
  int widest = TextWidth(labels, texts.Corner);
  for (const std::string& value : texts.RowValues)
    widest = std::max(widest, TextWidth(labels, value));
  placement.LabelWidth = widest + 12;
  placement.LabelHeight = labels.height() + 8;
  placement.TitleHeight = shape.Maps > 1 ? labels.height() + 8 : 0;
  placement.Gap = shape.Maps > 1 ? placement.Cell / 2 : 0;
  const QSize map = MapBlockSize(placement);
  placement.Size = QSize(
      2 * kMapMargin + shape.MapColumns * map.width() + (shape.MapColumns - 1) * placement.Gap,
      2 * kMapMargin + shape.MapRows * map.height() + (shape.MapRows - 1) * placement.Gap);
  return placement;
}

int CellToFit(const MapShape& shape, const QFont& font, QSize room, int largest) {
  // The map grows with its cells: the largest that fits, found by halving the range.
  int fits = kMinMapCell;
  int tooLarge = largest + 1;
  // All sides from tooLarge up are ruled out, and fits has passed the test or is still the
  // minimum. With `largest` 44 the first side tried is (20 + 45) / 2 = 32. The minimum itself is
  // never tested, so it is returned even when the room is too small for it, or when `largest` is
  // below it.
  while (tooLarge - fits > 1) {
    const int cell = (fits + tooLarge) / 2;
    const QSize size = PlaceMap(shape, font, cell).Size;
    (size.width() <= room.width() && size.height() <= room.height() ? fits : tooLarge) = cell;
  }
  return fits;
}

QRect MapRect(const MapPlacement& placement, int map) {
  const MapShape& shape = placement.Shape;
  const QSize block = MapBlockSize(placement);
  const int left =
      kMapMargin + MapColumnOf(shape, map) * (block.width() + placement.Gap) + placement.LabelWidth;
  const int top = kMapMargin + MapRowOf(shape, map) * (block.height() + placement.Gap) +
                  placement.TitleHeight + placement.LabelHeight;
  return {left, top, shape.Columns * placement.Cell + 1, shape.Rows * placement.Cell + 1};
}

QRect CellRect(const MapPlacement& placement, MapCell cell) {
  const QRect cells = MapRect(placement, cell.Map);
  // Skips the grid line on the left and top. With cells of 32, column 2 covers left + 65 to left +
  // 95, and the next line stands at left + 96.
  return {cells.left() + cell.Column * placement.Cell + 1,
          cells.top() + cell.Row * placement.Cell + 1, placement.Cell - 1, placement.Cell - 1};
}

QRect RowLabelRect(const MapPlacement& placement, int map, int row) {
  const QRect cells = MapRect(placement, map);
  return {cells.left() - placement.LabelWidth, cells.top() + row * placement.Cell,
          placement.LabelWidth, placement.Cell};
}

QRect ColumnLabelRect(const MapPlacement& placement, int map, int column) {
  const QRect cells = MapRect(placement, map);
  return {cells.left() + column * placement.Cell, cells.top() - placement.LabelHeight,
          placement.Cell, placement.LabelHeight};
}

QRect CornerRect(const MapPlacement& placement, int map) {
  const QRect cells = MapRect(placement, map);
  return {cells.left() - placement.LabelWidth, cells.top() - placement.LabelHeight,
          placement.LabelWidth, placement.LabelHeight};
}

QRect TitleRect(const MapPlacement& placement, int map) {
  const QRect corner = CornerRect(placement, map);
  // Spans the label column and the cells; with a single map its height is 0.
  return {corner.left(), corner.top() - placement.TitleHeight,
          placement.LabelWidth + MapRect(placement, map).width(), placement.TitleHeight};
}

std::optional<MapCell> CellAt(const MapPlacement& placement, QPoint point) {
  for (int map = 0; map < placement.Shape.Maps; ++map) {
    const QRect cells = MapRect(placement, map);
    const int x = point.x() - cells.left() - 1;
    const int y = point.y() - cells.top() - 1;
    // Must come before the division, which rounds towards zero: -1 / 32 is 0 and would put a point
    // on the left border in column 0. A grid line to the right of or below a cell counts as that
    // cell, since 31 / 32 is 0 too.
    if (x < 0 || y < 0) continue;
    const int column = x / placement.Cell;
    const int row = y / placement.Cell;
    if (column < placement.Shape.Columns && row < placement.Shape.Rows) {
      return MapCell{map, row, column};
    }
  }
  return std::nullopt;
}

QRect PieceRect(const MapPlacement& placement, const LoopPiece& piece) {
  const QRect first = CellRect(placement, {piece.Map, piece.Top, piece.Left});
  // Bottom and Right are ends, so the last cell is one less each way, and the piece must hold at
  // least one cell. The united rectangle takes in the grid lines between its cells but not those
  // around them.
  const QRect last = CellRect(placement, {piece.Map, piece.Bottom - 1, piece.Right - 1});
  return first.united(last);
}

}  // namespace mincard
