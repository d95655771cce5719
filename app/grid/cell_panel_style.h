// The style of the grid's views: the application's style, except that it does not draw
// the panel that QTableView lays under each cell before its delegate paints it. The
// delegates fill every cell, so the panel is never seen where that fill is opaque; it
// took a fifth of the time of painting the card.
#pragma once

#include <QProxyStyle>

namespace mincard {

class CellPanelStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // One for the whole program, owned by the application.
  static CellPanelStyle* Instance();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  CellPanelStyle();
  bool FillsAreOpaque(const QPalette& palette) const;

  mutable qint64 paletteKey_ = 0;  // of the palette last read
  mutable bool opaque_ = false;
};

}  // namespace mincard
