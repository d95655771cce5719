// What the grid's cells tell their delegates besides their text.
#pragma once

#include <QChar>
#include <QMetaType>
#include <QRgb>
#include <Qt>
#include <cstdint>

namespace mincard {

// The ground of a row where a student's answer differs from the function, in the grid
// and on the map: a pale red that the marks and texts stay clear on.
inline constexpr QRgb kDifferingRowGround = 0xFFFFCDCD;

// What joins the letters of a clause on the card: "or".
inline constexpr QChar kClauseOr{0x2228};

// The bars over a card cell's letters: the letters of its column, A first, and of them
// those negated in the cell's term (bit k for the k-th letter from the left); a clause's
// letters stand with an "or" between each two, a conjunction's side by side.
struct CellBars {
  std::uint8_t Letters = 0;
  std::uint8_t Barred = 0;
  bool Clause = false;
  bool IsBarred(int k) const { return (Barred >> k & 1) != 0; }
  friend bool operator==(const CellBars&, const CellBars&) = default;
};

enum GridRole {
  CellStateRole = Qt::UserRole + 1,  // int: the card cell's state code; none off the card
  CellBarsRole,                      // CellBars: the bars over a card cell's letters
  FixedCellRole,                     // bool: a header or label cell, which stays in view
  CoverFrameRole,       // CoverMark: a cell that a conjunction of the shown answer covers
  ColumnHighlightRole,  // QList<QColor>: a header's band, the colours of the shown
                        // answer's conjunctions of its column
  RowMarkRole,          // bool: a cell of the row that the mouse points at on the map
};

}  // namespace mincard

Q_DECLARE_METATYPE(mincard::CellBars)
