// The grid as a picture: the PNG against the grid's own drawing pixel for pixel, the
// whole grid whatever part of it is in view, and the SVG's groups of cells.
#include <QScrollBar>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>
#include <array>
#include <map>
#include <memory>

#include "app/grid/grid_picture.h"
#include "app/grid/grid_svg.h"
#include "card_grid_fixture.h"

using namespace mincard;
using mincard::testing::CardGrid;
using mincard::testing::kFiveVariableColumn;

namespace {

// Of the categories, in the order of LegendTable::kStates.
constexpr std::array<const char*, LegendTable::kCount> kCategoryNames = {
    "csZero",     "csZeroDup", "csLong",  "csSingle",  "csAgain",
    "csSingleOn", "csCovered", "csMulti", "csDontCare"};
// Five variables, eleven of them don't-care rows.
constexpr std::string_view kDontCareColumn = "1-0-11-0-01--0010-1-0-01-1010-11";

std::vector<std::string_view> Values(std::string_view column) {
  std::vector<std::string_view> values;
  for (std::size_t r = 0; r < column.size(); ++r) values.push_back(column.substr(r, 1));
  return values;
}

// The grid without selection or current cell, as the picture draws it.
void ClearSelection(CardGrid& card) {
  card.Grid().selectionModel()->clear();
  card.Grid().RepaintNow();
}

// The first pixel of the grid's drawing whose 2x2 block in the picture differs, or none.
std::optional<QPoint> FirstDifference(const QImage& grid, const QImage& doubled, QSize size) {
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QRgb shown = grid.pixel(x, y);
      for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        if (doubled.pixel(2 * x + d.x(), 2 * y + d.y()) != shown) return QPoint(x, y);
      }
    }
  }
  return std::nullopt;
}

struct SvgGroups {
  QStringList ids;                       // the root's groups, in order
  std::map<QString, int> ellipses;       // per group
  std::map<QString, int> lines;          // lines and polylines, per group
  std::map<QString, int> dots;           // rectangles of one pixel, per group
  std::map<QString, int> drawings;       // elements that draw, per group
  std::map<QString, QStringList> texts;  // the texts written, per group
  QString error;
};

SvgGroups ReadSvg(const QByteArray& svg) {
  SvgGroups groups;
  QXmlStreamReader reader(svg);
  int depth = 0;
  QString group;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      ++depth;
      const QString name = reader.name().toString();
      if (depth == 1 && name != QStringLiteral("svg"))
        groups.error = QStringLiteral("root ") + name;
      if (depth == 2 && name == QStringLiteral("g")) {
        group = reader.attributes().value(QStringLiteral("id")).toString();
        groups.ids.append(group);
      } else if (depth > 2 && name != QStringLiteral("g")) {
        ++groups.drawings[group];
        if (name == QStringLiteral("ellipse")) ++groups.ellipses[group];
        if (name == QStringLiteral("line") || name == QStringLiteral("polyline")) {
          ++groups.lines[group];
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        if (name == QStringLiteral("rect") && attributes.value(QStringLiteral("width")) == u"1" &&
            attributes.value(QStringLiteral("height")) == u"1") {
          ++groups.dots[group];
        }
      }
    } else if (reader.isEndElement()) {
      --depth;
    } else if (reader.isCharacters() && !reader.isWhitespace()) {
      groups.texts[group].append(reader.text().toString());
    }
  }
  if (reader.hasError()) groups.error = reader.errorString();
  return groups;
}

// The groups that the card's states call for, read from the card itself: header, labels
// (column 0 off the categories), cells (the other columns off the categories), the
// categories present, then the grid lines.
QStringList GroupsOfCard(const Card& card) {
  bool labels = false;
  bool cells = false;
  std::array<bool, csDontCare + 1> categories{};
  for (int row = 0; row < card.CombCount; ++row) {
    for (int column = 0; column < card.CombCount; ++column) {
      const int state = card.CardState[row][column];
      if (LegendTable::IsCategory(state)) {
        categories[static_cast<std::size_t>(state)] = true;
      } else {
        (column == 0 ? labels : cells) = true;
      }
    }
  }
  QStringList ids{QStringLiteral("header")};
  if (labels) ids << QStringLiteral("labels");
  if (cells) ids << QStringLiteral("cells");
  for (const int state : LegendTable::kStates) {
    if (categories[static_cast<std::size_t>(state)]) {
      ids << kCategoryNames[static_cast<std::size_t>(LegendTable::Position(state))];
    }
  }
  return ids << QStringLiteral("grid");
}

// The columns of a data-driven test on a card: its variable count, its function column
// and the last step run.
void AddCardColumns() {
  QTest::addColumn<int>("varCount");
  QTest::addColumn<QString>("column");
  QTest::addColumn<int>("lastStep");
}

// The card of the current data row.
std::unique_ptr<CardGrid> FetchedCard() {
  QFETCH(int, varCount);
  QFETCH(QString, column);
  QFETCH(int, lastStep);
  const std::string bits = column.toStdString();
  return std::make_unique<CardGrid>(static_cast<std::uint8_t>(varCount), Values(bits),
                                    static_cast<std::uint32_t>(lastStep));
}

int CellsInState(const Card& card, int state) {
  int count = 0;
  for (int row = 0; row < card.CombCount; ++row) {
    for (int column = 0; column < card.CombCount; ++column) {
      count += card.CardState[row][column] == state;
    }
  }
  return count;
}

}  // namespace

class CardPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void pngIsTheGridsOwnDrawingDoubled_data() {
    AddCardColumns();
    QTest::newRow("3 variables, step 9") << 3 << "01101110" << 9;
    QTest::newRow("5 variables, step 9, seven categories")
        << 5 << QString::fromLatin1(kFiveVariableColumn.data(), kFiveVariableColumn.size()) << 9;
    QTest::newRow("5 variables, step 2") << 5 << "11010011101001100111010010110101" << 2;
    QTest::newRow("truth table of 4 variables") << 4 << "1110110000110111" << 0;
    QTest::newRow("5 variables, don't-care rows, step 9")
        << 5 << QString::fromLatin1(kDontCareColumn.data(), kDontCareColumn.size()) << 9;
    QTest::newRow("truth table of 4 variables, don't-care rows") << 4 << "1-101100x0110*11" << 0;
  }
  void pngIsTheGridsOwnDrawingDoubled() {
    const std::unique_ptr<CardGrid> fetched = FetchedCard();
    CardGrid& card = *fetched;
    ClearSelection(card);
    const QImage shown = card.Grab();
    const QImage png = GridPng(card.Grid());
    const QSize size = GridPictureSize(card.Grid());

    const EdgeRect last =
        card.CellRect(card.Grid().model()->rowCount() - 1, card.Grid().model()->columnCount() - 1);
    QCOMPARE(size, QSize(last.Right, last.Bottom));  // the cells and their grid lines
    QCOMPARE(png.size(), size * 2);
    QVERIFY(shown.width() >= size.width() && shown.height() >= size.height());
    const std::optional<QPoint> difference = FirstDifference(shown, png, size);
    QVERIFY2(
        !difference,
        difference
            ? qPrintable(QStringLiteral("pixel %1,%2").arg(difference->x()).arg(difference->y()))
            : "");
    // Twice the screen's resolution, so that a document shows it at the grid's size.
    QCOMPARE(png.dotsPerMeterX(),
             static_cast<int>(std::lround(card.Grid().logicalDpiX() * 2 / 0.0254)));
  }

  void pictureHoldsTheWholeGridWhateverIsInView() {
    const std::string bits(kFiveVariableColumn);
    CardGrid card(5, Values(bits), 9);
    ClearSelection(card);
    const QImage whole = GridPng(card.Grid());

    const QSize size = GridPictureSize(card.Grid());
    card.Window().resize(500, 400);
    QVERIFY(QTest::qWaitFor([&card, size] {
      const QSize viewport = card.Grid().viewport()->size();
      return viewport.width() < size.width() / 2 && viewport.height() < size.height() / 2;
    }));
    card.Grid().scrollTo(card.Grid().model()->index(20, 20));
    QVERIFY(card.Grid().horizontalScrollBar()->value() > 0);
    QCOMPARE(GridPng(card.Grid()), whole);
  }

  void svgHoldsOneGroupPerCellCategory_data() {
    AddCardColumns();
    QTest::newRow("5 variables, step 9")
        << 5 << QString::fromLatin1(kFiveVariableColumn.data(), kFiveVariableColumn.size()) << 9;
    QTest::newRow("3 variables, step 3") << 3 << "01101110" << 3;
    QTest::newRow("card just built") << 3 << "01101110" << 1;
    QTest::newRow("don't-care rows, step 9")
        << 5 << QString::fromLatin1(kDontCareColumn.data(), kDontCareColumn.size()) << 9;
    QTest::newRow("don't-care rows, step 3")
        << 5 << QString::fromLatin1(kDontCareColumn.data(), kDontCareColumn.size()) << 3;
  }
  void svgHoldsOneGroupPerCellCategory() {
    const std::unique_ptr<CardGrid> fetched = FetchedCard();
    CardGrid& card = *fetched;
    const QByteArray svg = GridSvg(card.Grid());
    const SvgGroups groups = ReadSvg(svg);
    QCOMPARE(groups.error, QString());
    QCOMPARE(groups.ids, GroupsOfCard(card.GetCard()));
    for (const QString& id : groups.ids) {
      QVERIFY2(groups.drawings.count(id) > 0, qPrintable(id + QStringLiteral(" draws nothing")));
    }
    // By the default legends the ellipse marks the unique conjunctions (4) and the
    // candidates (8) alone, each cell once, in its own group.
    QCOMPARE(groups.ellipses.count("csSingle") ? groups.ellipses.at("csSingle") : 0,
             CellsInState(card.GetCard(), csSingle));
    QCOMPARE(groups.ellipses.count("csMulti") ? groups.ellipses.at("csMulti") : 0,
             CellsInState(card.GetCard(), csMulti));
    for (const char* plain : {"header", "labels", "cells", "csZero", "csLong", "grid"}) {
      QVERIFY2(!groups.ellipses.count(plain), plain);
    }
    // The slash and the backslash of the conjunctions struck on zero rows (3 by the
    // default legends) are one line each, not a rectangle for each run of pixels.
    const int zeroDup = CellsInState(card.GetCard(), csZeroDup);
    QCOMPARE(groups.lines.count("csZeroDup") ? groups.lines.at("csZeroDup") : 0, 2 * zeroDup);
    QVERIFY(!groups.dots.count("csZeroDup"));
    // The don't-care rows' double line (by the default legends): two strokes a cell, on
    // their labels from step 1 and on their cells set aside from step 7.
    if (const int dontCare = CellsInState(card.GetCard(), csDontCare); dontCare > 0) {
      QVERIFY(groups.drawings.at("csDontCare") >= 2 * dontCare);
    }

    // The header row's letters, as the grid writes them.
    QStringList headers;
    for (int column = 0; column < card.Grid().model()->columnCount(); ++column) {
      headers << CellText(card.Grid(), 0, column);
    }
    QCOMPARE(groups.texts.at("header"), headers);

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), GridPictureSize(card.Grid()));
  }

  // A CNF's card in the pictures as on the screen: its clauses' letters joined by "or"
  // in the header and the cells, and the PNG the grid's own drawing.
  void picturesOfACnfCard() {
    const std::string bits(kFiveVariableColumn);
    CardGrid card(5, Values(bits), 1);
    Child<QAction>(card.Window(), "cnfAction")->trigger();
    for (int step = 1; step <= 9; ++step) card.RunStep(static_cast<std::uint32_t>(step));
    ClearSelection(card);
    const SvgGroups groups = ReadSvg(GridSvg(card.Grid()));
    QCOMPARE(groups.error, QString());
    const QStringList headers = groups.texts.at("header");
    QCOMPARE(headers.size(), 32);
    QCOMPARE(headers[6], QStringLiteral("A\u2228B"));
    QCOMPARE(headers.back(), QStringLiteral("A\u2228B\u2228C\u2228D\u2228E"));
    QStringList cells;
    for (const auto& [group, texts] : groups.texts) {
      if (group != QStringLiteral("header")) cells += texts;
    }
    QVERIFY(cells.contains(QStringLiteral("A\u2228B\u2228C\u2228D\u2228E")));
    const QImage shown = card.Grab();
    const QSize size = GridPictureSize(card.Grid());
    QCOMPARE(FirstDifference(shown, GridPng(card.Grid()), size), std::optional<QPoint>());
  }

  void svgOfTheTruthTable() {
    const std::array<std::string_view, 4> values = {"0", "1", "x", "0"};
    CardGrid card(2, values, 0);
    const SvgGroups groups = ReadSvg(GridSvg(card.Grid()));
    QCOMPARE(groups.error, QString());
    QCOMPARE(groups.ids, (QStringList{"header", "labels", "cells", "grid"}));
    QCOMPARE(groups.texts.at("cells"), (QStringList{"0", "1", "-", "0"}));
    QVERIFY(QSvgRenderer(GridSvg(card.Grid())).isValid());
  }
};

QTEST_MAIN(CardPictureTest)
#include "card_picture_test.moc"
