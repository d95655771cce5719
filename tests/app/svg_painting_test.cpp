// What a painter draws on the SVG surface of the grid's pictures: each primitive one element
// with its geometry, its colours and their opacity, its pen and the painter's transform;
// a text at its baseline in the font's family, pixel size and weight.
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamWriter>
#include <functional>

#include "app/grid/svg_painting.h"

using mincard::SvgPainting;

namespace {

using Paint = std::function<void(QPainter&)>;

// The elements that the painting writes, one a line, without the namespace.
QString Written(const Paint& paint) {
  QString document;
  QXmlStreamWriter writer(&document);
  // The surface writes into an element that is already open. The namespace is given without a
  // prefix, so the writer makes up its own, n1, which the clean-up below relies on.
  writer.writeStartElement(QStringLiteral("http://www.w3.org/2000/svg"), QStringLiteral("g"));
  SvgPainting surface(writer, QSize(100, 50), 96);
  QPainter painter(&surface);
  paint(painter);
  // The painting must be over before the group is closed and the document read, so that all the
  // surface writes lands inside the group.
  painter.end();
  writer.writeEndElement();
  // Strips the wrapping group with its namespace declaration, then the prefix from each remaining
  // tag.
  document.remove(QRegularExpression(QStringLiteral("<n1:g[^>]*>|</n1:g>|n1:")));
  return document.replace(QStringLiteral("/><"), QStringLiteral("/>\n<"));
}

// A cosmetic pen keeps its width whatever the transform, which the rows expect as
// non-scaling-stroke. Cap and join stay at QPen's defaults, square and bevel.
QPen Cosmetic(const QColor& colour) {
  QPen pen(colour, 1);
  pen.setCosmetic(true);
  return pen;
}

}  // namespace

class SvgPaintingTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs elements() once for each row here. The lambdas are wrapped in Paint because a
  // row's value must have exactly its column's type.
  void elements_data() {
    QTest::addColumn<Paint>("paint");
    QTest::addColumn<QString>("written");
    QTest::newRow("filled rectangle")
        << Paint([](QPainter& p) { p.fillRect(QRect(2, 3, 10, 4), QColor(0x12, 0x34, 0x56)); })
        << R"svg(<rect x="2" y="3" width="10" height="4" fill="#123456" stroke="none"/>)svg";
    QTest::newRow("half transparent, moved")
        << Paint([](QPainter& p) {
             p.translate(5, 6);
             // An alpha of 51 out of 255 gives the opacity 0.2. The translation goes into the
             // matrix, so x and y stay 0.
             p.fillRect(QRect(0, 0, 1, 1), QColor(255, 0, 0, 51));
           })
        << R"svg(<rect transform="matrix(1,0,0,1,5,6)" x="0" y="0" width="1" height="1" )svg"
           R"svg(fill="#ff0000" fill-opacity="0.2" stroke="none"/>)svg";
    QTest::newRow("cosmetic line")
        << Paint([](QPainter& p) {
             p.setPen(Cosmetic(Qt::blue));
             p.drawLine(QLineF(0.5, 0.5, 9.5, 4.5));
           })
        << R"svg(<line x1="0.5" y1="0.5" x2="9.5" y2="4.5" fill="none" stroke="#0000ff" )svg"
           R"svg(stroke-width="1" vector-effect="non-scaling-stroke" stroke-linecap="square" )svg"
           R"svg(stroke-linejoin="bevel"/>)svg";
    QTest::newRow("ellipse outline")
        << Paint([](QPainter& p) {
             p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             // SVG wants centre and radii: 10 + 20/2 = 20 and 10 + 8/2 = 14, with radii 10 and 4.
             // This pen is not cosmetic, so no vector-effect is expected.
             p.drawEllipse(QRectF(10, 10, 20, 8));
           })
        << R"svg(<ellipse cx="20" cy="14" rx="10" ry="4" fill="none" stroke="#000000" )svg"
           R"svg(stroke-width="2" stroke-linecap="butt" stroke-linejoin="miter"/>)svg";
    QTest::newRow("dotted frame")
        << Paint([](QPainter& p) {
             // Qt counts dashes in pen widths; at width 1 the dotted pattern comes out as 1,2.
             QPen pen(Qt::black, 1, Qt::DotLine);
             pen.setCosmetic(true);
             p.setPen(pen);
             p.drawRect(QRect(1, 1, 5, 5));
           })
        << R"svg(<rect x="1" y="1" width="5" height="5" fill="none" stroke="#000000" )svg"
           R"svg(stroke-width="1" vector-effect="non-scaling-stroke" stroke-linecap="square" )svg"
           R"svg(stroke-linejoin="bevel" stroke-dasharray="1,2"/>)svg";
    QTest::newRow("polyline")
        << Paint([](QPainter& p) {
             p.setPen(Cosmetic(Qt::black));
             const QPointF points[] = {{0, 0}, {4, 2}, {8, 0}};
             p.drawPolyline(points, 3);
           })
        << R"svg(<polyline points="0,0 4,2 8,0" fill="none" stroke="#000000" stroke-width="1" )svg"
           R"svg(vector-effect="non-scaling-stroke" stroke-linecap="square" stroke-linejoin="bevel"/>)svg";
    QTest::newRow("path") << Paint([](QPainter& p) {
      QPainterPath path;
      path.moveTo(0, 0);
      path.lineTo(4, 0);
      path.cubicTo(5, 1, 6, 2, 7, 3);
      // Without this the painter's default black pen would add a stroke. The evenodd in the result
      // is QPainterPath's default fill rule.
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::green);
      p.drawPath(path);
    }) << R"svg(<path d="M0 0 L4 0 C5 1 6 2 7 3" fill-rule="evenodd" fill="#00ff00" stroke="none"/>)svg";
  }
  void elements() {
    QFETCH(Paint, paint);
    QFETCH(QString, written);
    // The comparison is of whole strings, so the order of attributes and the number format count
    // too.
    QCOMPARE(Written(paint), written);
  }

  // The text at its baseline, in the pen's colour; a point size is taken at the surface's
  // resolution.
  void text() {
    QFont font(QStringLiteral("DejaVu Sans"));
    // At the surface's 96 dots per inch, 12 points are 12 * 96 / 72 = 16 pixels, the font-size
    // expected below.
    font.setPointSize(12);
    font.setBold(true);
    const QString written = Written([&font](QPainter& p) {
      p.setFont(font);
      p.setPen(QColor(0x20, 0x40, 0x60));
      p.drawText(QPointF(3, 15), QStringLiteral("AB"));
    });
    // Only the start and the end are compared, which leaves the value of font-family open.
    QVERIFY2(written.startsWith(R"svg(<text x="3" y="15" xml:space="preserve" font-family=")svg"),
             qPrintable(written));
    QVERIFY2(written.endsWith(R"svg(" font-size="16" font-weight="700" fill="#204060" )svg"
                              R"svg(stroke="none">AB</text>)svg"),
             qPrintable(written));
  }
};

// Fonts need a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(SvgPaintingTest)
#include "svg_painting_test.moc"
