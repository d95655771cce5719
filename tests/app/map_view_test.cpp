// The map beside the card in the window: its cells follow the truth table as it is
// edited, a click at step 0 gives a cell the next value as typing would, a click later
// selects the row in the grid, the mouse over a cell names its row and marks it in the
// grid; the map follows the steps (grey zero rows, unique conjunctions' loops, the
// chosen answer's loops); the view menu hides and shows it, remembered; it is saved as
// PNG or SVG and printed with the card.
#include <QListView>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QToolTip>
#include <QXmlStreamReader>

#include "app/grid/card_grid_model.h"
#include "app/grid/grid_roles.h"
#include "app/map/map_picture_files.h"
#include "app/map/map_view.h"
#include "app/printing/card_printing.h"
#include "engine/answer_composer.h"
#include "engine/card.h"
#include "entry/function_column.h"
#include "window_test_support.h"

using namespace mincard;

namespace {

MapView& Map(MainWindow& window) {
  return *Child<MapView>(window, "mapView");
}

// The middle of row r's cell in the view.
QPoint CellCentre(const MapView& view, int row) {
  return CellRect(view.Placement(), CellOfRow(view.Placement().Shape, row))
      .translated(view.Origin())
      .center();
}

// The map's values, row 0 first.
QString MapValues(const MapView& view) {
  QString values;
  for (int row = 0; row < 1 << view.Content().VarCount; ++row) {
    values +=
        QLatin1Char(mincard::ValueCharacter(view.Content().Values[static_cast<std::size_t>(row)]));
  }
  return values;
}

// The rows whose cells are greyed.
QList<int> GreyedRows(const MapView& view) {
  QList<int> rows;
  for (int row = 0; row < 1 << view.Content().VarCount; ++row) {
    if (view.Content().Greyed[static_cast<std::size_t>(row)]) rows << row;
  }
  return rows;
}

// The grid rows whose every selectable cell is selected.
QList<int> SelectedRows(const QTableView& grid) {
  QList<int> rows;
  const QAbstractItemModel* model = grid.model();
  for (int row = 0; row < model->rowCount(); ++row) {
    bool whole = true;
    bool any = false;
    for (int column = 0; column < model->columnCount(); ++column) {
      const QModelIndex index = model->index(row, column);
      if (!(model->flags(index) & Qt::ItemIsSelectable)) continue;
      any = true;
      whole &= grid.selectionModel()->isSelected(index);
    }
    if (any && whole) rows << row;
  }
  return rows;
}

QList<int> MarkedRows(const QTableView& grid) {
  QList<int> rows;
  const QAbstractItemModel* model = grid.model();
  for (int row = 0; row < model->rowCount(); ++row) {
    if (model->index(row, 0).data(RowMarkRole).toBool()) rows << row;
  }
  return rows;
}

}  // namespace

class MapViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The program's settings in a folder of this test's own: the window tests that run beside
  // it change theirs.
  void initTestCase() {
    QVERIFY(settings_.isValid());
    KeepSettingsIn(settings_.path());
  }

  // Typing into the truth table and clicking on the map are one path: each shows at once
  // in the other, and "-", which the table refuses, is passed over.
  void mapAndTruthTableEditTogether() {
    ShownWindow window;
    window->SetVarCount(3);
    MapView& map = Map(*window);
    auto& grid = *Child<FixedCellsTable>(*window, "grid");
    QCOMPARE(MapValues(map), ColumnText(&grid, 3));
    QCOMPARE(map.Content().VarCount, 3);

    grid.model()->setData(grid.model()->index(6, 3), QStringLiteral("1"));  // row 5
    QVERIFY(map.Content().Values[5] == mincard::RowValue::One);

    // Clicks on row 2 from 0: 1, then "-" where the table takes it, and 0 again; each
    // value in the table and on the map at once, the row selected in the grid.
    grid.model()->setData(grid.model()->index(3, 3), QStringLiteral("0"));
    const QString before = ColumnText(&grid, 3);
    QString expected = QStringLiteral("1");
    if (mincard::FunctionValueCharacters().contains(QLatin1Char('-'))) expected += u'-';
    expected += u'0';
    for (qsizetype click = 0; click < expected.size(); ++click) {
      QTest::mouseClick(&map, Qt::LeftButton, {}, CellCentre(map, 2));
      QString now = before;
      now[2] = expected[click];
      QCOMPARE(ColumnText(&grid, 3), now);
      QCOMPARE(MapValues(map), now);
      QCOMPARE(SelectedRows(grid), QList<int>{3});
    }
    // Step 1 takes the function as the map shows it.
    QTest::mouseClick(&map, Qt::LeftButton, {}, CellCentre(map, 7));
    const QString entered = MapValues(map);
    RunTo(*window, 1);
    QCOMPARE(MapValues(map), entered);
  }

  // On the card a click selects the row and changes nothing.
  void clickOnTheCardSelectsTheRow() {
    ShownWindow window;
    window->SetVarCount(4);
    RunTo(*window, 3);
    MapView& map = Map(*window);
    const QString values = MapValues(map);
    QTest::mouseClick(&map, Qt::LeftButton, {}, CellCentre(map, 13));
    QCOMPARE(SelectedRows(*Child<FixedCellsTable>(*window, "grid")), QList<int>{14});
    QCOMPARE(MapValues(map), values);
  }

  // The mouse over a cell names the row in a tooltip and marks its grid row; off the
  // cells nothing is marked.
  void pointingNamesAndMarksTheRow() {
    ShownWindow window;
    window->SetVarCount(3);
    MapView& map = Map(*window);
    auto& grid = *Child<FixedCellsTable>(*window, "grid");
    grid.model()->setData(grid.model()->index(6, 3), QStringLiteral("1"));
    QTest::mouseMove(&map, CellCentre(map, 5));
    QCOMPARE(MarkedRows(grid), QList<int>{6});
    QCOMPARE(map.RowDescription(5), QStringLiteral("Строка 5: ABC = 101, F = 1"));
    QHelpEvent help(QEvent::ToolTip, CellCentre(map, 5), map.mapToGlobal(CellCentre(map, 5)));
    QApplication::sendEvent(&map, &help);
    QCOMPARE(QToolTip::text(), map.RowDescription(5));
    QTest::mouseMove(&map, CornerRect(map.Placement(), 0).translated(map.Origin()).center());
    QCOMPARE(MarkedRows(grid), QList<int>{});
  }

  // Grey zero rows as the card strikes them; the unique conjunctions' loops from the step
  // that marks them, in their category's colour; the chosen answer's loops after it.
  void mapFollowsTheSteps() {
    ShownWindow window;
    window->SetVarCount(4);
    MapView& map = Map(*window);
    const Card& card = window->GetCard();
    const auto struck = [&card] {
      QList<int> rows;
      for (int row = 0; row < card.CombCount; ++row) {
        if (card.CardState[row][0] == csZero) rows << row;
      }
      return rows;
    };
    RunTo(*window, 1);
    QCOMPARE(GreyedRows(map), QList<int>{});
    RunTo(*window, 2);
    QCOMPARE(GreyedRows(map).size(), 1);
    QCOMPARE(GreyedRows(map), struck());
    RunTo(*window, 3);
    QVERIFY(GreyedRows(map).size() > 1);
    QCOMPARE(GreyedRows(map), struck());
    RunTo(*window, 6);
    QVERIFY(map.Content().Loops.empty());
    // From step 7 to the answers: the unique conjunctions that begin every answer.
    QList<std::vector<MapLoop>> shownFromStep7;
    for (int step = 7; step <= 9; ++step) {
      RunTo(*window, step);
      shownFromStep7 << map.Content().Loops;
    }
    const std::vector<Conjunction> unique = UniqueConjunctions(card);
    QVERIFY(!unique.empty());
    for (const std::vector<MapLoop>& loops : shownFromStep7) {
      QCOMPARE(loops.size(), unique.size());
      for (std::size_t k = 0; k < unique.size(); ++k) {
        QCOMPARE(loops[k].Value, unique[k]);
        QCOMPARE(loops[k].Colour, ToQColor(window->GetLegends()[csSingle].Color));
        QVERIFY(loops[k].Solid);
      }
    }
    RunTo(*window, 10);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&*window));
    QCOMPARE(map.Content().Loops.size(), unique.size());
    ClickAnswer(*Child<QListView>(*window, "answerList"), 1);
    const std::span<const mincard::FramedConjunction> shown = SessionOf(*window).Framed();
    QVERIFY(!shown.empty());
    QCOMPARE(map.Content().Loops.size(), shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
      QCOMPARE(map.Content().Loops[k].Colour, mincard::ConjunctionColour(shown[k].Colour));
      QCOMPARE(map.Content().Loops[k].Solid, shown[k].InEveryAnswer);
    }
    // Back leaves the answers, and the map their loops.
    PressShortcut(*window, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(map.Content().Loops.size(), unique.size());
  }

  // In a CNF the card strikes the rows where the function is 1, and the loops group the
  // zeros: each loop's cells are 0 or don't-care, and every 0 is in a loop of the answer.
  void cnfLoopsGroupTheZeros() {
    ShownWindow window;
    window->SetVarCount(4);
    Child<QAction>(*window, "cnfAction")->trigger();
    MapView& map = Map(*window);
    RunTo(*window, 3);
    const QString values = MapValues(map);
    QList<int> ones;
    for (int row = 0; row < values.size(); ++row) {
      if (values[row] == QLatin1Char('1')) ones << row;
    }
    QCOMPARE(GreyedRows(map), ones);
    RunTo(*window, 10);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&*window));
    ClickAnswer(*Child<QListView>(*window, "answerList"), 0);
    QVERIFY(!map.Content().Loops.empty());
    std::vector<bool> looped(static_cast<std::size_t>(values.size()));
    for (const MapLoop& loop : map.Content().Loops) {
      for (int row = 0; row < values.size(); ++row) {
        if ((static_cast<unsigned>(row) & loop.Value.Mask) != loop.Value.Row) continue;
        QVERIFY2(values[row] != QLatin1Char('1'), qPrintable(QString::number(row)));
        looped[static_cast<std::size_t>(row)] = true;
      }
    }
    for (int row = 0; row < values.size(); ++row) {
      if (values[row] == QLatin1Char('0'))
        QVERIFY2(looped[static_cast<std::size_t>(row)], qPrintable(QString::number(row)));
    }
  }

  // The view menu's entry hides and shows the map; a new window starts as the last one
  // was left.
  void viewMenuShowsTheMapRemembered() {
    {
      ShownWindow window;
      auto* entry = Child<QAction>(*window, "mapAction");
      QVERIFY(entry->isCheckable());
      QVERIFY(entry->isChecked());
      QVERIFY(Map(*window).isVisible());
      entry->trigger();
      QVERIFY(!Map(*window).isVisible());
    }
    {
      ShownWindow window;
      auto* entry = Child<QAction>(*window, "mapAction");
      QVERIFY(!entry->isChecked());
      QVERIFY(!Map(*window).isVisible());
      PressShortcut(*window, Qt::Key_M, Qt::ControlModifier);
      QVERIFY(entry->isChecked());
      QVERIFY(Map(*window).isVisible());
    }
    ShownWindow window;
    QVERIFY(Child<QAction>(*window, "mapAction")->isChecked());
    QVERIFY(Map(*window).isVisible());
  }

  // The SVG holds the map as vector shapes and texts, the PNG twice its pixels.
  void savedPictures() {
    ShownWindow window;
    window->SetVarCount(5);
    RunTo(*window, 7);
    const MapPicture picture = Map(*window).PictureToSave();
    QTemporaryDir dir;
    const PictureForms forms = MapPictureForms(picture, 96);
    const QString svgName = dir.filePath(QStringLiteral("map.svg"));
    QCOMPARE(SavePicture(forms, svgName), QString());
    const QByteArray svg = mincard::testing::ReadFile(svgName);
    QXmlStreamReader reader(svg);
    int rects = 0;
    int images = 0;
    QStringList texts;
    while (!reader.atEnd()) {
      reader.readNext();
      if (reader.isStartElement()) {
        rects += reader.name() == u"rect";
        images += reader.name() == u"image";
      } else if (reader.isCharacters() && !reader.isWhitespace()) {
        texts << reader.text().toString().trimmed();
      }
    }
    QVERIFY(!reader.hasError());
    QCOMPARE(images, 0);
    QVERIFY(rects >= 32);  // a fill for each cell at least
    QCOMPARE(texts.count(QStringLiteral("BC\\DE")), 2);
    QVERIFY(texts.contains(QStringLiteral("A = 1")));
    QCOMPARE(QSvgRenderer(svg).viewBox(), QRect(QPoint(0, 0), picture.Size));

    const QString pngName = dir.filePath(QStringLiteral("map.PNG"));
    QCOMPARE(SavePicture(forms, pngName), QString());
    const QImage png(pngName);
    QCOMPARE(png.size(), picture.Size * 2);
    QCOMPARE(QColor(png.pixel(1, 1)), picture.Background);
  }

  // The printed document holds the map as a second picture when the window shows it.
  void printingIncludesTheMap() {
    ShownWindow window;
    window->SetVarCount(4);
    RunTo(*window, 7);
    const auto& grid = *Child<FixedCellsTable>(*window, "grid");
    const QImage map = MapImage(Map(*window).PictureToSave(), 1);
    QTemporaryDir dir;
    const auto images = [&](const QImage& shown) {
      const PrintedCard card =
          DescribeCard(SessionOf(*window), grid, mincard::Language::Russian, shown);
      const QString name = dir.filePath(QStringLiteral("card%1.pdf").arg(shown.isNull()));
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(name);
      if (!PrintCard(printer, card)) return -1;
      return static_cast<int>(QString::fromLatin1(mincard::testing::ReadFile(name))
                                  .count(QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))));
    };
    const int without = images({});
    QVERIFY(without > 0);
    QCOMPARE(images(map), without + 1);
  }

 private:
  QTemporaryDir settings_;
};

QTEST_MAIN(MapViewTest)
#include "map_view_test.moc"
