// Don't-care rows on the card as the real grid paints it: a row's label from step 1,
// and its cells set aside from step 7, in the look of their category, which the settings
// window changes as any other.
#include <QtTest>
#include <array>

#include "card_grid_fixture.h"

using namespace mincard;
using mincard::testing::CardGrid;
using mincard::testing::kMarkColour;
using mincard::testing::PixelsOf;

class DontCareDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void dontCareRowsTakeTheirOwnLook();
};

void DontCareDrawingTest::dontCareRowsTakeTheirOwnLook() {
  constexpr std::string_view kColumn = "1-0-11-0-01--0010-1-0-01-1010-11";
  std::array<std::string_view, 32> values;
  for (std::size_t r = 0; r < values.size(); ++r) values[r] = kColumn.substr(r, 1);
  CardGrid card(5, values, 1);
  const Card& state = card.GetCard();
  const auto marked = [&card, &state](BgrColour colour, bool cellsToo) {
    const QImage image = card.Grab();
    int cells = 0;
    for (int row = 1; row <= state.CombCount; ++row) {
      for (int column = 0; column < state.CombCount; ++column) {
        const bool dontCare = state.CardState[row - 1][column] == csDontCare;
        const bool coloured =
            !PixelsOf(image, card.CellRect(row, column), ToQColor(colour)).isEmpty();
        if (dontCare != coloured) {
          qWarning("row %d, column %d: %s", row, column, dontCare ? "unmarked" : "marked");
          return false;
        }
        cells += dontCare && column > 0;
      }
    }
    return cellsToo == (cells > 0);
  };
  QCOMPARE(card.Legends()[csDontCare], (LegendEntry{clMidGray, FigureBit(fgDoubleLine)}));
  // A colour that nothing else on the card has, so that its pixels tell the marks.
  LegendTable legends = card.Legends();
  legends[csDontCare] = {kMarkColour, FigureBit(fgDoubleLine)};
  QVERIFY(card.LoadLegends(legends));
  QVERIFY(marked(kMarkColour, false));
  card.RunStep(2);
  card.RunStep(3);
  QVERIFY(marked(kMarkColour, false));
  for (std::uint32_t step = 4; step <= 9; ++step) card.RunStep(step);
  QVERIFY(marked(kMarkColour, true));
}

QTEST_MAIN(DontCareDrawingTest)
#include "dont_care_drawing_test.moc"
