// Draws the cells of the card grid: over the text of every cell, the marks of each
// cell's category, the bars over negated letters, the raised edge of fixed cells, and
// over all of them the frames and header bands of the answer shown.
#pragma once

#include "app/grid/cell_text_delegate.h"
#include "display/legends.h"

namespace mincard {

// Where the figures stand in a card cell of a conjunction's column.
inline constexpr FigureInsets kCardInsets{2, 4, 0};

// Reads each cell's state and bars from its index, never its text, to place its marks; the legends
// are read anew at every paint, so a repaint shows their current content.
//
// The rectangle that the marks are placed in is the cell's option rect, the grid line
// excluded: Left = rect.left(), Top = rect.top(), Right = Left + rect.width() and
// Bottom = Top + rect.height(), right and bottom exclusive.
class CardCellDelegate : public CellTextDelegate {
  Q_OBJECT

 public:
  explicit CardCellDelegate(const LegendTable& legends, QObject* parent = nullptr);

  // The marks of one cell: its category's figures, then the bars over its negated
  // letters. Draws nothing on the header row. Fill is the colour the cell was filled with.
  void DrawCell(QPainter& painter, const QModelIndex& index, EdgeRect rect, CellDrawState state,
                const QFont& font, const QColor& fill) const;

 protected:
  void PaintMarks(QPainter& painter, const QModelIndex& index, EdgeRect rect, CellDrawState state,
                  const QStyleOptionViewItem& item, const CellColours& colours) const override;
  void AddMarksLook(CellLookKey& key, const QModelIndex& index, CellDrawState state,
                    const QStyleOptionViewItem& item) const override;

 private:
  const LegendTable& legends_;
};

}  // namespace mincard
