// The maps of six and seven variables as the view paints them. Six variables: four maps
// for AB = 00, 01 above and 10, 11 below, with a chosen answer's loops read back from the
// picture cell by cell, and a link across the gap wherever a loop goes on from one map
// into its neighbour; the screenshot is written into the build folder and read back from
// there. Seven: no map, and the view says why.
#include <QtTest>
#include <set>
#include <tuple>

#include "app/map/map_view.h"
#include "app/map/shown_map.h"
#include "engine/masks.h"
#include "entry/function_column.h"
#include "session/session.h"

using namespace mincard;

namespace {

// BCD (on AB = 01 and 11, one map above the other), AC'DE' (on AB = 10 and 11, side by
// side), A'B'EF (on AB = 00 alone) and ABC'D'E'F (on AB = 11 alone).
BooleanFunction SixVariables() {
  std::string column(64, '0');
  for (int row = 0; row < 64; ++row) {
    const auto bit = [row](int k) { return row >> (5 - k) & 1; };  // A is k = 0
    const bool one = (bit(1) && bit(2) && bit(3)) || (bit(0) && !bit(2) && bit(3) && !bit(4)) ||
                     (!bit(0) && !bit(1) && bit(4) && bit(5)) ||
                     (bit(0) && bit(1) && !bit(2) && !bit(3) && !bit(4) && bit(5));
    column[static_cast<std::size_t>(row)] = one ? '1' : '0';
  }
  return *ReadFunctionColumn(column).Function;
}

int CountColour(const QImage& image, QRect rect, const QColor& colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixel(x, y) == colour.rgb();
  }
  return count;
}

using Cell = std::tuple<int, int, int>;  // map, row, column

// The cells of a loop as the picture shows them: on each map, every row and every column
// of cells that its colour touches; a block of whole rows and columns is so read back,
// at both edges where it wraps around.
std::set<Cell> CellsReadBack(const QImage& image, const MapView& view, const QColor& colour) {
  const MapPlacement& placement = view.Placement();
  const MapShape& shape = placement.Shape;
  std::set<Cell> cells;
  for (int map = 0; map < shape.Maps; ++map) {
    std::set<int> rows, columns;
    for (int row = 0; row < shape.Rows; ++row) {
      for (int column = 0; column < shape.Columns; ++column) {
        const QRect rect = CellRect(placement, {map, row, column}).translated(view.Origin());
        if (CountColour(image, rect, colour) > 0) {
          rows.insert(row);
          columns.insert(column);
        }
      }
    }
    for (int row : rows) {
      for (int column : columns) cells.insert({map, row, column});
    }
  }
  return cells;
}

// The cells of the rows where the conjunction is 1.
std::set<Cell> CellsOf(const MapShape& shape, const Conjunction& conjunction) {
  std::set<Cell> cells;
  for (int row = 0; row < 1 << shape.VarCount; ++row) {
    if (!SameConjunction(conjunction.Mask, static_cast<std::uint8_t>(row), conjunction.Row)) {
      continue;
    }
    const MapCell cell = CellOfRow(shape, row);
    cells.insert({cell.Map, cell.Row, cell.Column});
  }
  return cells;
}

// The gap between two neighbouring maps, the labels of the second map included.
QRect GapBetween(const MapPlacement& placement, const LoopLink& link) {
  const QRect from = MapRect(placement, link.From);
  const QRect to = MapRect(placement, link.To);
  return link.SideBySide
             ? QRect(from.right() + 1, from.top(), to.left() - from.right() - 1, from.height())
             : QRect(from.left(), from.bottom() + 1, from.width(), to.top() - from.bottom() - 1);
}

}  // namespace

class BigMapTest : public QObject {
  Q_OBJECT

 private slots:
  void sixVariablesChosenAnswerReadsBackCellByCell() {
    Session session;
    session.SetFunction(SixVariables());
    while (session.Next().StepRan) {
    }
    QVERIFY(session.Finished());
    QVERIFY(session.ChooseAnswer(0).Chosen);
    MapView view;
    view.resize(PlaceMap(MapShapeOf(6), view.font(), kShownMapCell).Size);
    view.SetContent(ShownMap(session, Qt::black));
    // The screenshot is kept in the build folder, and what is checked is the file as
    // written: a PNG that lost a loop's colour fails as a painting that lost it does.
    const QString shot = QStringLiteral(MINCARD_SCREENSHOTS "/six-variable-map.png");
    QVERIFY(QDir().mkpath(QFileInfo(shot).absolutePath()));
    QFile::remove(shot);
    QVERIFY(view.grab().toImage().save(shot));
    const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), view.size());
    const MapPlacement& placement = view.Placement();
    QCOMPARE(placement.Shape.Maps, 4);
    QVERIFY(view.width() >= placement.Size.width() && view.height() >= placement.Size.height());

    int spanning = 0;
    int single = 0;
    for (const MapLoop& loop : view.Content().Loops) {
      const std::string letters = MaskLetters(loop.Value.Mask, 32);
      QCOMPARE(CellsReadBack(image, view, loop.Colour), CellsOf(placement.Shape, loop.Value));
      const std::vector<LoopLink> links =
          LoopLinks(placement.Shape, loop.Value.Mask, loop.Value.Row);
      for (const LoopLink& link : links) {
        QVERIFY2(CountColour(image, GapBetween(placement, link).translated(view.Origin()),
                             loop.Colour) > 0,
                 letters.c_str());
      }
      (links.empty() ? single : spanning) += 1;
    }
    // The answer has loops on one map and loops that span two, one above the other and
    // side by side.
    QVERIFY(single > 0);
    QVERIFY(spanning >= 2);
    // No link where no loop goes on: the gaps hold no loop colour but the links'.
    int linkPixels = 0;
    for (const MapLoop& loop : view.Content().Loops) {
      for (const LoopLink& link : LoopLinks(placement.Shape, loop.Value.Mask, loop.Value.Row)) {
        linkPixels +=
            CountColour(image, GapBetween(placement, link).translated(view.Origin()), loop.Colour);
      }
    }
    QVERIFY(linkPixels > 0);
    const LoopLink unlinked{0, 1, true, {}};  // AB = 00 and 01: no loop holds both
    for (const MapLoop& loop : view.Content().Loops) {
      QCOMPARE(CountColour(image, GapBetween(placement, unlinked).translated(view.Origin()),
                           loop.Colour),
               0);
    }
  }

  void sevenVariablesSayWhyThereIsNoMap() {
    MapView view;
    view.resize(400, 300);
    MapContent content;
    content.VarCount = 7;
    view.SetContent(content);
    QVERIFY(view.RowAt(QPoint(100, 100)) < 0);
    QVERIFY(!MapView::WhyNoMap(7).isEmpty());
    QVERIFY(MapView::WhyNoMap(6).isEmpty());
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor text = view.palette().color(QPalette::Active, QPalette::Text);
    QVERIFY(CountColour(image, image.rect(), text) > 50);  // the reason is written
    QVERIFY(view.PictureToSave().Texts.size() == 1);
  }
};

QTEST_MAIN(BigMapTest)
#include "big_map_test.moc"
