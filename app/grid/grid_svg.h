// The whole grid as an SVG document, its cells grouped by what they show, so that a
// handout can restyle or hide one kind of mark.
#pragma once

#include <QByteArray>
#include <QString>

class QModelIndex;
class QTableView;

namespace mincard {

// The group that a cell is drawn in: "header" (the header row), "labels" (the other
// fixed cells), "cells" (the rest), or, on the card, the name of the cell's category
// ("csZero" .. "csMulti"), which takes the cell wherever it stands.
QString PictureGroupOf(const QModelIndex& index);

// The whole grid as GridImage draws it, as an SVG document: one group <g id="..."> for
// each group of PictureGroupOf that holds a cell, in the order header, labels, cells,
// csZero .. csMulti, then the group "grid" of the grid lines.
QByteArray GridSvg(const QTableView& grid);

}  // namespace mincard
