#include "app/grid/cell_panel_style.h"

#include <QApplication>
#include <QPointer>

namespace mincard {

namespace {

// Whether every colour that a delegate can fill a cell with is opaque: the base, the
// fixed cells' button colour and the selection colour, in each colour group.
bool CellFillsAreOpaque(const QPalette& palette) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Highlight}) {
      if (palette.color(group, role).alpha() != 255) return false;
    }
  }
  return true;
}

}  // namespace

CellPanelStyle::CellPanelStyle() {
  setParent(qApp);
}

CellPanelStyle* CellPanelStyle::Instance() {
  static QPointer<CellPanelStyle> style;  // gone with the application that owned it
  if (!style) style = new CellPanelStyle;
  return style;
}

// Every cell of a view shares its palette: its colours are read once, not for each cell.
bool CellPanelStyle::FillsAreOpaque(const QPalette& palette) const {
  if (palette.cacheKey() != paletteKey_) {
    paletteKey_ = palette.cacheKey();
    opaque_ = CellFillsAreOpaque(palette);
  }
  return opaque_;
}

void CellPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  if (element == PE_PanelItemViewRow && option && FillsAreOpaque(option->palette)) return;
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace mincard
