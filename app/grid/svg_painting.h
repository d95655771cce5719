// A paint device that writes what is painted on it as SVG elements, straight into an
// XML writer: the rectangles, lines, ellipses, polygons, paths, texts and images that a
// painter draws, each with its colours, pen and font, in the writer's open element. Its
// painter draws the grid once per group of cells, each group an element of one document.
// Clipping is not written, as the cells draw within their own rectangles.
#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

class QXmlStreamWriter;

namespace mincard {

class SvgPaintEngine;

// The namespaces of an SVG document and of its links.
inline const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
inline const QString kXlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");

class SvgPainting : public QPaintDevice {
 public:
  // A surface of the size in pixels, at the resolution in dots per inch, written to the
  // writer while a painter is active on it.
  SvgPainting(QXmlStreamWriter& writer, QSize size, int dpi);
  ~SvgPainting() override;

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  std::unique_ptr<SvgPaintEngine> engine_;
  QSize size_;
  int dpi_;
};

}  // namespace mincard
