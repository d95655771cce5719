/*
 * Drives a real main window through its own controls and reads the grid's pixels back for the
 * display tests. The constructor fills the function column, runs the steps in order and grows the
 * window, so that a later CellRect() names pixels that Grab() contains. The free functions turn
 * such an image and rectangle into lists of points that tests compare exactly. Failures of the
 * set-up stop the run through qFatal, while LoadLegends() reports by its result.
 */
#include "card_grid_fixture.h"

#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace mincard::testing {

// The match is exact, alpha included, so a blended edge pixel does not count. The scan goes row by
// row, which already gives the order of Sorted().
QList<QPoint> PixelsOf(const QImage& image, EdgeRect rect, const QColor& color) {
  QList<QPoint> pixels;
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    for (int x = rect.Left; x < rect.Right; ++x) {
      if (image.pixelColor(x, y) == color) pixels.append({x, y});
    }
  }
  return pixels;
}

QList<QPoint> Sorted(QList<QPoint> points) {
  std::sort(points.begin(), points.end(),
            [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
  return points;
}

QList<int> BarRowPixels(const QImage& image, EdgeRect r, const QColor& color) {
  QList<int> xs;
  // A cell from Left 10 to Right 20 is read at x = 11 to 18.
  for (int x = r.Left + 1; x < r.Right - 1; ++x) {
    if (image.pixelColor(x, r.Top + 3) == color) xs.append(x);
  }
  return xs;
}

QList<QPoint> MiddleLine(EdgeRect cell) {
  const int m = (cell.Top + cell.Bottom) / 2;
  QList<QPoint> line;
  for (int x = cell.Left; x < cell.Right; ++x) line.append({x, m});
  return line;
}

std::array<std::string_view, 32> FiveVariableValues() {
  std::array<std::string_view, 32> values;
  for (std::size_t row = 0; row < values.size(); ++row) {
    // Each view points into the constant's own characters, so the array stays valid after the
    // return.
    values[row] = kFiveVariableColumn.substr(row, 1);
  }
  return values;
}

CardGrid::CardGrid(std::uint8_t varCount, std::span<const std::string_view> values,
                   std::uint32_t lastStep)
    : grid_(Child<FixedCellsTable>(*window_, "grid")) {
  window_->SetVarCount(varCount);
  for (std::size_t row = 0; row < values.size(); ++row) {
    QAbstractItemModel* model = grid_->model();
    // Row 0 is the header, so value 7 of three variables goes to row 8, column 3, just after the
    // variables' columns. The length is passed because a string_view need not end in a null.
    model->setData(
        model->index(static_cast<int>(row) + 1, varCount),
        QString::fromLatin1(values[row].data(), static_cast<qsizetype>(values[row].size())));
  }
  for (std::uint32_t step = 1; step <= lastStep; ++step) RunStep(step);
  ShowWholeGrid();
}

void CardGrid::RunStep(std::uint32_t step) {
  // Steps cannot be skipped or repeated: with step 3 current, only 4 is accepted.
  if (StepNumber(window_->CurrentStep()) + 1 != static_cast<int>(step)) {
    qFatal("step %u is not the next one", step);
  }
  if (StepNumbered(static_cast<int>(step)) == kLastStep) {
    AnswerModal(
        "the message box of the answers", [this] { StepOn(*window_); },
        [](QWidget* box) { box->close(); });
    window_->activateWindow();  // the offscreen platform leaves it inactive after a dialog
    if (!QTest::qWaitForWindowActive(&*window_)) qFatal("the main window is not active");
  } else {
    StepOn(*window_);
  }
  ShowWholeGrid();
}

bool CardGrid::LoadLegends(const LegendTable& table) {
  const QString name = files_.filePath(QStringLiteral("legends.dat"));
  QFile file(name);
  const LegendBytes bytes = EncodeLegends(table);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), kLegendFileSize) != kLegendFileSize) {
    return false;
  }
  // Closing flushes the buffered bytes before the window opens the file by name.
  file.close();

  AnswerModal(
      "the display settings window",
      [this] { QTest::keyClick(window_->windowHandle(), Qt::Key_T, Qt::ControlModifier); },
      [name](QWidget* settings) {
        // The file dialog opens from within the settings window, so it is answered inside that
        // window's own handler, before OK is clicked.
        AnswerModal(
            "the file dialog of the display settings",
            [settings] { Child<QAction>(*settings, "loadAction")->trigger(); },
            [name](QWidget* files) { ChooseFile(files, name); });
        QTest::mouseClick(Child<QPushButton>(*settings, "okButton"), Qt::LeftButton);
      });
  if (window_->GetLegends() == table) return true;
  qWarning("the window shows other legends than those of the file loaded");
  return false;
}

const QTableView& CardGrid::ViewShowing(int row, int column) const {
  // The header row is the one fixed row; a label column is fixed on every row.
  const bool fixedRow = row == 0;
  // Row 1 is asked whatever the row wanted, since in the header row a fixed cell would say nothing
  // about its column.
  const bool fixedColumn = grid_->model()->index(1, column).data(FixedCellRole).toBool();
  const char* overlay = fixedRow && fixedColumn ? "cornerView"
                        : fixedRow              ? "topRowsView"
                        : fixedColumn           ? "leftColumnsView"
                                                : nullptr;
  if (overlay == nullptr) return *grid_;
  return *grid_->findChild<QTableView*>(QString::fromLatin1(overlay));
}

EdgeRect CardGrid::CellRect(int row, int column) const {
  const QTableView& view = ViewShowing(row, column);
  const QRect rect = view.visualRect(grid_->model()->index(row, column));
  const QPoint topLeft = view.viewport()->mapTo(grid_, rect.topLeft());
  // Adding the width gives the exclusive edge: 30 pixels from x = 40 end at Right 70, whereas
  // QRect::right() would say 69.
  return {topLeft.x(), topLeft.y(), topLeft.x() + rect.width(), topLeft.y() + rect.height()};
}

QImage CardGrid::Grab() {
  return grid_->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage CardGrid::Shown() {
  const QPoint origin = grid_->mapTo(&*window_, QPoint(0, 0));
  const QPixmap shown = window_->screen()->grabWindow(window_->winId(), origin.x(), origin.y(),
                                                      grid_->width(), grid_->height());
  return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

// Grows the window by what the grid lacks until the grid shows all of it.
void CardGrid::ShowWholeGrid() {
  QSize content;
  for (int column = 0; column < grid_->model()->columnCount(); ++column) {
    content.rwidth() += grid_->columnWidth(column);
  }
  for (int row = 0; row < grid_->model()->rowCount(); ++row)
    content.rheight() += grid_->rowHeight(row);
  const auto fits = [this, content] {
    const QSize viewport = grid_->viewport()->size();
    return viewport.width() >= content.width() && viewport.height() >= content.height();
  };
  // A map beside the grid that was short of room takes its share first.
  for (int attempt = 0; attempt < 3 && !fits(); ++attempt) {
    // Clamped at zero so that the window never shrinks: content of 600x300 in a viewport of
    // 500x350 asks for 100x0 more.
    const QSize lacking = (content - grid_->viewport()->size()).expandedTo(QSize(0, 0));
    window_->resize(window_->size() + lacking);
    if (QTest::qWaitFor(fits, 1000)) break;
  }
  if (!fits()) qFatal("the window cannot show the whole grid");
  QTest::qWait(0);  // the overlays are placed and the grown window painted
}

}  // namespace mincard::testing
