// When the card is painted: once for each step, at the size at which it is shown, and
// after the window gains or loses the activation or the grid the focus, with every cell
// as it must look then; what the grid's style leaves out under the cells; the repaints
// after a step and after the display settings change, and cells drawn before never
// shown stale.
#include <QColorDialog>
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QtTest>

#include "app/grid/card_cell_delegate.h"
#include "app/grid/cell_panel_style.h"
#include "card_grid_fixture.h"

using namespace mincard;
using mincard::testing::CardGrid;
using mincard::testing::FiveVariableValues;
using mincard::testing::kMarkColour;
using mincard::testing::kStruckZeroRow;
using mincard::testing::kThreeVariableValues;
using mincard::testing::MiddleLine;
using mincard::testing::PixelsOf;

namespace {

// Counts the paint events that a widget receives, with the widget's size at each.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
  QList<QSize> sizes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) sizes.append(static_cast<QWidget*>(watched)->size());
    return false;
  }
};

}  // namespace

class CardRepaintTest : public QObject {
  Q_OBJECT

 private slots:
  void eachStepPaintsTheCardOnce();
  void activationAndFocusLeaveNoCellStale_data();
  void activationAndFocusLeaveNoCellStale();
  void windowKeepsOneLookWhenThePaletteChanges();
  void cellPanelIsDrawnOnlyWhereACellFillLetsItShow();
  void repaintShowsTheCurrentCardAndLegends();
  void settingsWindowRepaintsTheCardAtOnce_data();
  void settingsWindowRepaintsTheCardAtOnce();
  void fiveVariableCardShowsEveryCategory();
  void cellsDrawnBeforeAreNeverShownStale();
};

// The window shows the five-variable truth table whole, but the card is wider: at step
// 1 both scroll bars appear (the horizontal one takes the height that the last row
// needed), and the cells are painted once, in the viewport that the scroll bars leave.
void CardRepaintTest::eachStepPaintsTheCardOnce() {
  ShownWindow window;
  window->resize(1280, 1000);
  auto* grid = Child<FixedCellsTable>(*window, "grid");
  window->SetVarCount(5);
  const auto values = FiveVariableValues();
  for (int row = 0; row < 32; ++row) {
    grid->model()->setData(grid->model()->index(row + 1, 5),
                           QString::fromLatin1(values[static_cast<std::size_t>(row)]));
  }
  QTRY_COMPARE(window->size(), QSize(1280, 1000));
  QTest::qWait(20);
  QVERIFY(!grid->horizontalScrollBar()->isVisible() && !grid->verticalScrollBar()->isVisible());
  for (std::uint32_t step = 1; step <= 9; ++step) {
    PaintWatch watch(*grid->viewport());
    StepOn(*window);
    QTest::qWait(20);  // whatever the step left to the event loop, timers included
    QVERIFY(grid->horizontalScrollBar()->isVisible() && grid->verticalScrollBar()->isVisible());
    QCOMPARE(watch.sizes, QList<QSize>{grid->viewport()->size()});
  }
}

void CardRepaintTest::activationAndFocusLeaveNoCellStale_data() {
  QTest::addColumn<bool>("inactiveColoursDiffer");
  QTest::newRow("the window's one look") << false;
  QTest::newRow("a grid whose inactive colours differ") << true;
}

// The shown grid is compared with the grid painted anew: a cell that the activation or
// the focus changed and that was not repainted shows as a difference. The current cell
// loses its focus frame with the focus; with inactive colours of its own, every cell
// changes.
void CardRepaintTest::activationAndFocusLeaveNoCellStale() {
  QFETCH(bool, inactiveColoursDiffer);
  CardGrid card(5, FiveVariableValues(), 3);
  FixedCellsTable& grid = card.Grid();
  if (inactiveColoursDiffer) {
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(0xE0, 0xF0, 0xFF));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x90, 0x90, 0x90));
    grid.setPalette(palette);
  }
  card.Window().activateWindow();
  QTRY_VERIFY(card.Window().isActiveWindow());
  grid.setFocus();
  SetCurrentCell(grid, 3, 3);
  SelectRange(grid, 2, 2, 9, 12);
  QTRY_VERIFY(card.Shown() == card.Grab());

  QWidget other;
  other.show();
  other.activateWindow();
  QTRY_VERIFY(!card.Window().isActiveWindow());
  QTRY_VERIFY2(card.Shown() == card.Grab(), "the window inactive");

  card.Window().activateWindow();
  QTRY_VERIFY(card.Window().isActiveWindow());
  grid.setFocus();
  QTRY_VERIFY2(card.Shown() == card.Grab(), "the window active again, the grid focused");

  Child<QPushButton>(card.Window(), "nextButton")->setFocus();
  QTRY_VERIFY2(card.Shown() == card.Grab(), "the focus on a button");
}

// A new palette of the application reaches the window, and its inactive colours follow
// its active ones.
void CardRepaintTest::windowKeepsOneLookWhenThePaletteChanges() {
  ShownWindow window;
  QVERIFY(window->palette().isEqual(QPalette::Active, QPalette::Inactive));
  const QPalette original = QApplication::palette();
  QPalette changed = original;
  changed.setColor(QPalette::Active, QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
  changed.setColor(QPalette::Inactive, QPalette::Base, QColor(0xC0, 0xFF, 0xFF));
  QApplication::setPalette(changed);
  QTRY_COMPARE(window->palette().color(QPalette::Active, QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
  QCOMPARE(window->palette().color(QPalette::Inactive, QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
  QVERIFY(window->palette().isEqual(QPalette::Active, QPalette::Inactive));
  QApplication::setPalette(original);
  QTRY_COMPARE(window->palette().color(QPalette::Inactive, QPalette::Base),
               original.color(QPalette::Active, QPalette::Base));
}

// The panel under a selected cell, drawn into a white image by the grid's style and by
// the application's: the grid's leaves it out while every cell fill is opaque.
void CardRepaintTest::cellPanelIsDrawnOnlyWhereACellFillLetsItShow() {
  const auto drawn = [](const QStyle& style, const QPalette& palette) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette = palette;
    option.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected;
    option.showDecorationSelected = true;
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter);
    return image;
  };
  QImage blank(20, 10, QImage::Format_RGB32);
  blank.fill(Qt::white);
  QPalette opaque = QApplication::palette();
  opaque.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
  QCOMPARE(drawn(*CellPanelStyle::Instance(), opaque), blank);
  QVERIFY(drawn(*QApplication::style(), opaque) != blank);  // the panel the grid leaves out

  QPalette translucent = opaque;
  translucent.setColor(QPalette::Inactive, QPalette::Base, QColor(255, 255, 255, 128));
  QCOMPARE(drawn(*CellPanelStyle::Instance(), translucent),
           drawn(*QApplication::style(), translucent));
}

void CardRepaintTest::repaintShowsTheCurrentCardAndLegends() {
  CardGrid card(3, kThreeVariableValues, 1);
  const EdgeRect cell = card.CellRect(1, 2);  // column B on row 000, a zero row
  const QList<QPoint> line = MiddleLine(cell);
  QVERIFY(PixelsOf(card.Grab(), cell, ToQColor(clRed)).isEmpty());

  QTest::mouseClick(Child<QPushButton>(card.Window(), "nextButton"), Qt::LeftButton);
  QCOMPARE(card.Window().CurrentStep(),
           mincard::Step::StrikeFirstZeroRow);  // step 2 strikes row 000
  QCOMPARE(PixelsOf(card.Shown(), cell, ToQColor(clRed)), line);
  QCOMPARE(PixelsOf(card.Grab(), cell, ToQColor(clRed)), line);

  LegendTable legends = card.Legends();
  legends[csZero].Color = kMarkColour;
  QVERIFY(card.LoadLegends(legends));
  QCOMPARE(PixelsOf(card.Grab(), cell, ToQColor(kMarkColour)), line);
}

void CardRepaintTest::settingsWindowRepaintsTheCardAtOnce_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<BgrColour>("zeroColour");
  QTest::newRow("OK") << "okButton" << kMarkColour;
  QTest::newRow("Cancel") << "cancelButton" << clRed;
}

void CardRepaintTest::settingsWindowRepaintsTheCardAtOnce() {
  QFETCH(QString, button);
  QFETCH(BgrColour, zeroColour);
  CardGrid card(3, kThreeVariableValues, 9);
  const EdgeRect cell = card.CellRect(kStruckZeroRow, 3);
  const QList<QPoint> line = MiddleLine(cell);
  QCOMPARE(PixelsOf(card.Shown(), cell, ToQColor(clRed)), line);

  // Ctrl+T, a click on the zero rows' swatch, the colour chosen, then the button.
  QObject* scope = &card.Window();
  WhenModal(scope, [scope, button](QWidget* settings) {
    WhenModal(scope, [](QWidget* colours) {
      auto* dialog = qobject_cast<QColorDialog*>(colours);
      if (!dialog) {
        colours->close();
        return;
      }
      dialog->setCurrentColor(ToQColor(kMarkColour));
      dialog->accept();
    });
    QTest::mouseClick(Child<QWidget>(*settings, "zeroSwatch"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(*settings, qPrintable(button)), Qt::LeftButton);
  });
  QTest::keyClick(card.Window().windowHandle(), Qt::Key_T, Qt::ControlModifier);
  QVERIFY(!QApplication::activeModalWidget());
  QCOMPARE(card.Legends()[csZero].Color, zeroColour);
  // Shown before anything else could paint it.
  QCOMPARE(PixelsOf(card.Shown(), cell, ToQColor(zeroColour)), line);
  QCOMPARE(PixelsOf(card.Grab(), cell, ToQColor(zeroColour)), line);
}

void CardRepaintTest::fiveVariableCardShowsEveryCategory() {
  CardGrid card(5, FiveVariableValues(), 9);
  const Card& state = card.GetCard();

  constexpr int kRuns = 20;
  QImage image = card.Grab();  // the first paint also loads the fonts
  QElapsedTimer timer;
  timer.start();
  for (int run = 0; run < kRuns; ++run) image = card.Grab();
  const double perRepaint = static_cast<double>(timer.nsecsElapsed()) / 1e6 / kRuns;
  qInfo("full repaint of the five-variable card after step 9: %.2f ms (grab of %dx%d, mean of %d)",
        perRepaint, image.width(), image.height(), kRuns);

  QSet<int> categoriesSeen;
  for (int row = 1; row <= state.CombCount; ++row) {
    for (int column = 0; column < state.CombCount; ++column) {
      const int cellState = state.CardState[row - 1][column];
      if (!LegendTable::IsCategory(cellState)) continue;
      const QColor color = ToQColor(card.Legends()[cellState].Color);
      QVERIFY2(!PixelsOf(image, card.CellRect(row, column), color).isEmpty(),
               qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
      categoriesSeen.insert(cellState);
    }
  }
  QCOMPARE(categoriesSeen, (QSet<int>{1, 2, 3, 4, 6, 7, 8}));
}

// The grid keeps the cells it drew and copies them where the same cell comes again.
// Whatever changed in between (a step, the selection, the focus, the legends), its
// picture stays the one that a delegate that never drew before paints.
void CardRepaintTest::cellsDrawnBeforeAreNeverShownStale() {
  CardGrid card(5, FiveVariableValues(), 1);
  FixedCellsTable& grid = card.Grid();
  QAbstractItemDelegate* windowDelegate = grid.itemDelegate();
  const auto compareWithFreshDrawing = [&](const char* what) {
    const QImage kept = card.Grab();
    CardCellDelegate fresh(card.Legends());
    card.Window().SetCellDelegate(&fresh);
    const QImage drawnAnew = card.Grab();
    card.Window().SetCellDelegate(windowDelegate);
    QVERIFY2(kept == drawnAnew, what);
  };
  for (std::uint32_t step = 1; step <= 9; ++step) {
    if (step > 1) card.RunStep(step);
    compareWithFreshDrawing(qPrintable(QStringLiteral("step %1").arg(step)));
  }
  grid.setFocus();
  SetCurrentCell(grid, 3, 3);
  SelectRange(grid, 2, 2, 9, 12);
  QVERIFY(grid.hasFocus());
  compareWithFreshDrawing("a block selected, the current cell in it");
  Child<QPushButton>(card.Window(), "nextButton")->setFocus();
  compareWithFreshDrawing("the focus elsewhere");
  LegendTable legends = card.Legends();
  legends[csLong] = {kMarkColour, FigureBit(fgCircle) | FigureBit(fgSlash)};
  legends[csMulti].Color = kMarkColour;
  QVERIFY(card.LoadLegends(legends));
  compareWithFreshDrawing("legends changed");
}

QTEST_MAIN(CardRepaintTest)
#include "card_repaint_test.moc"
