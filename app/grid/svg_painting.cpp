/*
 * Lets a QPainter draw into an XML writer as SVG elements. The painter gets its engine and its
 * measures from SvgPainting, reports changes of pen, brush, font, transform and opacity through
 * updateState, and then calls the drawing methods. A figure is written as an opened element with
 * its transform, then its geometry, then its fill and stroke from the remembered state. Nothing is
 * buffered, so elements land wherever the writer stands, and the writer must outlive the surface.
 */
#include "app/grid/svg_painting.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QXmlStreamWriter>

namespace mincard {

namespace {

// Eight significant digits without trailing zeros, and a decimal point whatever the user's locale:
// 12.50 gives 12.5 and a third gives 0.33333333.
QString Number(qreal value) {
  return QString::number(value, 'g', 8);
}

// What SVG can draw of a painter's state: solid colours, any transform but a perspective.
QPaintEngine::PaintEngineFeatures Features() {
  // A flag left set tells QPainter that the engine handles the feature itself. Transforms and
  // constant opacity stay set, so coordinates arrive untransformed, and the engine has to write
  // the matrix and work the opacity into the colours.
  QPaintEngine::PaintEngineFeatures features(QPaintEngine::AllFeatures);
  for (const auto missing : {QPaintEngine::PatternBrush, QPaintEngine::PerspectiveTransform,
                             QPaintEngine::ConicalGradientFill, QPaintEngine::PorterDuff}) {
    features.setFlag(missing, false);
  }
  return features;
}

// Points (0, 0) and (10, 5) give "0,0 10,5".
QString PointsOf(const QPointF* points, int count) {
  QStringList list;
  list.reserve(count);
  for (int i = 0; i < count; ++i) list << Number(points[i].x()) + u',' + Number(points[i].y());
  return list.join(u' ');
}

// A move, a line or a cubic curve for each of the path's elements; a curve's element
// holds its first control point, the two after it the second and the end.
QString PathData(const QPainterPath& path) {
  QStringList parts;
  parts.reserve(path.elementCount());
  // A move to (0, 0), a line to (10, 0) and a curve over (12, 0) and (14, 2) to (14, 4) are five
  // elements and give "M0 0 L10 0 C12 0 14 2 14 4".
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    const QString point = Number(element.x) + u' ' + Number(element.y);
    switch (element.type) {
      case QPainterPath::MoveToElement:
        parts << u'M' + point;
        break;
      case QPainterPath::LineToElement:
        parts << u'L' + point;
        break;
      case QPainterPath::CurveToElement:
        parts << u'C' + point;
        break;
      case QPainterPath::CurveToDataElement:
        // No letter of its own: the pair continues the three that the preceding C takes.
        parts << point;
        break;
    }
  }
  return parts.join(u' ');
}

}  // namespace

// Writes each drawing call as it comes, using the state last reported. Figures go through Start
// and Paint, which must be paired, as one opens the element and the other closes it; texts and
// images write their elements themselves.
class SvgPaintEngine : public QPaintEngine {
 public:
  explicit SvgPaintEngine(QXmlStreamWriter& writer) : QPaintEngine(Features()), writer_(writer) {}

  // There is nothing to open or close, as the document belongs to the caller; one engine can thus
  // serve several painters in turn.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::SVG; }

  void updateState(const QPaintEngineState& state) override {
    // Only the parts flagged as changed are read; the others keep their last value.
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) pen_ = state.pen();
    if (flags & DirtyBrush) brush_ = state.brush();
    if (flags & DirtyFont) font_ = state.font();
    if (flags & DirtyTransform) transform_ = state.transform();
    if (flags & DirtyOpacity) opacity_ = state.opacity();
  }

  // The base class converts integer rectangles and passes them here, so this override serves both
  // kinds; the same holds for lines, ellipses and polygons.
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      Start(QStringLiteral("rect"));
      writer_.writeAttribute(QStringLiteral("x"), Number(rects[i].x()));
      writer_.writeAttribute(QStringLiteral("y"), Number(rects[i].y()));
      writer_.writeAttribute(QStringLiteral("width"), Number(rects[i].width()));
      writer_.writeAttribute(QStringLiteral("height"), Number(rects[i].height()));
      Paint(true);
    }
  }

  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      Start(QStringLiteral("line"));
      writer_.writeAttribute(QStringLiteral("x1"), Number(lines[i].x1()));
      writer_.writeAttribute(QStringLiteral("y1"), Number(lines[i].y1()));
      writer_.writeAttribute(QStringLiteral("x2"), Number(lines[i].x2()));
      writer_.writeAttribute(QStringLiteral("y2"), Number(lines[i].y2()));
      // A line has no inside, so only the pen counts.
      Paint(false);
    }
  }

  void drawEllipse(const QRectF& rect) override {
    Start(QStringLiteral("ellipse"));
    // SVG wants the centre and radii: a rectangle at (10, 20) of 30 by 40 gives centre (25, 40)
    // and radii 15 and 20.
    writer_.writeAttribute(QStringLiteral("cx"), Number(rect.center().x()));
    writer_.writeAttribute(QStringLiteral("cy"), Number(rect.center().y()));
    writer_.writeAttribute(QStringLiteral("rx"), Number(rect.width() / 2));
    writer_.writeAttribute(QStringLiteral("ry"), Number(rect.height() / 2));
    Paint(true);
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    // A polyline is neither closed nor filled, and so needs no fill rule. The convex mode gets
    // evenodd below, which makes no difference to an outline that does not cross itself.
    const bool open = mode == PolylineMode;
    Start(open ? QStringLiteral("polyline") : QStringLiteral("polygon"));
    writer_.writeAttribute(QStringLiteral("points"), PointsOf(points, count));
    if (!open) {
      writer_.writeAttribute(QStringLiteral("fill-rule"), mode == WindingMode
                                                              ? QStringLiteral("nonzero")
                                                              : QStringLiteral("evenodd"));
    }
    Paint(!open);
  }

  void drawPath(const QPainterPath& path) override {
    Start(QStringLiteral("path"));
    writer_.writeAttribute(QStringLiteral("d"), PathData(path));
    // Written each time because SVG assumes nonzero while a QPainterPath starts out with the
    // odd-even rule.
    writer_.writeAttribute(QStringLiteral("fill-rule"), path.fillRule() == Qt::WindingFill
                                                            ? QStringLiteral("nonzero")
                                                            : QStringLiteral("evenodd"));
    Paint(true);
  }

  void drawTextItem(const QPointF& point, const QTextItem& item) override {
    const QFont font = item.font();
    writer_.writeStartElement(kSvgNamespace, QStringLiteral("text"));
    WriteTransform();
    // The point is the start of the baseline for QPainter and SVG alike, so it needs no shift.
    writer_.writeAttribute(QStringLiteral("x"), Number(point.x()));
    writer_.writeAttribute(QStringLiteral("y"), Number(point.y()));
    // Keeps runs of spaces, which SVG would otherwise collapse.
    writer_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    writer_.writeAttribute(QStringLiteral("font-family"), font.family());
    // A font set in points reports pixel size -1 and is converted: 9 points at 96 dpi are 12
    // pixels.
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi_ / 72;
    writer_.writeAttribute(QStringLiteral("font-size"), Number(pixels));
    writer_.writeAttribute(QStringLiteral("font-weight"), QString::number(font.weight()));
    if (font.italic())
      writer_.writeAttribute(QStringLiteral("font-style"), QStringLiteral("italic"));
    // Text takes the pen's colour, as a painter writes it.
    WriteColour(QStringLiteral("fill"), pen_.color());
    writer_.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
    // The writer escapes characters such as < and &.
    writer_.writeCharacters(item.text());
    writer_.writeEndElement();
  }

  void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
    drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
  }

  void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags) override {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Only the source part is stored, rounded to whole pixels; PNG keeps its pixels and
    // transparency unchanged.
    image.copy(source.toRect()).save(&buffer, "PNG");
    writer_.writeStartElement(kSvgNamespace, QStringLiteral("image"));
    WriteTransform();
    writer_.writeAttribute(QStringLiteral("x"), Number(rect.x()));
    writer_.writeAttribute(QStringLiteral("y"), Number(rect.y()));
    writer_.writeAttribute(QStringLiteral("width"), Number(rect.width()));
    writer_.writeAttribute(QStringLiteral("height"), Number(rect.height()));
    // The picture is embedded as a data URI, so that the document needs no second file.
    writer_.writeAttribute(
        kXlinkNamespace, QStringLiteral("href"),
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    writer_.writeEndElement();
  }

  void SetDpi(int dpi) { dpi_ = dpi; }

 private:
  // Leaves the start tag open for the caller's geometry attributes, which have to be written
  // before any content.
  void Start(const QString& name) {
    writer_.writeStartElement(kSvgNamespace, name);
    WriteTransform();
  }

  void WriteTransform() {
    if (transform_.isIdentity()) return;
    const QTransform& t = transform_;
    // SVG lists the matrix by columns, which is this order of Qt's members: a shift by (10, 20)
    // gives matrix(1,0,0,1,10,20).
    writer_.writeAttribute(QStringLiteral("transform"),
                           QStringLiteral("matrix(%1,%2,%3,%4,%5,%6)")
                               .arg(Number(t.m11()), Number(t.m12()), Number(t.m21()),
                                    Number(t.m22()), Number(t.dx()), Number(t.dy())));
  }

  void WriteColour(const QString& attribute, const QColor& colour) {
    // The name is #rrggbb without alpha, so transparency needs its own attribute: alpha 0.5 under
    // a painter opacity of 0.5 gives 0.25.
    writer_.writeAttribute(attribute, colour.name());
    const qreal alpha = colour.alphaF() * opacity_;
    if (alpha < 1) writer_.writeAttribute(attribute + QStringLiteral("-opacity"), Number(alpha));
  }

  // The element's fill (for a figure that has an inside) and stroke, then its end.
  void Paint(bool filled) {
    if (filled && brush_.style() != Qt::NoBrush) {
      WriteColour(QStringLiteral("fill"), brush_.color());
    } else {
      // Must be said outright, since SVG fills a figure with black by default.
      writer_.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    }
    if (pen_.style() == Qt::NoPen) {
      writer_.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
    } else {
      WriteColour(QStringLiteral("stroke"), pen_.color());
      // A cosmetic pen (width 0 is one too) is as wide on any scale.
      const bool cosmetic = pen_.isCosmetic() || pen_.widthF() == 0;
      // Width 0 is Qt's thinnest pen, one pixel wide, whereas SVG would draw no stroke at all.
      writer_.writeAttribute(QStringLiteral("stroke-width"),
                             Number(pen_.widthF() == 0 ? 1 : pen_.widthF()));
      if (cosmetic) {
        writer_.writeAttribute(QStringLiteral("vector-effect"),
                               QStringLiteral("non-scaling-stroke"));
      }
      // Cap and join are written even for a default pen, because Qt starts from square and bevel
      // and SVG from butt and miter.
      writer_.writeAttribute(QStringLiteral("stroke-linecap"),
                             pen_.capStyle() == Qt::FlatCap    ? QStringLiteral("butt")
                             : pen_.capStyle() == Qt::RoundCap ? QStringLiteral("round")
                                                               : QStringLiteral("square"));
      writer_.writeAttribute(QStringLiteral("stroke-linejoin"),
                             pen_.joinStyle() == Qt::MiterJoin   ? QStringLiteral("miter")
                             : pen_.joinStyle() == Qt::RoundJoin ? QStringLiteral("round")
                                                                 : QStringLiteral("bevel"));
      if (pen_.style() != Qt::SolidLine) {
        QStringList dashes;
        // Qt gives dashes in pen widths and SVG in user units: a pattern of 4, 2 with width 1.5
        // becomes 6,3.
        const qreal unit = pen_.widthF() == 0 ? 1 : pen_.widthF();
        for (const qreal dash : pen_.dashPattern()) dashes << Number(dash * unit);
        writer_.writeAttribute(QStringLiteral("stroke-dasharray"), dashes.join(u','));
      }
    }
    writer_.writeEndElement();
  }

  QXmlStreamWriter& writer_;
  QPen pen_;
  QBrush brush_;
  QFont font_;
  QTransform transform_;
  qreal opacity_ = 1;
  int dpi_ = 96;
};

SvgPainting::SvgPainting(QXmlStreamWriter& writer, QSize size, int dpi)
    : engine_(std::make_unique<SvgPaintEngine>(writer)), size_(size), dpi_(dpi) {
  // The engine turns point sizes into pixels with the same dpi that metric reports to the painter,
  // so that text is written at the size it was laid out for.
  engine_->SetDpi(dpi);
}

// Defined here because the engine's class is complete only in this file, and the unique_ptr needs
// that to delete it.
SvgPainting::~SvgPainting() = default;

QPaintEngine* SvgPainting::paintEngine() const {
  // The surface keeps ownership, and each painter gets the same engine.
  return engine_.get();
}

int SvgPainting::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return size_.width();
    case PdmHeight:
      return size_.height();
    case PdmWidthMM:
      // 960 pixels at 96 dpi are 254 mm; the dpi must not be zero.
      return qRound(size_.width() * 25.4 / dpi_);
    case PdmHeightMM:
      return qRound(size_.height() * 25.4 / dpi_);
    case PdmNumColors:
      return 0xFFFFFFFF;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return dpi_;
    case PdmDevicePixelRatio:
      // One unit of the document is one pixel of the layout, whatever the screen's ratio.
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
  }
  return 0;
}

}  // namespace mincard
