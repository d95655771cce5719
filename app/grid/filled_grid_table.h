// A table view that spares the card's drawing work: its solid grid lines are filled as
// one-pixel rectangles (the pixels that QTableView strokes one by one, which took a third
// of the time of drawing the card), the style draws no panel under the cells that the
// delegates fill anyway, and a change of the window's activation or of the focus
// repaints only the cells whose look it can change.
#pragma once

#include <QTableView>

namespace mincard {

class FilledGridTable : public QTableView {
  Q_OBJECT

 public:
  explicit FilledGridTable(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void FillGridLines(const QRegion& region);
};

}  // namespace mincard
