// Pixel-exact drawing of the legend figures. The marks' places on a cell follow two
// rules: a line leaves out its end point, and an ellipse is inscribed in a rectangle
// whose right and bottom edges are exclusive.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <cstdint>

#include "display/legends.h"

class QPainter;

namespace mincard {

// A rectangle with exclusive right and bottom edges.
struct EdgeRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// Where the figures stand inside their rectangle: the card and the settings window's
// preview use different insets.
struct FigureInsets {
  int DiagonalX = 0;  // the diagonals start and end this far from the left and right
  int DiagonalY = 0;  // ... and this far from the top and bottom
  int Ellipse = 0;    // the ellipse's rectangle is shrunk by this on every side
};

// The pixels of the line from `from` to `to`, the end point left out. One pixel per
// column (per row for a steep line); a point exactly halfway between two pixels goes
// to the upper one, or the left one for a steep line.
QPolygon LinePixels(QPoint from, QPoint to);

// The colour of a BgrColour; its highest byte is not drawn.
QColor ToQColor(BgrColour color);
BgrColour FromQColor(const QColor& color);

// Sets a 1-pixel solid cosmetic pen, no brush and no antialiasing.
void SetMarkPen(QPainter& painter, const QColor& color);

// Both draw with the painter's current pen.
void DrawLine(QPainter& painter, QPoint from, QPoint to);
void DrawEllipseOutline(QPainter& painter, EdgeRect rect);

// The figures of the set (bits 0 to 4), in ascending bit order, in the given colour.
void DrawFigures(QPainter& painter, EdgeRect rect, std::uint8_t figures, const QColor& color,
                 FigureInsets insets);

}  // namespace mincard
