// The map as the window paints it at step 10 with an answer chosen, for four and five
// variables: every cell's fill (grey for the struck zero rows), a value in every cell,
// the labels, and each conjunction's loop in the colour of its frames on the card, solid
// or dashed as there, closed where its block ends and open where it wraps around an edge;
// for five variables the loops without A on both maps.
#include <QListView>
#include <QtTest>
#include <array>

#include "app/grid/answer_highlight.h"
#include "app/map/map_view.h"
#include "card_grid_fixture.h"

using namespace mincard;
using mincard::testing::CardGrid;

namespace {

// B'D' v BD with row 3 as well, which A'B'C or A'CD covers: a loop at the four corners
// and a chosen conjunction, dashed.
constexpr std::string_view kFourVariables = "1011010110100101";
// A five-variable function with choices.
constexpr std::string_view kFiveVariables = "11010011101001100111010010110101";

std::vector<std::string_view> Values(std::string_view column) {
  std::vector<std::string_view> values;
  for (std::size_t r = 0; r < column.size(); ++r) values.push_back(column.substr(r, 1));
  return values;
}

// The window at step 10 with the first answer chosen in the list.
std::unique_ptr<CardGrid> ChosenAnswer(std::uint8_t varCount, std::string_view column) {
  const std::vector<std::string_view> values = Values(column);
  auto card = std::make_unique<CardGrid>(varCount, values, 9);
  card->RunStep(10);
  ClickAnswer(*Child<QListView>(card->Window(), "answerList"), 0);
  return card;
}

// The map as the window paints it, in the view's coordinates.
QImage Painted(MapView& view) {
  return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The points of the image in the rectangle that have the colour.
int CountColour(const QImage& image, QRect rect, const QColor& colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixel(x, y) == colour.rgb();
  }
  return count;
}

// Checks each piece of the loop: on each side, within half a cell inward of the
// block's edge, a strip across the middle of that side holds the loop's colour where
// the piece closes and none of it where it goes on across the edge; a solid loop's band
// is unbroken along its side, a dashed one's broken.
void CheckLoop(const QImage& image, const MapView& view, const MapLoop& loop,
               std::array<int, 2>& piecesPerMap, int& openSides) {
  const MapPlacement& placement = view.Placement();
  const int reach = placement.Cell / 2 - 1;
  for (const LoopPiece& piece : LoopPieces(placement.Shape, loop.Value.Mask, loop.Value.Row)) {
    ++piecesPerMap[static_cast<std::size_t>(piece.Map)];
    const QRect block = PieceRect(placement, piece).translated(view.Origin());
    const int midX = block.center().x() - 3;
    const int midY = block.center().y() - 3;
    const std::array<std::pair<QRect, bool>, 4> sides = {{
        {QRect(midX, block.top(), 6, reach), piece.OpenTop},
        {QRect(midX, block.bottom() - reach + 1, 6, reach), piece.OpenBottom},
        {QRect(block.left(), midY, reach, 6), piece.OpenLeft},
        {QRect(block.right() - reach + 1, midY, reach, 6), piece.OpenRight},
    }};
    for (const auto& [strip, open] : sides) {
      const int found = CountColour(image, strip, loop.Colour);
      if (open) {
        ++openSides;
        QCOMPARE(found, 0);
      } else {
        QVERIFY2(
            found > 0,
            qPrintable(QStringLiteral("mask %1 row %2").arg(loop.Value.Mask).arg(loop.Value.Row)));
      }
    }
    if (piece.OpenTop) continue;
    // The top band's first line, along the middle half of the block's width.
    int y = block.top();
    while (image.pixel(block.center().x(), y) != loop.Colour.rgb() &&
           image.pixel(block.center().x() + 3, y) != loop.Colour.rgb()) {
      ++y;
    }
    const QRect along(block.left() + block.width() / 4, y, block.width() / 2, 1);
    const int coloured = CountColour(image, along, loop.Colour);
    if (loop.Solid) {
      QCOMPARE(coloured, along.width());
    } else {
      QVERIFY(coloured > 0 && coloured < along.width());
    }
  }
}

}  // namespace

class MapPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void mapAtTheChosenAnswer_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<QString>("column");
    QTest::newRow("4 variables") << 4 << QString::fromLatin1(kFourVariables);
    QTest::newRow("5 variables") << 5 << QString::fromLatin1(kFiveVariables);
  }
  void mapAtTheChosenAnswer() {
    QFETCH(int, varCount);
    QFETCH(QString, column);
    const std::unique_ptr<CardGrid> card =
        ChosenAnswer(static_cast<std::uint8_t>(varCount), column.toStdString());
    auto& view = *Child<MapView>(card->Window(), "mapView");
    QVERIFY(view.isVisible());
    const QImage image = Painted(view);
    const MapPlacement& placement = view.Placement();
    QCOMPARE(placement.Shape.VarCount, varCount);
    QVERIFY(view.width() >= placement.Size.width() && view.height() >= placement.Size.height());

    // Every cell: grey where the card struck the zero row, the plain fill elsewhere, and
    // its value written in the middle.
    const QColor base = view.palette().color(QPalette::Active, QPalette::Base);
    const QColor text = view.palette().color(QPalette::Active, QPalette::Text);
    const Card& state = card->GetCard();
    for (int row = 0; row < 1 << varCount; ++row) {
      const QRect cell =
          CellRect(placement, CellOfRow(placement.Shape, row)).translated(view.Origin());
      const bool zero = column[row] == QLatin1Char('0');
      QCOMPARE(zero, state.CardState[row][0] == csZero);
      QCOMPARE(QColor(image.pixel(cell.left() + 1, cell.top() + 1)),
               zero ? QColor(0xD8, 0xD8, 0xD8) : base);
      const QRect middle(cell.center().x() - cell.width() / 6,
                         cell.center().y() - cell.height() / 6, cell.width() / 3,
                         cell.height() / 3);
      QVERIFY2(zero || CountColour(image, middle, text) > 0, qPrintable(QString::number(row)));
    }
    // The corner's label is written.
    QVERIFY(CountColour(image, CornerRect(placement, 0).translated(view.Origin()), text) > 0);

    // The loops are the answer's conjunctions in the colours and kinds of their frames.
    const std::span<const FramedConjunction> shown = SessionOf(card->Window()).Framed();
    const std::vector<MapLoop>& loops = view.Content().Loops;
    QVERIFY(!shown.empty());
    QCOMPARE(loops.size(), shown.size());
    int dashed = 0;
    int openSides = 0;
    int onBothMaps = 0;
    for (std::size_t k = 0; k < loops.size(); ++k) {
      QCOMPARE(loops[k].Value, shown[k].Value);
      QCOMPARE(loops[k].Colour, ConjunctionColour(static_cast<int>(k)));
      QCOMPARE(loops[k].Solid, shown[k].InEveryAnswer);
      dashed += !loops[k].Solid;
      std::array<int, 2> piecesPerMap{};
      CheckLoop(image, view, loops[k], piecesPerMap, openSides);
      if (QTest::currentTestFailed()) return;
      onBothMaps += piecesPerMap[0] > 0 && piecesPerMap[1] > 0;
    }
    // The functions were chosen for a chosen conjunction, and the four-variable one for
    // a loop round the four corners.
    QVERIFY(dashed > 0);
    if (varCount == 4) {
      QVERIFY(openSides >= 8);
    } else {
      QVERIFY(onBothMaps > 0);
    }
  }
};

QTEST_MAIN(MapPictureTest)
#include "map_picture_test.moc"
