// Where the parts of the map stand in pixels, for cells of a given side: the labels
// above and left of each map, the title of each map for five and six variables, the
// cells.
// The painting, the hit test of the mouse and the tests all read the same placement.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

#include "app/map/map_layout.h"
#include "app/map/map_loops.h"

class QFont;

namespace mincard {

// The smallest side of a cell, where the window is short of room; the side the map asks
// for beside the card; and the side a saved picture's cells take.
inline constexpr int kMinMapCell = 20;
inline constexpr int kShownMapCell = 32;
inline constexpr int kPictureMapCell = 44;

struct MapPlacement {
  MapShape Shape;
  int Cell = kShownMapCell;  // the side of a cell, its grid line on the right and bottom included
  int LabelWidth = 0;        // the column of the row labels, left of each map
  int LabelHeight = 0;       // the row of the column labels, above each map
  int TitleHeight = 0;       // the title of each map, above its labels; 0 for one map
  int Gap = 0;               // between the maps
  QSize Size;                // the whole map
};

// The margin round the whole map.
inline constexpr int kMapMargin = 4;

// The labels' font for cells of the side: the given font, larger in large cells so that
// a map projected in a lecture is read from its labels as well as from its cells.
QFont MapLabelFont(const QFont& font, int cell);

// The labels are written in MapLabelFont(font, cell).
MapPlacement PlaceMap(const MapShape& shape, const QFont& font, int cell);

// The largest side of a cell, from kMinMapCell up to `largest`, with which the map fits
// the size.
int CellToFit(const MapShape& shape, const QFont& font, QSize room, int largest);

// The cells of a map, their grid lines included.
QRect MapRect(const MapPlacement& placement, int map);
QRect CellRect(const MapPlacement& placement, MapCell cell);
QRect RowLabelRect(const MapPlacement& placement, int map, int row);
QRect ColumnLabelRect(const MapPlacement& placement, int map, int column);
QRect CornerRect(const MapPlacement& placement, int map);
QRect TitleRect(const MapPlacement& placement, int map);

// The cell under the point, if any.
std::optional<MapCell> CellAt(const MapPlacement& placement, QPoint point);

// The block of cells of a loop's piece.
QRect PieceRect(const MapPlacement& placement, const LoopPiece& piece);

}  // namespace mincard
