// Draws the cells of the card grid: fill, text, the marks of each cell's category, the
// bars over negated letters, and the fixed-cell edge and focus frame.
#pragma once

#include <QStyledItemDelegate>

#include "display/figure_painter.h"
#include "display/legends.h"
#include "engine/card.h"

namespace mincard {

// The grid cell's drawing state.
struct CellDrawState {
  bool Selected = false;  // in the grid's selection
  bool Focused = false;   // the current cell of a grid that holds the focus
  bool Fixed = false;     // the header row or the label column
};

// Cell (row g, column c) of the view is grid cell (column c, row g) of the card: row 0
// holds the headers, column 0 the row labels; both are fixed. The card and the legends
// are read anew at every paint, so a repaint shows their current content.
//
// The rectangle that the marks are placed in is the cell's option rect, the grid line
// excluded: Left = rect.left(), Top = rect.top(), Right = Left + rect.width() and
// Bottom = Top + rect.height(), right and bottom exclusive.
class CardCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  CardCellDelegate(const Card* card, const LegendTable* legends, QObject* parent = nullptr);

  void SetCard(const Card* card) { card_ = card; }
  void SetLegends(const LegendTable* legends) { legends_ = legends; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // The marks of one cell: its category's figures, then the bars over its negated
  // letters. Draws nothing on the header row or outside the card.
  // Fill is the colour the cell was filled with.
  void sgTableDrawCell(QPainter& painter, int col, int row, EdgeRect rect, CellDrawState state,
                       const QFont& font, const QColor& fill) const;

 private:
  const Card* card_;
  const LegendTable* legends_;
};

// The height of the card's rows in the given font. In a taller row the letters and their
// bars stand in the middle.
int CardRowHeight(const QFont& font);

}  // namespace mincard
