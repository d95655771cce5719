// The small controls of the display settings window: a colour swatch and the preview of
// a category's figures.
#pragma once

#include <QWidget>

#include "display/figure_painter.h"
#include "display/legends.h"

namespace mincard {

// A rectangle with a thin black outline, filled with a colour.
class ColourSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColourSwatch(QWidget* parent = nullptr);

  BgrColour Color() const { return color_; }
  // Kept as given, highest byte included; only the RGB bytes are drawn.
  void SetColor(BgrColour color);

 signals:
  // Any mouse button was released over the swatch.
  void released();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  BgrColour color_ = clBlack;
};

// Shows a category's figures in its colour on white, with the preview's own insets
// unless it is given others.
class PreviewBox : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewBox(QWidget* parent = nullptr);

  void SetLegend(LegendEntry legend);
  void SetInsets(FigureInsets insets);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LegendEntry legend_;
  FigureInsets insets_;
};

}  // namespace mincard
