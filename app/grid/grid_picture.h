// The whole grid as a picture, for handouts and slides: every row and column, not only
// those in view, drawn by the grid's own delegate with the grid's column widths, row
// heights, font, palette and grid lines, so that the picture is the grid's own drawing.
// Nothing is selected and no cell has the focus in it.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

class QModelIndex;
class QPainter;
class QTableView;

namespace mincard {

// The size of the whole grid in pixels.
QSize GridPictureSize(const QTableView& grid);

// Paints the cells that `include` takes, each where it stands in the whole grid, and the
// grid lines when asked; the painter's origin is the grid's top-left corner.
void PaintGridCells(QPainter& painter, const QTableView& grid,
                    const std::function<bool(const QModelIndex&)>& include, bool gridLines);

// The whole grid at the given device pixel ratio (the screen's, for the grid's own
// pixels), on the grid's background colour.
QImage GridImage(const QTableView& grid, qreal devicePixelRatio);

// What a PNG file holds: the grid as its screen shows it, every pixel doubled without
// smoothing (unless the doubled picture would pass 16 million pixels, as a card of six or
// seven variables would: that keeps its pixels). The marks are one-pixel lines drawn point by point
// with a cosmetic pen, so drawn at twice the scale they would come out dotted and thinner than on
// screen; doubled, they stay the solid lines the grid shows. The resolution is twice the screen's,
// so that the picture keeps the grid's size in a document.
QImage GridPng(const QTableView& grid);

}  // namespace mincard
