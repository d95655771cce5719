// Lets the user size the columns and rows of a table by dragging the grid lines of the
// views that show its fixed cells.
#pragma once

#include <QObject>
#include <QPoint>

class QHeaderView;
class QTableView;
class QMouseEvent;

namespace mincard {

class GridLineSizer : public QObject {
  Q_OBJECT

 public:
  enum Direction { Columns = 1, Rows = 2 };

  // The table whose sections are sized; the watched views show parts of it.
  explicit GridLineSizer(QTableView* table);

  // Directions: which grid lines of the view can be dragged (Columns, Rows or both).
  void Watch(QTableView* view, int directions);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Line {
    Direction Along = Columns;
    int Section = -1;  // the column or row that ends at the line; -1 for none
  };

  // The sizes of the view's columns or rows (its header, shown or not).
  static QHeaderView* Sections(const QTableView* view, Direction direction);
  Line LineAt(const QTableView* view, QPoint position) const;
  bool MouseEvent(QTableView* view, QMouseEvent* event);

  QTableView* table_;
  Line dragged_;
  int dragStart_ = 0;      // mouse coordinate where the drag began
  int dragStartSize_ = 0;  // section size where the drag began
};

}  // namespace mincard
