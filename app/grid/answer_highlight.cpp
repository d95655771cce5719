/*
 * Paints an answer's marks as plain filled rectangles, leaving the painter's pen and brush alone.
 * A cell's frame is four DrawBand calls, while a header's band is one fill per colour. Right and
 * bottom edges are exclusive, so sizes are plain differences.
 */
#include "app/grid/answer_highlight.h"

#include <QPainter>
#include <algorithm>

#include "display/conjunction_colours.h"

namespace mincard {

void DrawBand(QPainter& painter, int left, int top, int width, int height, const QColor& colour,
              bool dashed) {
  if (width <= 0 || height <= 0) return;
  if (!dashed) {
    painter.fillRect(left, top, width, height, colour);
    return;
  }
  const bool across = width >= height;
  const int length = across ? width : height;
  for (int start = 0; start < length; start += kDashLength + kDashGap) {
    // The last dash is cut at the band's end: a length of 9 gives dashes of 4 and 3.
    const int dash = std::min(kDashLength, length - start);
    if (across) {
      painter.fillRect(left + start, top, dash, height, colour);
    } else {
      painter.fillRect(left, top + start, width, dash, colour);
    }
  }
}

QColor ConjunctionColour(int index) {
  const auto count = static_cast<int>(kConjunctionColours.size());
  return QColor::fromRgb(kConjunctionColours[static_cast<std::size_t>(index % count)]);
}

void DrawCoverFrame(QPainter& painter, EdgeRect rect, const CoverMark& mark) {
  const int width = rect.Right - rect.Left;
  const int height = rect.Bottom - rect.Top;
  // Halving keeps opposite sides from overlapping: a cell 3 pixels high gets a frame 1 wide.
  const int w = std::min({kCoverFrameWidth, width / 2, height / 2});
  const bool dashed = !mark.InEveryAnswer;
  DrawBand(painter, rect.Left, rect.Top, width, w, mark.Colour, dashed);
  DrawBand(painter, rect.Left, rect.Bottom - w, width, w, mark.Colour, dashed);
  // The sides run between the top and bottom bands, so no corner pixel is painted twice.
  DrawBand(painter, rect.Left, rect.Top + w, w, height - 2 * w, mark.Colour, dashed);
  DrawBand(painter, rect.Right - w, rect.Top + w, w, height - 2 * w, mark.Colour, dashed);
}

void DrawColumnBand(QPainter& painter, EdgeRect rect, const QList<QColor>& colours) {
  const int width = rect.Right - rect.Left;
  const int height = std::min(kColumnBandHeight, rect.Bottom - rect.Top);
  const auto count = static_cast<int>(colours.size());
  for (int i = 0; i < count; ++i) {
    // Multiplying before dividing leaves no gaps: a width of 10 for three colours gives the edges
    // 0, 3, 6 and 10. With no colours the loop never reaches the division.
    const int left = rect.Left + width * i / count;
    const int right = rect.Left + width * (i + 1) / count;
    painter.fillRect(left, rect.Bottom - height, right - left, height, colours[i]);
  }
}

}  // namespace mincard
