// How an answer chosen in the list stands on the card: a frame in the conjunction's own
// colour around each cell where it covers a row where the function is 1 (a don't-care
// row needs no cover and gets no frame), solid for a conjunction that every answer holds
// and dashed for one that some answers do without, and under a column's
// header a band in the colours of the answer's conjunctions of that column. Drawn over
// the legends' marks, which stay visible inside the frames.
#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>

#include "display/figure_painter.h"

class QPainter;

namespace mincard {

// The frame of a cell that a conjunction of the shown answer covers.
struct CoverMark {
  QColor Colour;
  bool InEveryAnswer = false;  // solid when true, dashed otherwise

  bool operator==(const CoverMark&) const = default;
};

// The frame runs along the inside of the cell's edges, this many pixels wide; a dashed
// frame is drawn in dashes of kDashLength pixels with gaps of kDashGap along each side.
inline constexpr int kCoverFrameWidth = 2;
inline constexpr int kDashLength = 4;
inline constexpr int kDashGap = 2;
// The band along the bottom of a header cell.
inline constexpr int kColumnBandHeight = 4;

// The colour of the answer's conjunction number index, 0 first: sixteen colours, apart
// from each other and from the legends' defaults, then again from the first.
QColor ConjunctionColour(int index);

// Fills the band from (left, top) of the given size, whole or in dashes of kDashLength
// with gaps of kDashGap along its longer side.
void DrawBand(QPainter& painter, int left, int top, int width, int height, const QColor& colour,
              bool dashed);

void DrawCoverFrame(QPainter& painter, EdgeRect rect, const CoverMark& mark);

// The band split evenly among the colours, left to right.
void DrawColumnBand(QPainter& painter, EdgeRect rect, const QList<QColor>& colours);

}  // namespace mincard

Q_DECLARE_METATYPE(mincard::CoverMark)
