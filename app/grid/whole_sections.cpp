/*
 * When a scroll bar stands at its maximum, sets the header's offset to the start of the section
 * the bar names and scrolls the viewport by the same difference, either on the bars' signals or on
 * a direct call.
 */
#include "app/grid/whole_sections.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace mincard {

namespace {

void ShowWhole(QTableView& view, Qt::Orientation orientation) {
  const bool across = orientation == Qt::Horizontal;
  QHeaderView* header = across ? view.horizontalHeader() : view.verticalHeader();
  const QScrollBar* bar = across ? view.horizontalScrollBar() : view.verticalScrollBar();
  if (view.horizontalScrollMode() != QAbstractItemView::ScrollPerItem ||
      view.verticalScrollMode() != QAbstractItemView::ScrollPerItem || bar->maximum() <= 0 ||
      bar->value() != bar->maximum() || bar->value() >= header->count()) {
    return;
  }
  // The bar's value counts sections in visual order, while sectionPosition takes a logical index.
  // With a section starting at 210 and a header offset of 222, shift is 12 and the cells move 12
  // pixels down.
  const int offset = header->sectionPosition(header->logicalIndex(bar->value()));
  const int shift = header->offset() - offset;
  // Makes repeated calls harmless.
  if (shift == 0) return;
  header->setOffset(offset);
  // The cells and any open editor move as Qt's own scrolling moves them.
  view.viewport()->scroll(across ? shift : 0, across ? 0 : shift);
}

}  // namespace

void KeepSectionsWhole(QTableView& view) {
  for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    QScrollBar* bar =
        orientation == Qt::Horizontal ? view.horizontalScrollBar() : view.verticalScrollBar();
    const auto show = [&view, orientation] { ShowWhole(view, orientation); };
    QObject::connect(bar, &QScrollBar::valueChanged, &view, show);
    QObject::connect(bar, &QScrollBar::rangeChanged, &view, show);
  }
}

void ShowSectionsWhole(QTableView& view) {
  ShowWhole(view, Qt::Horizontal);
  ShowWhole(view, Qt::Vertical);
}

}  // namespace mincard
