// The map as a list of plain shapes (fills, lines, texts, loop bands), made from what
// it shows and where its parts stand; painting it only draws the list, so the screen,
// the saved pictures and the printout draw the same shapes.
#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPalette>
#include <QRect>
#include <QString>
#include <vector>

#include "app/map/map_content.h"
#include "app/map/map_placement.h"

class QPainter;

namespace mincard {

// The loops' bands are this wide, the first this far inside its cells, each further
// loop on the same cells kLoopStep further in.
inline constexpr int kLoopWidth = 3;
inline constexpr int kLoopInset = 3;
inline constexpr int kLoopStep = 4;

struct MapColours {
  QColor Background;  // round the map and under the labels
  QColor Cell;
  QColor Greyed;     // a struck zero row's cell
  QColor Differing;  // the cell of a row where a student's answer differs
  QColor Text;
  QColor GreyedText;
  QColor RowNumber;  // the small number of the row in each cell
  QColor Line;
};

MapColours MapColoursOf(const QPalette& palette);

struct MapFill {
  QRect Rect;
  QColor Colour;
};

enum class MapFont { Label, Value, RowNumber };

struct MapText {
  QRect Rect;
  QString Text;
  QColor Colour;
  MapFont Font = MapFont::Label;
  int Alignment = 0;  // Qt::Alignment flags
};

struct MapBand {
  QRect Rect;
  QColor Colour;
  bool Dashed = false;
};

struct MapPicture {
  QSize Size;
  QColor Background;
  QFont LabelFont;
  QFont ValueFont;
  QFont RowNumberFont;
  std::vector<MapFill> Fills;
  QColor LineColour;
  std::vector<QLine> Lines;
  std::vector<MapText> Texts;
  std::vector<MapBand> Bands;
  // Across the gaps between maps, where a loop goes on from one map into the next.
  std::vector<MapBand> Links;
};

// The bands of a loop's piece, the loop being the level-th on its cells: a band along
// each side where it closes, none where it goes on across the edge.
std::vector<QRect> PieceBands(const MapPlacement& placement, const LoopPiece& piece, int level);

// The band across the gap between two maps where a loop, the level-th on its cells,
// goes on from one into the other: level by level beside the middle of its piece.
QRect LinkBand(const MapPlacement& placement, const LoopLink& link, int level);

MapPicture DrawnMap(const MapContent& content, const MapPlacement& placement, const QFont& labels,
                    const MapColours& colours);

// In place of the map of a function of too many variables: the text that says why, in
// the middle of the size.
MapPicture UndrawnMap(QSize size, const QString& why, const QFont& font, const MapColours& colours);

// Draws the shapes with the picture's top-left corner at the painter's origin.
void PaintMap(QPainter& painter, const MapPicture& picture);

}  // namespace mincard
