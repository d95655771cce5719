// A table view whose solid grid lines are filled as one-pixel rectangles: the pixels
// that QTableView strokes one by one, which took a third of the time of drawing the card.
#pragma once

#include <QTableView>

namespace mincard {

class FilledGridTable : public QTableView {
  Q_OBJECT

 public:
  explicit FilledGridTable(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FillGridLines(const QRegion& region);
};

}  // namespace mincard
