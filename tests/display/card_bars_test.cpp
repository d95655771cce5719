// The bars over the letters of the card's cells as the main window's grid paints them:
// over a conjunction's and a clause's letters, from the cell's bars whatever its text,
// white on a selected cell outside the focus, and in their place in a taller row.
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include "app/grid/card_cell_delegate.h"
#include "card_grid_fixture.h"

using namespace mincard;
using namespace mincard::testing;

namespace {

int LetterWidth(const QAbstractItemView& grid) {
  return QFontMetrics(grid.font()).horizontalAdvance(QLatin1Char('A'));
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

class CardBarsTest : public QObject {
  Q_OBJECT

 private slots:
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
};

void CardBarsTest::bars_data() {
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

void CardBarsTest::bars() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(int, figureByte);
  QFETCH(QList<int>, letters);
  CardGrid card(3, kThreeVariableValues, 9);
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
void CardBarsTest::clauseBars_data() {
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

void CardBarsTest::clauseBars() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(QString, text);
  QFETCH(QList<int>, letters);
  CardGrid card(3, kThreeVariableValues, 9);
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
void CardBarsTest::barsComeFromTheCellsBarsNotItsText_data() {
  QTest::addColumn<CellBars>("bars");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<int>>("letters");
  QTest::newRow("conjunction, no text") << CellBars{3, 0b101, false} << "" << QList<int>{1, 3};
  QTest::newRow("clause, no text") << CellBars{3, 0b110, true} << "" << QList<int>{2, 3};
  QTest::newRow("conjunction under a clause's text")
      << CellBars{2, 0b10, false} << "A\u2228B" << QList<int>{2};
  QTest::newRow("no letters under letters") << CellBars{} << "ABC" << QList<int>{};
}

void CardBarsTest::barsComeFromTheCellsBarsNotItsText() {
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

void CardBarsTest::selectedCellsOutsideTheFocusGetWhiteBars_data() {
  QTest::addColumn<bool>("gridHasFocus");
  QTest::newRow("grid holds the focus") << true;
  QTest::newRow("focus elsewhere") << false;
}

void CardBarsTest::selectedCellsOutsideTheFocusGetWhiteBars() {
  QFETCH(bool, gridHasFocus);
  CardGrid card(3, kThreeVariableValues, 9);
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

void CardBarsTest::tallRowKeepsLettersAmongTheirMarks_data() {
  QTest::addColumn<int>("extra");
  QTest::newRow("dragged 1 pixel taller") << 1;
  QTest::newRow("dragged 2 pixels taller") << 2;
  QTest::newRow("dragged 40 pixels taller") << 40;
}

void CardBarsTest::tallRowKeepsLettersAmongTheirMarks() {
  QFETCH(int, extra);
  CardGrid card(3, kThreeVariableValues, 9);
  LegendTable legends = card.Legends();
  for (const int state : LegendTable::kStates) {
    legends[state] = {kMarkColour, FigureBit(fgLine)};
  }
  QVERIFY(card.LoadLegends(legends));
  FixedCellsTable& grid = card.Grid();
  const int natural = grid.rowHeight(2);
  grid.setRowHeight(2, natural + extra);
  grid.setRowHeight(kStruckZeroRow, natural + extra);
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
  const EdgeRect zero = card.CellRect(kStruckZeroRow, 7);
  QCOMPARE(Sorted(PixelsOf(image, zero, ToQColor(kMarkColour))), Sorted(MiddleLine(zero)));
  const int middle = (zero.Top + zero.Bottom) / 2;
  const EdgeRect letters{zero.Left, zero.Top + drop + 2, zero.Right, zero.Top + drop + natural};
  QVERIFY(
      !PixelsOf(image, {letters.Left, letters.Top, letters.Right, middle}, Qt::black).isEmpty());
  QVERIFY(!PixelsOf(image, {letters.Left, middle + 1, letters.Right, letters.Bottom}, Qt::black)
               .isEmpty());
}

QTEST_MAIN(CardBarsTest)
#include "card_bars_test.moc"
