// Draws a cell of the grid from its index alone: the fill of its state, its text at two
// pixels from the top-left corner (lower in a row taller than the card's rows), and the
// focus frame. The card's delegate adds its marks to this one routine.
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

#include "app/grid/cell_drawings.h"
#include "display/figure_painter.h"

namespace mincard {

// The grid cell's drawing state.
struct CellDrawState {
  bool Selected = false;  // in the grid's selection
  bool Focused = false;   // the current cell of a grid that holds the focus
  bool Fixed = false;     // a header or label cell
  bool Marked = false;    // on the row that the mouse points at on the map
};

struct CellColours {
  QColor Background;
  QColor Text;
};

class CellTextDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 protected:
  // Drawn over the text and under the focus frame; nothing here.
  virtual void PaintMarks(QPainter& painter, const QModelIndex& index, EdgeRect rect,
                          CellDrawState state, const QStyleOptionViewItem& item,
                          const CellColours& colours) const;
  // Adds to the key what PaintMarks reads; nothing here.
  virtual void AddMarksLook(CellLookKey& key, const QModelIndex& index, CellDrawState state,
                            const QStyleOptionViewItem& item) const;

 private:
  void PaintCell(QPainter& painter, const QStyleOptionViewItem& item, const QModelIndex& index,
                 CellDrawState state, const CellColours& colours) const;
  // Forgets the laid-out texts and the drawn cells when the font is another.
  void UseFont(const QFont& font) const;
  // The laid-out text of a cell in the font that UseFont was last given: a card repeats
  // a few dozen texts on a thousand cells, and laying a text out costs more than drawing it.
  const QStaticText& LaidOut(const QString& text, const QFont& font) const;

  mutable QHash<QString, QStaticText> texts_;
  mutable QFont textsFont_;
  mutable CellDrawings drawings_;
};

// The height of the card's rows in the given font. In a taller row the letters and
// their bars stand in the middle.
int CardRowHeight(const QFont& font);

// How far the text of a cell of the given height moves down from its place in a row of
// the card's height.
int TextDrop(int cellHeight, const QFont& font);

}  // namespace mincard
