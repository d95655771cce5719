// What the window says of the card's marks: the tooltips over the grid's marked cells,
// and the legend beside the card, which its entry in the View menu shows and hides (the
// choice kept for the next window) and whose drawings follow the display settings when
// they are applied.
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "app/window/legend_widgets.h"
#include "app/window/mark_legend.h"
#include "window_test_support.h"

using namespace mincard;

namespace {

// The colours of a widget's pixels as it paints them now.
QSet<QRgb> Colours(QWidget& widget) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) | 0xFF000000u);
  }
  return colours;
}

QRgb Rgb(BgrColour colour) {
  return ToQColor(colour).rgb();
}

PreviewBox& Mark(MainWindow& window, int state) {
  return *Child<PreviewBox>(window, qPrintable(QStringLiteral("markPreview%1").arg(state)));
}

bool LegendShown(MainWindow& window) {
  return Child<MarkLegend>(window, "markLegend")->isVisibleTo(&window);
}

}  // namespace

class MarkLegendTest : public QObject {
  Q_OBJECT

 private slots:
  // The choice is kept where this test says, under the program's own name, and never in
  // the user's settings.
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    KeepSettingsIn(settingsFolder_.path());
  }

  void init() { ForgetSettings(); }

  void viewMenuHoldsTheEntry() {
    ShownWindow window;
    auto* action = Child<QAction>(*window, "legendAction");
    QCOMPARE(action->text(), QStringLiteral("&Легенда"));
    QVERIFY(action->isCheckable());
    auto* menu = Child<QMenu>(*window, "viewMenu");
    QCOMPARE(menu->title(), QStringLiteral("&Вид"));
    QVERIFY(menu->actions().contains(action));
  }

  // Shown until the user hides it; each choice holds for the windows after it, in the
  // settings file of the program.
  void choiceIsKept() {
    {
      ShownWindow window;
      QVERIFY(Child<QAction>(*window, "legendAction")->isChecked());
      QVERIFY(LegendShown(*window));
      Child<QAction>(*window, "legendAction")->trigger();
      QVERIFY(!LegendShown(*window));
    }
    QVERIFY(QFile::exists(settingsFolder_.filePath(QStringLiteral("mincard/mincard.conf"))));
    {
      ShownWindow window;
      QVERIFY(!Child<QAction>(*window, "legendAction")->isChecked());
      QVERIFY(!LegendShown(*window));
      Child<QAction>(*window, "legendAction")->trigger();
      QVERIFY(LegendShown(*window));
    }
    ShownWindow window;
    QVERIFY(Child<QAction>(*window, "legendAction")->isChecked());
    QVERIFY(LegendShown(*window));
  }

  // The card's marks name themselves under the mouse, in the label column and among the
  // cells; a live cell says nothing.
  void cardShowsTheToolTips() {
    ShownWindow window;
    RunTo(*window, 9);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    const QAbstractItemModel& model = *grid->model();
    for (const auto& [row, column] : {std::pair{1, 0}, {2, 0}, {1, 1}, {2, 3}}) {
      QVERIFY(model.index(row, column).data(CellStateRole).toInt() != csLive);
      const QString expected = model.index(row, column).data(Qt::ToolTipRole).toString();
      QVERIFY(!expected.isEmpty());
      QCOMPARE(
          Child<QTableView>(*grid, "leftColumnsView")->isAncestorOf(WidgetOver(*grid, row, column)),
          column == 0);
      QCOMPARE(ShownToolTip(*grid, row, column), expected);
    }
  }

  // Each category is drawn in its colour of the settings, beside its caption.
  void drawsTheDefaults() {
    ShownWindow window;
    const LegendTable& legends = window->GetLegends();
    for (const int state : LegendTable::kStates) {
      const QSet<QRgb> colours = Colours(Mark(*window, state));
      QVERIFY2(colours.contains(Rgb(legends[state].Color)), qPrintable(QString::number(state)));
      QVERIFY(colours.contains(Rgb(clWhite)));
      QCOMPARE(colours.size(), 2);
    }
    QStringList captions;
    for (const QLabel* label : Child<MarkLegend>(*window, "markLegend")->findChildren<QLabel*>()) {
      captions << label->text();
    }
    QVERIFY(captions.contains(QStringLiteral("Неуникальные конъюнкции")));
    QVERIFY(captions.contains(QStringLiteral("\"Длинные\" конъюнкции")));
    QVERIFY(captions.contains(QStringLiteral("Безразличные строки")));
  }

  // Applied settings reach the legend at once; cancelled ones do not.
  void followsTheAppliedSettings_data() {
    QTest::addColumn<bool>("applied");
    QTest::newRow("applied") << true;
    QTest::newRow("cancelled") << false;
  }
  void followsTheAppliedSettings() {
    QFETCH(bool, applied);
    ShownWindow window;
    LegendTable changed = window->GetLegends();
    const BgrColour green = 0x00C000;
    changed[csSingle].Color = green;
    changed[csZero].Figures = 0;
    WhenModal(window.operator->(), [&](QWidget* modal) {
      auto* dialog = qobject_cast<SettingsDialog*>(modal);
      QVERIFY(dialog);
      dialog->LegendsToControls(changed);
      applied ? dialog->accept() : dialog->reject();
    });
    Child<QAction>(*window, "displaySettingsAction")->trigger();
    const QSet<QRgb> unique = Colours(Mark(*window, csSingle));
    QCOMPARE(unique.contains(Rgb(green)), applied);
    QCOMPARE(unique.contains(Rgb(clBlue)), !applied);
    const QSet<QRgb> zero = Colours(Mark(*window, csZero));
    QCOMPARE(zero.contains(Rgb(clRed)), !applied);
    QCOMPARE(zero.size(), applied ? 1 : 2);
  }

 private:
  QTemporaryDir settingsFolder_;
};

QTEST_MAIN(MarkLegendTest)
#include "mark_legend_test.moc"
