// The map of the function beside the card: a view that draws the picture made from its
// content whenever the content, its size or its font changes, never while painting.
// It names the row under the mouse in a tooltip and tells which row the mouse points at
// or clicks.
#pragma once

#include <QWidget>

#include "app/map/map_content.h"
#include "app/map/map_picture.h"
#include "app/map/map_placement.h"

namespace mincard {

// The cells grow with the view up to this side.
inline constexpr int kMaxMapCell = 96;

class MapView : public QWidget {
  Q_OBJECT

 public:
  explicit MapView(QWidget* parent = nullptr);

  void SetContent(const MapContent& content);
  const MapContent& Content() const { return content_; }
  // Why a function of that many variables has no map drawn; empty when it has one.
  static QString WhyNoMap(int varCount);

  // Where the map stands in the view: its placement, drawn from the origin.
  const MapPlacement& Placement() const { return placement_; }
  QPoint Origin() const { return origin_; }

  // The map with cells of kPictureMapCell, for the saved pictures and the printout.
  MapPicture PictureToSave() const;

  // "Строка 13: ABCDE = 01101, F = 1" ("F не определена" where it has no value), for
  // the row under the mouse, in the window's language ("Row 13: ABCDE = 01101, F = 1").
  QString RowDescription(int row) const;
  // The row of the cell under the point of the view, or -1.
  int RowAt(QPoint point) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The mouse points at a row's cell; -1 when it leaves the cells.
  void RowPointed(int row);
  void RowClicked(int row);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Rebuild();
  void Point(int row);

  MapContent content_;
  MapPlacement placement_;
  MapPicture picture_;
  QPoint origin_;
  int pointed_ = -1;
};

}  // namespace mincard
