// What the grid's cells tell their delegates besides their text.
#pragma once

#include <QRgb>
#include <Qt>

namespace mincard {

// The ground of a row where a student's answer differs from the function, in the grid
// and on the map: a pale red that the marks and texts stay clear on.
inline constexpr QRgb kDifferingRowGround = 0xFFFFCDCD;

enum GridRole {
  CellStateRole = Qt::UserRole + 1,  // int: the card cell's state code; none off the card
  RowPatternRole,                    // QByteArray: per letter of the column, A first, "1"
                                     // plain or "0" negated in the cell's term
  FixedCellRole,                     // bool: a header or label cell, which stays in view
  CoverFrameRole,       // CoverMark: a cell that a conjunction of the shown answer covers
  ColumnHighlightRole,  // QList<QColor>: a header's band, the colours of the shown
                        // answer's conjunctions of its column
  RowMarkRole,          // bool: a cell of the row that the mouse points at on the map
};

}  // namespace mincard
