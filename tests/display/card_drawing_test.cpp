// The card's figures as the main window's grid paints them: lines and circles in every
// kind of cell, marks on a selected and on the current cell, the header row and the plain
// truth table without any, read back pixel by pixel from the grid.
#include <QPushButton>
#include <QtTest>

#include "app/grid/cell_text_delegate.h"
#include "card_grid_fixture.h"

using namespace mincard;
using namespace mincard::testing;

namespace {

// Every category marked with every figure in the one colour.
LegendTable MarkEverywhere() {
  LegendTable legends;
  for (const int state : LegendTable::kStates) {
    legends[state] = {kMarkColour, kFigureBits};
  }
  return legends;
}

// The cell without its outermost pixels, where a fixed cell's edge is drawn.
EdgeRect Inside(EdgeRect rect) {
  return {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
}

// The lines of a figure, from the card's geometry.
QList<QPoint> FigureLinePixels(Figure figure, EdgeRect r) {
  const int m = (r.Top + r.Bottom) / 2;
  QList<std::pair<QPoint, QPoint>> lines;
  switch (figure) {
    case fgLine:
      lines = {{{r.Left, m}, {r.Right, m}}};
      break;
    case fgDoubleLine:
      lines = {{{r.Left, m - 1}, {r.Right, m - 1}}, {{r.Left, m + 1}, {r.Right, m + 1}}};
      break;
    case fgSlash:
      lines = {{{r.Left + 2, r.Bottom - 4}, {r.Right - 2, r.Top + 4}}};
      break;
    case fgBackslash:
      lines = {{{r.Left + 2, r.Top + 4}, {r.Right - 2, r.Bottom - 4}}};
      break;
    case fgCircle:
      break;
  }
  QList<QPoint> pixels;
  for (const auto& [from, to] : lines) pixels += LinePixels(from, to).toList();
  return pixels;
}

}  // namespace

class CardDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void lineFigures_data();
  void lineFigures();
  void ellipse_data();
  void ellipse();
  void marksStandOutOnASelectedCell();
  void currentCellKeepsItsMarkWhole();
  void headerRowHasNoMarks();
  void truthTableHasNoMarks_data();
  void truthTableHasNoMarks();
};

void CardDrawingTest::lineFigures_data() {
  QTest::addColumn<int>("figure");
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("figureByte");
  const std::pair<const char*, Figure> figures[] = {{"line", fgLine},
                                                    {"double line", fgDoubleLine},
                                                    {"slash", fgSlash},
                                                    {"backslash", fgBackslash}};
  for (const auto& [name, figure] : figures) {
    QTest::addRow("%s, column ABC", name) << int{figure} << 7 << int{FigureBit(figure)};
    QTest::addRow("%s, label column", name) << int{figure} << 0 << int{FigureBit(figure)};
  }
}

void CardDrawingTest::lineFigures() {
  QFETCH(int, figure);
  QFETCH(int, column);
  QFETCH(int, figureByte);
  CardGrid card(3, kThreeVariableValues, 9);
  LegendTable legends = card.Legends();
  legends[csZero] = {kMarkColour, static_cast<std::uint8_t>(figureByte)};
  QVERIFY(card.LoadLegends(legends));
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(kStruckZeroRow, column);
  // A fixed cell's edge is drawn over the marks.
  const EdgeRect seen = column == 0 ? Inside(cell) : cell;

  QList<QPoint> expected;
  for (QPoint p : FigureLinePixels(static_cast<Figure>(figure), cell)) {
    if (p.x() >= seen.Left && p.x() < seen.Right && p.y() >= seen.Top && p.y() < seen.Bottom) {
      expected.append(p);
    }
  }
  QVERIFY(!expected.isEmpty());
  QCOMPARE(Sorted(PixelsOf(image, seen, ToQColor(kMarkColour))), Sorted(expected));
}

void CardDrawingTest::ellipse_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("inset");
  QTest::newRow("column C") << 3 << 0;
  QTest::newRow("column ABC") << 7 << 0;
  QTest::newRow("label column") << 0 << 1;
}

void CardDrawingTest::ellipse() {
  QFETCH(int, column);
  QFETCH(int, inset);
  CardGrid card(3, kThreeVariableValues, 9);
  LegendTable legends = card.Legends();
  legends[csZero] = {kMarkColour, FigureBit(fgCircle)};
  QVERIFY(card.LoadLegends(legends));
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(kStruckZeroRow, column);
  const QList<QPoint> drawn = PixelsOf(image, cell, ToQColor(kMarkColour));
  QVERIFY(!drawn.isEmpty());

  // Inscribed in the cell shrunk by the inset, right and bottom exclusive.
  const int left = cell.Left + inset;
  const int top = cell.Top + inset;
  const int right = cell.Right - inset - 1;  // the last column it may touch
  const int bottom = cell.Bottom - inset - 1;
  QRect bounds;
  for (QPoint p : drawn) bounds |= QRect(p, QSize(1, 1));
  QCOMPARE(bounds, QRect(QPoint(left, top), QPoint(right, bottom)));
  // An outline, the same in all four quarters.
  for (QPoint p : drawn) {
    QVERIFY(drawn.contains(QPoint(left + right - p.x(), p.y())));
    QVERIFY(drawn.contains(QPoint(p.x(), top + bottom - p.y())));
  }
  QVERIFY(!drawn.contains(QPoint((left + right) / 2, (top + bottom) / 2)));
}

// The current cell of the focused grid keeps its strike whole, from edge to edge, with
// the focus frame's dots around it.
void CardDrawingTest::currentCellKeepsItsMarkWhole() {
  CardGrid card(3, kThreeVariableValues, 9);
  const QColor strike = ToQColor(card.Legends()[csZero].Color);
  QCOMPARE(card.Legends()[csZero].Figures, FigureBit(fgLine));
  FixedCellsTable& grid = card.Grid();
  SetCurrentCell(grid, kStruckZeroRow, 7);
  grid.setFocus();
  QVERIFY(grid.hasFocus());
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(kStruckZeroRow, 7);
  QCOMPARE(Sorted(PixelsOf(image, cell, strike)), Sorted(MiddleLine(cell)));
  const QColor text = grid.palette().color(QPalette::Text);
  QVERIFY(!PixelsOf(image, {cell.Left, cell.Top, cell.Right, cell.Top + 1}, text).isEmpty());
  QVERIFY(!PixelsOf(image, {cell.Left, cell.Top + 1, cell.Left + 1, cell.Bottom}, text).isEmpty());
}

void CardDrawingTest::marksStandOutOnASelectedCell() {
  CardGrid card(3, kThreeVariableValues, 9);
  FixedCellsTable& grid = card.Grid();
  const QColor selection = grid.palette().color(QPalette::Active, QPalette::Highlight);
  // Marks in the selection's own colour: the hardest to tell from its fill.
  LegendTable legends = card.Legends();
  legends[csZero] = {FromQColor(selection), FigureBit(fgLine)};
  QVERIFY(card.LoadLegends(legends));
  SetCurrentCell(grid, kStruckZeroRow, 7);
  Child<QPushButton>(card.Window(), "nextButton")->setFocus();
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(kStruckZeroRow, 7);
  const int middle = (cell.Top + cell.Bottom) / 2;
  for (int x = cell.Left + 1; x < cell.Right - 1; ++x) {
    QCOMPARE(image.pixelColor(x, middle), selection);
    // A pale edge on both sides of the line sets it off from the fill.
    for (int y : {middle - 1, middle + 1}) {
      QVERIFY(image.pixelColor(x, y).lightness() > selection.lightness() + 60);
    }
  }
  QCOMPARE(image.pixelColor(cell.Left + 1, cell.Bottom - 2), selection);
}

void CardDrawingTest::headerRowHasNoMarks() {
  CardGrid card(3, kThreeVariableValues, 9);
  QVERIFY(card.LoadLegends(MarkEverywhere()));
  const QImage image = card.Grab();
  for (int column = 0; column < card.GetCard().CombCount; ++column) {
    const EdgeRect header = card.CellRect(0, column);
    QVERIFY(PixelsOf(image, header, ToQColor(kMarkColour)).isEmpty());
    QVERIFY(BarRowPixels(image, header, Qt::black).isEmpty());
    // Row 000 below it is struck in every column.
    QVERIFY(!PixelsOf(image, card.CellRect(1, column), ToQColor(kMarkColour)).isEmpty());
  }
}

void CardDrawingTest::truthTableHasNoMarks_data() {
  QTest::addColumn<bool>("backFromTheCard");
  QTest::newRow("step 0 of the window") << false;
  QTest::newRow("back at the start after step 9") << true;
}

void CardDrawingTest::truthTableHasNoMarks() {
  QFETCH(bool, backFromTheCard);
  CardGrid card(3, kThreeVariableValues, backFromTheCard ? 9 : 0);
  QVERIFY(card.LoadLegends(MarkEverywhere()));
  const EdgeRect whole{0, 0, card.Grid().width(), card.Grid().height()};
  if (backFromTheCard) {
    const QImage marked = card.Grab();
    QVERIFY(!PixelsOf(marked, whole, ToQColor(kMarkColour)).isEmpty());
    QTest::mouseClick(Child<QPushButton>(card.Window(), "restartButton"), Qt::LeftButton);
  }
  QCOMPARE(card.Window().GetTableMode(), TableMode::TruthTable);
  const QImage image = card.Grab();
  QVERIFY(PixelsOf(image, whole, ToQColor(kMarkColour)).isEmpty());

  // No figures, bars or raised edges either: the cells are their text alone.
  QAbstractItemDelegate* windowDelegate = card.Grid().itemDelegate();
  CellTextDelegate plainText;
  card.Window().SetCellDelegate(&plainText);
  const QImage plainImage = card.Grab();
  card.Window().SetCellDelegate(windowDelegate);
  QCOMPARE(image, plainImage);
}

QTEST_MAIN(CardDrawingTest)
#include "card_drawing_test.moc"
