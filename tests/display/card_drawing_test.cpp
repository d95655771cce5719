// The card's cells as the main window's grid paints them: figures, bars, selection, the
// header row and the plain truth table, read back pixel by pixel from the grid.
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>
#include <array>

#include "app/grid/card_cell_delegate.h"
#include "app/grid/digit_edit_delegate.h"
#include "card_grid_fixture.h"
#include "engine/masks.h"

using namespace mincard;
using mincard::testing::CardGrid;
using mincard::testing::kMarkColour;
using mincard::testing::MiddleLine;
using mincard::testing::PixelsOf;

namespace {

// 3 variables; after step 9 row 111 (grid row 8) is a struck zero row, in category 1 in
// every column, with no bars.
constexpr std::array<std::string_view, 8> kValues = {"0", "1", "1", "0", "1", "1", "1", "0"};
constexpr int kZeroRow = 8;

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

QList<QPoint> Sorted(QList<QPoint> points) {
  std::sort(points.begin(), points.end(),
            [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
  return points;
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

int LetterWidth(const QAbstractItemView& grid) {
  return QFontMetrics(grid.font()).horizontalAdvance(QLatin1Char('A'));
}

// The pixels of pixel row Top + 3 that are in the colour, leaving out the cell's first
// and last columns, where the focus frame and a fixed cell's edge are drawn.
QList<int> BarRowPixels(const QImage& image, EdgeRect r, const QColor& color) {
  QList<int> xs;
  for (int x = r.Left + 1; x < r.Right - 1; ++x) {
    if (image.pixelColor(x, r.Top + 3) == color) xs.append(x);
  }
  return xs;
}

// The bars over the letters given (1 first), each letter's place the given stride to the
// right of the one before.
QList<int> BarPixels(EdgeRect r, int letterWidth, const QList<int>& letters, int stride) {
  QList<int> xs;
  for (int i : letters) {
    const int start = r.Left + 3 + (i - 1) * stride;
    for (int x = start + 1; x <= start + letterWidth - 3; ++x) xs.append(x);
  }
  return xs;
}

QList<int> BarPixels(EdgeRect r, int letterWidth, const QList<int>& letters) {
  return BarPixels(r, letterWidth, letters, letterWidth);
}

}  // namespace

class CardDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void lineFigures_data();
  void lineFigures();
  void ellipse_data();
  void ellipse();
  void bars_data();
  void bars();
  void clauseBars_data();
  void clauseBars();
  void barsComeFromTheCellsBarsNotItsText_data();
  void barsComeFromTheCellsBarsNotItsText();
  void selectedCellsOutsideTheFocusGetWhiteBars_data();
  void selectedCellsOutsideTheFocusGetWhiteBars();
  void tallRowKeepsLettersAmongTheirMarks_data();
  void tallRowKeepsLettersAmongTheirMarks();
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
  CardGrid card(3, kValues, 9);
  LegendTable legends = card.Legends();
  legends[csZero] = {kMarkColour, static_cast<std::uint8_t>(figureByte)};
  QVERIFY(card.LoadLegends(legends));
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(kZeroRow, column);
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
  CardGrid card(3, kValues, 9);
  LegendTable legends = card.Legends();
  legends[csZero] = {kMarkColour, FigureBit(fgCircle)};
  QVERIFY(card.LoadLegends(legends));
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(kZeroRow, column);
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

void CardDrawingTest::bars_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("figureByte");
  QTest::addColumn<QList<int>>("letters");
  // Grid row 2 is row 001 (A = 0, B = 0, C = 1); grid row 6 is row 101.
  QTest::newRow("A on row 001") << 2 << 1 << 0x0C << QList<int>{1};
  QTest::newRow("A on row 101") << 6 << 1 << 0x0C << QList<int>{};
  QTest::newRow("C on row 001") << 2 << 3 << 0x0C << QList<int>{};
  QTest::newRow("AB on row 001") << 2 << 4 << 0x0C << QList<int>{1, 2};
  QTest::newRow("AC on row 001") << 2 << 5 << 0x0C << QList<int>{1};
  QTest::newRow("ABC on row 101") << 6 << 7 << 0x0C << QList<int>{2};
  QTest::newRow("AB under every figure") << 2 << 4 << 0x1F << QList<int>{1, 2};
  QTest::newRow("label column") << 2 << 0 << 0x0C << QList<int>{};
}

void CardDrawingTest::bars() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(int, figureByte);
  QFETCH(QList<int>, letters);
  CardGrid card(3, kValues, 9);
  LegendTable legends = card.Legends();
  for (const int state : LegendTable::kStates) {
    legends[state].Figures = static_cast<std::uint8_t>(figureByte);
  }
  QVERIFY(card.LoadLegends(legends));
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(row, column);
  QCOMPARE(BarRowPixels(image, cell, Qt::black),
           BarPixels(cell, LetterWidth(card.Grid()), letters));
}

// A CNF's cell shows its clause, "A∨B∨C", with a bar over each letter whose variable is 1
// on the row, each letter as wide as an A and each "or" as wide as itself.
void CardDrawingTest::clauseBars_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<int>>("letters");
  // Grid row 2 is row 001 (A = 0, B = 0, C = 1); grid row 6 is row 101.
  QTest::newRow("A on row 101") << 6 << 1 << "A" << QList<int>{1};
  QTest::newRow("C on row 001") << 2 << 3 << "C" << QList<int>{1};
  QTest::newRow("A or B on row 001") << 2 << 4 << "A\u2228B" << QList<int>{};
  QTest::newRow("A or C on row 001") << 2 << 5 << "A\u2228C" << QList<int>{2};
  QTest::newRow("B or C on row 101") << 6 << 6 << "B\u2228C" << QList<int>{2};
  QTest::newRow("A or B or C on row 101") << 6 << 7 << "A\u2228B\u2228C" << QList<int>{1, 3};
  QTest::newRow("header A or B or C") << 0 << 7 << "A\u2228B\u2228C" << QList<int>{};
}

void CardDrawingTest::clauseBars() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(QString, text);
  QFETCH(QList<int>, letters);
  CardGrid card(3, kValues, 9);
  Child<QAction>(card.Window(), "cnfAction")->trigger();
  for (int step = 1; step <= 9; ++step) card.RunStep(static_cast<std::uint32_t>(step));
  QCOMPARE(card.Window().CurrentStep(), Step::CollectChoices);
  QCOMPARE(CellText(card.Grid(), row, column), text);
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(row, column);
  const int w = LetterWidth(card.Grid());
  const int stride = w + QFontMetrics(card.Grid().font()).horizontalAdvance(QChar(0x2228));
  QCOMPARE(BarRowPixels(image, cell, Qt::black), BarPixels(cell, w, letters, stride));
}

// The bars stand where the cell's bars say, whatever text the cell shows: a cell that
// shows no letters at all still gets them.
void CardDrawingTest::barsComeFromTheCellsBarsNotItsText_data() {
  QTest::addColumn<CellBars>("bars");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<int>>("letters");
  QTest::newRow("conjunction, no text") << CellBars{3, 0b101, false} << "" << QList<int>{1, 3};
  QTest::newRow("clause, no text") << CellBars{3, 0b110, true} << "" << QList<int>{2, 3};
  QTest::newRow("conjunction under a clause's text")
      << CellBars{2, 0b10, false} << "A\u2228B" << QList<int>{2};
  QTest::newRow("no letters under letters") << CellBars{} << "ABC" << QList<int>{};
}

void CardDrawingTest::barsComeFromTheCellsBarsNotItsText() {
  QFETCH(CellBars, bars);
  QFETCH(QString, text);
  QFETCH(QList<int>, letters);
  QStandardItemModel model(1, 1);
  auto* item = new QStandardItem;
  model.setItem(0, 0, item);
  item->setData(text, Qt::DisplayRole);
  item->setData(0, CellStateRole);  // no category: no figures
  item->setData(QVariant::fromValue(bars), CellBarsRole);
  const QFont font = QApplication::font();
  const QFontMetrics metrics(font);
  const EdgeRect cell{0, 0, 12 * metrics.horizontalAdvance(QLatin1Char('A')), CardRowHeight(font)};
  QImage image(cell.Right, cell.Bottom, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    const LegendTable legends;
    CardCellDelegate(legends).DrawCell(painter, model.index(0, 0), cell, {}, font, Qt::white);
  }
  const int w = metrics.horizontalAdvance(QLatin1Char('A'));
  const int stride = w + (bars.Clause ? metrics.horizontalAdvance(kClauseOr) : 0);
  QCOMPARE(BarRowPixels(image, cell, Qt::black), BarPixels(cell, w, letters, stride));
}

void CardDrawingTest::selectedCellsOutsideTheFocusGetWhiteBars_data() {
  QTest::addColumn<bool>("gridHasFocus");
  QTest::newRow("grid holds the focus") << true;
  QTest::newRow("focus elsewhere") << false;
}

void CardDrawingTest::selectedCellsOutsideTheFocusGetWhiteBars() {
  QFETCH(bool, gridHasFocus);
  CardGrid card(3, kValues, 9);
  FixedCellsTable& grid = card.Grid();
  // AB and AC on row 001: both selected, AC the current cell.
  SetCurrentCell(grid, 2, 5);
  SelectRange(grid, 2, 4, 2, 5);
  if (gridHasFocus) {
    grid.setFocus();
    QVERIFY(grid.hasFocus());
  } else {
    Child<QPushButton>(card.Window(), "nextButton")->setFocus();
    QVERIFY(!grid.hasFocus());
  }
  const QImage image = card.Grab();
  const int w = LetterWidth(grid);
  const QPalette& palette = grid.palette();

  const EdgeRect other = card.CellRect(2, 4);
  QCOMPARE(BarRowPixels(image, other, Qt::white), BarPixels(other, w, {1, 2}));
  QCOMPARE(image.pixelColor(other.Left + 1, other.Bottom - 2), palette.color(QPalette::Highlight));

  const EdgeRect current = card.CellRect(2, 5);
  const QColor currentBars = gridHasFocus ? Qt::black : Qt::white;
  QCOMPARE(BarRowPixels(image, current, currentBars), BarPixels(current, w, {1}));
  QCOMPARE(image.pixelColor(current.Left + 1, current.Bottom - 2),
           palette.color(gridHasFocus ? QPalette::Base : QPalette::Highlight));
}

void CardDrawingTest::tallRowKeepsLettersAmongTheirMarks_data() {
  QTest::addColumn<int>("extra");
  QTest::newRow("dragged 1 pixel taller") << 1;
  QTest::newRow("dragged 2 pixels taller") << 2;
  QTest::newRow("dragged 40 pixels taller") << 40;
}

void CardDrawingTest::tallRowKeepsLettersAmongTheirMarks() {
  QFETCH(int, extra);
  CardGrid card(3, kValues, 9);
  LegendTable legends = card.Legends();
  for (const int state : LegendTable::kStates) {
    legends[state] = {kMarkColour, FigureBit(fgLine)};
  }
  QVERIFY(card.LoadLegends(legends));
  FixedCellsTable& grid = card.Grid();
  const int natural = grid.rowHeight(2);
  grid.setRowHeight(2, natural + extra);
  grid.setRowHeight(kZeroRow, natural + extra);
  const QImage image = card.Grab();

  // AB on row 001: both letters barred, a row lower for every two pixels of height.
  const EdgeRect cell = card.CellRect(2, 4);
  const int drop = extra / 2;
  const EdgeRect lowered{cell.Left, cell.Top + drop, cell.Right, cell.Bottom};
  QCOMPARE(BarRowPixels(image, lowered, Qt::black), BarPixels(cell, LetterWidth(grid), {1, 2}));
  if (drop > 0) QVERIFY(BarRowPixels(image, cell, Qt::black).isEmpty());
  // Nothing of the letters above their bars.
  QVERIFY(PixelsOf(image, {cell.Left + 1, cell.Top, cell.Right - 1, cell.Top + drop + 3}, Qt::black)
              .isEmpty());

  // The strike line of the zero row still runs through its letters.
  const EdgeRect zero = card.CellRect(kZeroRow, 7);
  QCOMPARE(Sorted(PixelsOf(image, zero, ToQColor(kMarkColour))), Sorted(MiddleLine(zero)));
  const int middle = (zero.Top + zero.Bottom) / 2;
  const EdgeRect letters{zero.Left, zero.Top + drop + 2, zero.Right, zero.Top + drop + natural};
  QVERIFY(
      !PixelsOf(image, {letters.Left, letters.Top, letters.Right, middle}, Qt::black).isEmpty());
  QVERIFY(!PixelsOf(image, {letters.Left, middle + 1, letters.Right, letters.Bottom}, Qt::black)
               .isEmpty());
}

// The current cell of the focused grid keeps its strike whole, from edge to edge, with
// the focus frame's dots around it.
void CardDrawingTest::currentCellKeepsItsMarkWhole() {
  CardGrid card(3, kValues, 9);
  const QColor strike = ToQColor(card.Legends()[csZero].Color);
  QCOMPARE(card.Legends()[csZero].Figures, FigureBit(fgLine));
  FixedCellsTable& grid = card.Grid();
  SetCurrentCell(grid, kZeroRow, 7);
  grid.setFocus();
  QVERIFY(grid.hasFocus());
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(kZeroRow, 7);
  QCOMPARE(Sorted(PixelsOf(image, cell, strike)), Sorted(MiddleLine(cell)));
  const QColor text = grid.palette().color(QPalette::Text);
  QVERIFY(!PixelsOf(image, {cell.Left, cell.Top, cell.Right, cell.Top + 1}, text).isEmpty());
  QVERIFY(!PixelsOf(image, {cell.Left, cell.Top + 1, cell.Left + 1, cell.Bottom}, text).isEmpty());
}

void CardDrawingTest::marksStandOutOnASelectedCell() {
  CardGrid card(3, kValues, 9);
  FixedCellsTable& grid = card.Grid();
  const QColor selection = grid.palette().color(QPalette::Active, QPalette::Highlight);
  // Marks in the selection's own colour: the hardest to tell from its fill.
  LegendTable legends = card.Legends();
  legends[csZero] = {FromQColor(selection), FigureBit(fgLine)};
  QVERIFY(card.LoadLegends(legends));
  SetCurrentCell(grid, kZeroRow, 7);
  Child<QPushButton>(card.Window(), "nextButton")->setFocus();
  const QImage image = card.Grab();
  const EdgeRect cell = card.CellRect(kZeroRow, 7);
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
  CardGrid card(3, kValues, 9);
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
  CardGrid card(3, kValues, backFromTheCard ? 9 : 0);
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
