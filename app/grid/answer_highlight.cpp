#include "app/grid/answer_highlight.h"

#include <QPainter>
#include <array>

namespace mincard {

namespace {

constexpr std::array<QRgb, 16> kConjunctionColours = {
    0x2CA02C,  // green
    0xFF7F0E,  // orange
    0x9467BD,  // violet
    0x17BECF,  // cyan
    0x8C564B,  // brown
    0xE377C2,  // pink
    0xBCBD22,  // olive
    0x1F77B4,  // steel blue
    0x006400,  // dark green
    0xB35900,  // dark orange
    0x000075,  // navy
    0x800000,  // maroon
    0x469990,  // teal
    0x8B008B,  // dark magenta
    0x7F7F7F,  // grey
    0xD62728,  // brick red
};

}  // namespace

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
  const int w = std::min({kCoverFrameWidth, width / 2, height / 2});
  const bool dashed = !mark.InEveryAnswer;
  DrawBand(painter, rect.Left, rect.Top, width, w, mark.Colour, dashed);
  DrawBand(painter, rect.Left, rect.Bottom - w, width, w, mark.Colour, dashed);
  DrawBand(painter, rect.Left, rect.Top + w, w, height - 2 * w, mark.Colour, dashed);
  DrawBand(painter, rect.Right - w, rect.Top + w, w, height - 2 * w, mark.Colour, dashed);
}

void DrawColumnBand(QPainter& painter, EdgeRect rect, const QList<QColor>& colours) {
  const int width = rect.Right - rect.Left;
  const int height = std::min(kColumnBandHeight, rect.Bottom - rect.Top);
  const auto count = static_cast<int>(colours.size());
  for (int i = 0; i < count; ++i) {
    const int left = rect.Left + width * i / count;
    const int right = rect.Left + width * (i + 1) / count;
    painter.fillRect(left, rect.Bottom - height, right - left, height, colours[i]);
  }
}

}  // namespace mincard
