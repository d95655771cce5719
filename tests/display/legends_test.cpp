// The legend table, its file form and the line pixels, without any window.
#include <QPainter>
#include <QtTest>

#include "display/figure_painter.h"
#include "display/legends.h"
#include "engine/card.h"

using namespace mincard;

Q_DECLARE_METATYPE(QPolygon)

class LegendsTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultsEncodeToTheFileBytes();
  void eightRecordsLeaveTheDontCareRowsAtTheirDefault();
  void onlyTheNineCategoriesAreCategories();
  void decodeReadsColourLittleEndianThenFigures();
  void encodeAndDecodeKeepEveryByte();
  void colourKeepsRedInTheLowestByte();
  void linePixels_data();
  void linePixels();
  // Runs the rows of linePixels_data, so a line added there is checked both as a list of pixels
  // and as a painted image.
  void drawLineLightsThosePixelsAlone_data() { linePixels_data(); }
  void drawLineLightsThosePixelsAlone();
};

void LegendsTest::defaultsEncodeToTheFileBytes() {
  LegendTable legends;
  SetDefaultLegends(legends);
  // Nine records of five bytes: the colour, lowest byte first, then the figures. The last record,
  // 96 96 96 00 02, is the mid grey with bit 1 set, the double line.
  const LegendBytes expected = {
      0xFF, 0x00, 0x00, 0x00, 0x01, 0xFF, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0xFF, 0x00, 0x01,
      0x00, 0x00, 0xFF, 0x00, 0x10, 0x00, 0x00, 0xFF, 0x00, 0x14, 0x00, 0x00, 0xFF, 0x00, 0x18,
      0x00, 0x00, 0xFF, 0x00, 0x0C, 0xFF, 0x00, 0xFF, 0x00, 0x10, 0x96, 0x96, 0x96, 0x00, 0x02,
  };
  QVERIFY(EncodeLegends(legends) == expected);
  QCOMPARE(legends[csMulti].Color, clFuchsia);
  QCOMPARE(legends[csDontCare], (LegendEntry{clMidGray, FigureBit(fgDoubleLine)}));
}

// The eight records of a file saved before the don't-care rows had a category: those
// eight as they stand, the don't-care rows at their default.
void LegendsTest::eightRecordsLeaveTheDontCareRowsAtTheirDefault() {
  LegendBytes nine{};
  // The values differ from byte to byte and stay below 256 (3 * 44 + 1 = 133), so a record read
  // from the wrong place shows.
  for (std::size_t k = 0; k < nine.size(); ++k) nine[k] = static_cast<std::uint8_t>(3 * k + 1);
  const LegendTable eight = DecodeLegends(std::span(nine).first(kEightCategoryFileSize));
  LegendTable expected = DecodeLegends(nine);
  LegendTable defaults;
  SetDefaultLegends(defaults);
  expected[csDontCare] = defaults[csDontCare];
  QVERIFY(eight == expected);
  // Guards the check above: were the ninth record equal to the default, a decoder that wrongly
  // read it would pass too. Its bytes 40 to 44 are 0x79, 0x7C, 0x7F, 0x82 and 0x85.
  QVERIFY(expected[csDontCare] != DecodeLegends(nine)[csDontCare]);
  QCOMPARE(DecodeLegends(nine)[csDontCare], (LegendEntry{0x827F7C79, 0x85}));
}

void LegendsTest::onlyTheNineCategoriesAreCategories() {
  for (int state = 0; state <= 12; ++state) {
    const bool category = (state >= csZero && state <= csMulti) || state == csDontCare;
    QCOMPARE(LegendTable::IsCategory(state), category);
  }
  // The don't-care rows take the ninth place in the table and so the file bytes from 8 * 5 = 40
  // on.
  QCOMPARE(LegendTable::Position(csDontCare), 8);
  LegendTable legends;
  // A state of the card that is no category must throw and not reach another category's entry.
  QVERIFY_THROWS_EXCEPTION(std::out_of_range, legends[csZeroPending]);
}

void LegendsTest::decodeReadsColourLittleEndianThenFigures() {
  LegendBytes bytes{};
  const std::uint8_t record[] = {0x11, 0x22, 0x33, 0x44, 0xE5};
  // The record goes to the place of csLong, with zeros before and after it. The two neighbours
  // compared below would catch an offset wrong by one record.
  std::copy(std::begin(record), std::end(record), bytes.begin() + 5 * (csLong - 1));
  const LegendTable legends = DecodeLegends(bytes);
  QCOMPARE(legends[csLong].Color, BgrColour{0x44332211});
  // The figures byte is kept whole, with the bits above the five figures.
  QCOMPARE(legends[csLong].Figures, std::uint8_t{0xE5});
  QCOMPARE(legends[csZeroDup], LegendEntry{});
  QCOMPARE(legends[csSingle], LegendEntry{});
}

void LegendsTest::encodeAndDecodeKeepEveryByte() {
  LegendBytes bytes{};
  // From k = 37 on the difference wraps below zero and the cast keeps its low byte: 255 - 259
  // gives 252. As 7 is odd, no value comes twice, so swapped bytes show.
  for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<std::uint8_t>(255 - 7 * k);
  QVERIFY(EncodeLegends(DecodeLegends(bytes)) == bytes);
}

void LegendsTest::colourKeepsRedInTheLowestByte() {
  QCOMPARE(ToQColor(clRed), QColor(255, 0, 0));
  QCOMPARE(ToQColor(clBlue), QColor(0, 0, 255));
  QCOMPARE(ToQColor(0x01332211), QColor(0x11, 0x22, 0x33));  // the highest byte is not drawn
  QCOMPARE(FromQColor(QColor(0x11, 0x22, 0x33)), BgrColour{0x332211});
}

void LegendsTest::linePixels_data() {
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<QPoint>("to");
  QTest::addColumn<QPolygon>("pixels");
  QTest::newRow("horizontal, end left out")
      << QPoint(0, 5) << QPoint(4, 5) << QPolygon({{0, 5}, {1, 5}, {2, 5}, {3, 5}});
  QTest::newRow("right to left") << QPoint(3, 1) << QPoint(0, 1)
                                 << QPolygon({{3, 1}, {2, 1}, {1, 1}});
  QTest::newRow("a point draws nothing") << QPoint(2, 2) << QPoint(2, 2) << QPolygon();
  QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << QPolygon({{0, 0}, {1, 1}, {2, 2}});
  // Halfway between two rows the upper pixel is lit.
  QTest::newRow("shallow, halves go up")
      << QPoint(0, 0) << QPoint(4, 2) << QPolygon({{0, 0}, {1, 0}, {2, 1}, {3, 1}});
  // Inside the line these are the pixels of the row before; only the end left out differs, as it
  // is the second point in either direction.
  QTest::newRow("shallow, drawn backwards")
      << QPoint(4, 2) << QPoint(0, 0) << QPolygon({{4, 2}, {3, 1}, {2, 1}, {1, 0}});
  // Halfway between two columns the left pixel is lit.
  QTest::newRow("steep, halves go left")
      << QPoint(0, 0) << QPoint(2, 4) << QPolygon({{0, 0}, {0, 1}, {1, 2}, {1, 3}});
  QTest::newRow("steep rising, as a slash is drawn")
      << QPoint(2, 10) << QPoint(6, 2)
      << QPolygon({{2, 10}, {2, 9}, {3, 8}, {3, 7}, {4, 6}, {4, 5}, {5, 4}, {5, 3}});
  QTest::newRow("shallow rising, no halves")
      << QPoint(0, 3) << QPoint(3, 0) << QPolygon({{0, 3}, {1, 2}, {2, 1}});
  QTest::newRow("vertical, upward, as a raised edge is drawn")
      << QPoint(1, 4) << QPoint(1, 0) << QPolygon({{1, 4}, {1, 3}, {1, 2}, {1, 1}});
}

void LegendsTest::linePixels() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  QFETCH(QPolygon, pixels);
  // The order counts too: the pixels must run from the start towards the end.
  QCOMPARE(LinePixels(from, to), pixels);
}

// DrawLine fills runs of pixels: the same pixels, each once, in any direction.
void LegendsTest::drawLineLightsThosePixelsAlone() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  QFETCH(QPolygon, pixels);
  // Twelve pixels a side hold each row of the data, whose largest coordinate is 10; a pixel
  // outside the image would be lost from the comparison.
  QImage image(12, 12, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  SetMarkPen(painter, Qt::black);
  DrawLine(painter, from, to);
  // Painting must be finished before the image is read.
  painter.end();
  QSet<QPoint> lit;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == Qt::black) lit.insert({x, y});
    }
  }
  QCOMPARE(lit, QSet<QPoint>(pixels.begin(), pixels.end()));
}

// No application object is made: painting plain lines into a QImage needs none.
QTEST_APPLESS_MAIN(LegendsTest)
#include "legends_test.moc"
