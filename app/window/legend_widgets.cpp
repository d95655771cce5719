/*
 * Two small widgets that paint only from the values they hold: a setter stores its value and calls
 * update(), and Qt later runs the paint handler.
 */
#include "app/window/legend_widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "display/figure_painter.h"

namespace mincard {

namespace {

constexpr FigureInsets kPreviewInsets{6, 3, 0};

}  // namespace

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) {}

void ColourSwatch::SetColor(BgrColour color) {
  color_ = color;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(color_));
  // The outline is drawn one pixel short each way, 19 by 9 for a 20 by 10 swatch, or its right and
  // bottom edges would fall outside.
  SetMarkPen(painter, Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Qt sends the release to the widget that was pressed, so dragging off before letting go emits
// nothing.
void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) emit released();
}

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent), insets_(kPreviewInsets) {}

void PreviewBox::SetLegend(LegendEntry legend) {
  legend_ = legend;
  update();
}

void PreviewBox::SetInsets(FigureInsets insets) {
  insets_ = insets;
  update();
}

void PreviewBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(clWhite));
  DrawFigures(painter, {0, 0, width(), height()}, legend_.Figures, ToQColor(legend_.Color),
              insets_);
}

}  // namespace mincard
