#include "display/figure_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdlib>

namespace mincard {

namespace {

// The integer nearest to num / den (den > 0); an exact half goes to the smaller one.
int RoundHalfDown(int num, int den) {
  // ceil((2 num - den) / (2 den)); C++ division truncates, which is ceil for n < 0.
  const int n = 2 * num - den;
  const int d = 2 * den;
  return n / d + (n % d > 0 ? 1 : 0);
}

bool IsVectorDevice(QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine && (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf);
}

}  // namespace

QPolygon LinePixels(QPoint from, QPoint to) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  const bool steep = std::abs(dy) > std::abs(dx);
  const int steps = steep ? std::abs(dy) : std::abs(dx);
  QPolygon pixels;
  pixels.reserve(steps);
  for (int k = 0; k < steps; ++k) {
    if (steep) {
      const int y = from.y() + (dy > 0 ? k : -k);
      pixels.append(QPoint(from.x() + RoundHalfDown(k * dx, steps), y));
    } else {
      const int x = from.x() + (dx > 0 ? k : -k);
      pixels.append(QPoint(x, from.y() + RoundHalfDown(k * dy, steps)));
    }
  }
  return pixels;
}

QColor ToQColor(BgrColour color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

BgrColour FromQColor(const QColor& color) {
  return static_cast<BgrColour>(color.red()) | static_cast<BgrColour>(color.green()) << 8 |
         static_cast<BgrColour>(color.blue()) << 16;
}

void SetMarkPen(QPainter& painter, const QColor& color) {
  QPen pen(color, 1, Qt::SolidLine);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void DrawLine(QPainter& painter, QPoint from, QPoint to) {
  // QPainter::drawLine would draw the end point and round halfway points its own way.
  // Each run of pixels in one row (one column for a steep line) is filled as one
  // rectangle: on the screen the same pixels as points. A slanting line in an SVG
  // picture or a PDF document is one line through the middles of its first and last
  // pixels instead, which stays straight when the picture is enlarged.
  const QPolygon pixels = LinePixels(from, to);
  if (pixels.isEmpty()) return;
  const QPoint step = to - from;
  if (step.x() != 0 && step.y() != 0 && IsVectorDevice(painter)) {
    const QPointF middle(0.5, 0.5);
    painter.drawLine(QLineF(QPointF(pixels.first()) + middle, QPointF(pixels.last()) + middle));
    return;
  }
  const QBrush brush = painter.pen().brush();
  qsizetype start = 0;
  for (qsizetype i = 1; i <= pixels.size(); ++i) {
    if (i < pixels.size()) {
      const QPoint step = pixels[i] - pixels[i - 1];
      const bool sameRun =
          (step.y() == 0 && std::abs(step.x()) == 1) || (step.x() == 0 && std::abs(step.y()) == 1);
      if (sameRun) continue;
    }
    const QPoint first = pixels[start];
    const QPoint last = pixels[i - 1];
    painter.fillRect(QRect(QPoint(std::min(first.x(), last.x()), std::min(first.y(), last.y())),
                           QPoint(std::max(first.x(), last.x()), std::max(first.y(), last.y()))),
                     brush);
    start = i;
  }
}

void DrawEllipseOutline(QPainter& painter, EdgeRect rect) {
  // A QRect's outline covers its right() + 1, so the exclusive edge is one less.
  const int width = rect.Right - rect.Left - 1;
  const int height = rect.Bottom - rect.Top - 1;
  if (width < 0 || height < 0) return;
  painter.drawEllipse(QRect(rect.Left, rect.Top, width, height));
}

void DrawFigures(QPainter& painter, EdgeRect rect, std::uint8_t figures, const QColor& color,
                 FigureInsets insets) {
  SetMarkPen(painter, color);
  const auto [left, top, right, bottom] = rect;
  const int middle = (top + bottom) / 2;
  if (HasFigure(figures, fgLine)) DrawLine(painter, {left, middle}, {right, middle});
  if (HasFigure(figures, fgDoubleLine)) {
    DrawLine(painter, {left, middle - 1}, {right, middle - 1});
    DrawLine(painter, {left, middle + 1}, {right, middle + 1});
  }
  const int x0 = left + insets.DiagonalX;
  const int x1 = right - insets.DiagonalX;
  const int y0 = top + insets.DiagonalY;
  const int y1 = bottom - insets.DiagonalY;
  if (HasFigure(figures, fgSlash)) DrawLine(painter, {x0, y1}, {x1, y0});
  if (HasFigure(figures, fgBackslash)) DrawLine(painter, {x0, y0}, {x1, y1});
  if (HasFigure(figures, fgCircle)) {
    const int d = insets.Ellipse;
    DrawEllipseOutline(painter, {left + d, top + d, right - d, bottom - d});
  }
}

}  // namespace mincard
