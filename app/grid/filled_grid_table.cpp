#include "app/grid/filled_grid_table.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "app/grid/cell_panel_style.h"

namespace mincard {

FilledGridTable::FilledGridTable(QWidget* parent) : QTableView(parent) {
  // The view's own pen draws no grid line: FillGridLines fills the same pixels.
  setGridStyle(Qt::NoPen);
  setStyle(CellPanelStyle::Instance());
}

void FilledGridTable::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (showGrid()) FillGridLines(event->region());
}

// QAbstractItemView repaints every cell when the window gains or loses the activation;
// with one palette for both states no cell changes its look.
bool FilledGridTable::viewportEvent(QEvent* event) {
  const bool activation =
      event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
  if (activation && palette().isEqual(QPalette::Active, QPalette::Inactive)) {
    return QAbstractScrollArea::viewportEvent(event);
  }
  return QTableView::viewportEvent(event);
}

// QAbstractItemView repaints every cell when it loses the focus, since it draws them in
// the inactive colours; with one palette for both states only the current cell changes,
// which loses its focus frame.
void FilledGridTable::focusOutEvent(QFocusEvent* event) {
  if (!palette().isEqual(QPalette::Active, QPalette::Inactive)) {
    QTableView::focusOutEvent(event);
    return;
  }
  QAbstractScrollArea::focusOutEvent(event);
  update(currentIndex());
}

// The solid grid lines of the table, one pixel wide, where QTableView would stroke them:
// below each row and beside each column, across each rectangle of the region that the
// cells reach.
void FilledGridTable::FillGridLines(const QRegion& region) {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QColor colour = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  const bool edgeLines =
      style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
  const QHeaderView* columns = horizontalHeader();
  const QHeaderView* rows = verticalHeader();
  const bool rightToLeft = isRightToLeft();
  const int lastX = columns->length() - columns->offset() - (rightToLeft ? 0 : 1);
  const int lastY = rows->length() - rows->offset() - 1;
  QPainter painter(viewport());
  for (QRect area : region) {
    if (rightToLeft) {
      area.setLeft(std::max(area.left(), viewport()->width() - lastX));
    } else {
      area.setRight(std::min(area.right(), lastX));
    }
    area.setBottom(std::min(area.bottom(), lastY));
    if (!area.isValid()) continue;
    const int top = rows->visualIndexAt(area.top());
    int bottom = rows->visualIndexAt(area.bottom());
    if (bottom == -1) bottom = rows->count() - 1;
    int left = columns->visualIndexAt(area.left());
    int right = columns->visualIndexAt(area.right());
    if (rightToLeft) std::swap(left, right);
    if (left == -1) left = 0;
    if (right == -1) right = columns->count() - 1;
    if (top == -1 || top > bottom) continue;
    for (int visual = top; visual <= bottom; ++visual) {
      const int row = rows->logicalIndex(visual);
      if (rows->isSectionHidden(row)) continue;
      const int y = rowViewportPosition(row) + rowHeight(row) - 1;
      painter.fillRect(area.left(), y, area.width(), 1, colour);
    }
    for (int visual = left; visual <= right; ++visual) {
      const int column = columns->logicalIndex(visual);
      if (columns->isSectionHidden(column)) continue;
      const int x = columnViewportPosition(column) + (rightToLeft ? 0 : columnWidth(column) - 1);
      painter.fillRect(x, area.top(), 1, area.height(), colour);
    }
    if (!edgeLines) continue;
    const int firstRow = rows->logicalIndex(top);
    if (columns->isHidden() && !rows->isSectionHidden(firstRow) &&
        rowViewportPosition(firstRow) == area.top()) {
      painter.fillRect(area.left(), area.top(), area.width(), 1, colour);
    }
    const int firstColumn = columns->logicalIndex(left);
    if (rows->isHidden() && !columns->isSectionHidden(firstColumn)) {
      const int x = columnViewportPosition(firstColumn) + (rightToLeft ? columnWidth(left) - 1 : 0);
      if (x == (rightToLeft ? area.right() : area.left())) {
        painter.fillRect(x, area.top(), 1, area.height(), colour);
      }
    }
  }
}

}  // namespace mincard
