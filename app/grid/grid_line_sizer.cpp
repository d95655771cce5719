/*
 * Turns a drag of a grid line, in whichever watched view it starts, into a new section size in one
 * table. The event filter hands mouse events to MouseEvent: a press finds the line under the mouse
 * and remembers it, moves resize its section, and a release forgets it. Between drags, moves only
 * set the cursor. A view takes part once Watch has been called for it.
 */
#include "app/grid/grid_line_sizer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

namespace mincard {

namespace {

constexpr int kGrip = 3;        // pixels on either side of a grid line that grab it
constexpr int kMinSection = 4;  // a dragged column or row keeps at least this size
const char* const kDirectionsProperty = "gridLineDirections";

}  // namespace

GridLineSizer::GridLineSizer(QTableView* table) : QObject(table), table_(table) {}

void GridLineSizer::Watch(QTableView* view, int directions) {
  // Kept on the view itself, so that one sizer can serve views with different directions.
  view->setProperty(kDirectionsProperty, directions);
  // Without tracking, moves come only while a button is down and the cursor could not change on
  // hovering.
  view->viewport()->setMouseTracking(true);
  view->viewport()->installEventFilter(this);
}

QHeaderView* GridLineSizer::Sections(const QTableView* view, Direction direction) {
  return direction == Columns ? view->horizontalHeader() : view->verticalHeader();
}

GridLineSizer::Line GridLineSizer::LineAt(const QTableView* view, QPoint position) const {
  const int directions = view->property(kDirectionsProperty).toInt();
  for (Direction direction : {Columns, Rows}) {
    if (!(directions & direction)) continue;
    const QHeaderView* sections = Sections(view, direction);
    const int at = direction == Columns ? position.x() : position.y();
    // Looking ahead by the grip finds the section after a line from either side of it. With two
    // columns of 50, x = 47 looks at 50 and x = 53 at 56, both in column 1, so column 0 with its
    // edge at 50 is taken.
    const int section = sections->logicalIndexAt(at + kGrip);
    for (int s : {section - 1, section}) {
      if (s < 0) continue;
      const int edge = sections->sectionViewportPosition(s) + sections->sectionSize(s);
      if (std::abs(at - edge) <= kGrip) return {direction, s};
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
      if (dragged_.Section < 0) return false;
      dragStart_ = along(dragged_.Along, position);
      dragStartSize_ = Sections(table_, dragged_.Along)->sectionSize(dragged_.Section);
      // Taking the event keeps the view from also selecting a cell.
      return true;
    }
    case QEvent::MouseMove: {
      if (dragged_.Section < 0) {
        const Line hovered = LineAt(view, position);
        if (hovered.Section < 0) {
          view->viewport()->unsetCursor();
        } else {
          view->viewport()->setCursor(hovered.Along == Columns ? Qt::SplitHCursor
                                                               : Qt::SplitVCursor);
        }
        return false;
      }
      // Measured from the start of the drag, so that clamping loses nothing: size 50 grabbed at
      // 120 gives 4 at 60 and 50 again at 120.
      const int size =
          std::max(kMinSection, dragStartSize_ + along(dragged_.Along, position) - dragStart_);
      Sections(table_, dragged_.Along)->resizeSection(dragged_.Section, size);
      return true;
    }
    default: {
      const bool wasDragging = dragged_.Section >= 0;
      dragged_ = {};
      return wasDragging;
    }
  }
}

}  // namespace mincard
