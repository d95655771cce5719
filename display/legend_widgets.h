// The small controls of the display settings window: a colour swatch and the preview of
// a category's figures.
#pragma once

#include <QWidget>

#include "display/legends.h"

namespace mincard {

// A rectangle with a thin black outline, filled with a colour.
class ColourSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColourSwatch(QWidget* parent = nullptr);

  TColor Color() const { return color_; }
  // Kept as given, highest byte included; only the RGB bytes are drawn.
  void SetColor(TColor color);

 signals:
  // Any mouse button was released over the swatch.
  void released();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TColor color_ = clBlack;
};

// Shows a category's figures in its colour on white, with the preview's own insets.
class PreviewBox : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewBox(QWidget* parent = nullptr);

  void SetLegend(TLegendEntry legend);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TLegendEntry legend_;
};

}  // namespace mincard
