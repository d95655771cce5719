/*
 * Lets the mouse drag grid lines to resize columns and rows. Watch() puts an event filter on a
 * view's viewport; the filter passes presses, moves and releases to MouseEvent, which asks LineAt
 * for the line under the pointer. The line is sought in the view that got the event, but sizes are
 * read from and set on table_, so the section numbers must mean the same in both. The watched
 * views share one drag state, set by a press and cleared by a release.
 */
#include "app/grid_line_sizer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

namespace {

constexpr int kGrip = 3;        // pixels on either side of a grid line that grab it
constexpr int kMinSection = 4;  // a dragged column or row keeps at least this size
const char* const kDirectionsProperty = "gridLineDirections";

}  // namespace

GridLineSizer::GridLineSizer(QTableView* table) : QObject(table), table_(table) {}

void GridLineSizer::Watch(QTableView* view, int directions) {
  view->setProperty(kDirectionsProperty, directions);
  // Without tracking, moves arrive only while a button is down, and the cursor would not change
  // over a line.
  view->viewport()->setMouseTracking(true);
  view->viewport()->installEventFilter(this);
}

GridLineSizer::Line GridLineSizer::LineAt(const QTableView* view, QPoint position) const {
  const int directions = view->property(kDirectionsProperty).toInt();
  if (directions & Columns) {
    // Looking kGrip pixels ahead finds the column after a line that the pointer is about to reach.
    // With unscrolled columns 40 wide, x = 38 gives column 1; column 0 is tried first, its edge is
    // at 40, and the distance of 2 grabs it. At x = 44 the distance is 4 and nothing is grabbed.
    const int column = view->columnAt(position.x() + kGrip);
    for (int c : {column - 1, column}) {
      if (c < 0) continue;
      const int edge = view->columnViewportPosition(c) + view->columnWidth(c);
      if (std::abs(position.x() - edge) <= kGrip) return {Columns, c};
    }
  }
  if (directions & Rows) {
    const int row = view->rowAt(position.y() + kGrip);
    for (int r : {row - 1, row}) {
      if (r < 0) continue;
      const int edge = view->rowViewportPosition(r) + view->rowHeight(r);
      if (std::abs(position.y() - edge) <= kGrip) return {Rows, r};
    }
  }
  return {};
}

bool GridLineSizer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  // The filter sits on the viewport, whose parent is the view itself.
  auto* view = qobject_cast<QTableView*>(watched->parent());
  return view && MouseEvent(view, static_cast<QMouseEvent*>(event));
}

bool GridLineSizer::MouseEvent(QTableView* view, QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  const auto along = [](Direction direction, QPoint point) {
    return direction == Columns ? point.x() : point.y();
  };
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      if (event->button() != Qt::LeftButton) return false;
      dragged_ = LineAt(view, position);
      if (dragged_.section < 0) return false;
      dragStart_ = along(dragged_.direction, position);
      dragStartSize_ = dragged_.direction == Columns ? table_->columnWidth(dragged_.section)
                                                     : table_->rowHeight(dragged_.section);
      // Swallowing the press keeps the view from selecting or editing the cell beside the line.
      return true;
    }
    case QEvent::MouseMove: {
      if (dragged_.section < 0) {
        const Line hovered = LineAt(view, position);
        if (hovered.section < 0) {
          view->viewport()->unsetCursor();
        } else {
          view->viewport()->setCursor(hovered.direction == Columns ? Qt::SplitHCursor
                                                                   : Qt::SplitVCursor);
        }
        return false;
      }
      // Measured from the press, not from the previous move, so nothing lost to the minimum adds
      // up. Pressed at 40 on a column 40 wide, a move to 55 gives 55, and a move to 2 gives 2,
      // raised to 4.
      const int size =
          std::max(kMinSection, dragStartSize_ + along(dragged_.direction, position) - dragStart_);
      if (dragged_.direction == Columns) {
        table_->setColumnWidth(dragged_.section, size);
      } else {
        table_->setRowHeight(dragged_.section, size);
      }
      return true;
    }
    // A release that ends no drag goes on to the view, which saw its press.
    default: {
      const bool wasDragging = dragged_.section >= 0;
      dragged_ = {};
      return wasDragging;
    }
  }
}
