// The main window taken through the method for the drawing tests: its own grid paints
// the card, the overlays of the fixed row and column included, and its legends change
// only through the display settings window, as the user changes them.
#pragma once

#include <QImage>
#include <QTableView>
#include <array>
#include <span>
#include <string_view>

#include "app/grid/fixed_cells_table.h"
#include "display/figure_painter.h"
#include "display/legends.h"
#include "window_test_support.h"

namespace mincard::testing {

// A mark's colour that no cell text or fill uses.
inline constexpr BgrColour kMarkColour = 0x00A000;

// A function of 3 variables; after step 9 row 111 (grid row 8) is a struck zero row, in
// category 1 in every column, with no bars.
inline constexpr std::array<std::string_view, 8> kThreeVariableValues = {"0", "1", "1", "0",
                                                                         "1", "1", "1", "0"};
inline constexpr int kStruckZeroRow = 8;

// The pixels of the colour within the rectangle (right and bottom exclusive).
QList<QPoint> PixelsOf(const QImage& image, EdgeRect rect, const QColor& color);

// The points by row, then by column.
QList<QPoint> Sorted(QList<QPoint> points);

// The pixels of pixel row Top + 3, where the bars over the letters are drawn, that are in
// the colour, leaving out the cell's first and last columns, where the focus frame and a
// fixed cell's edge are drawn.
QList<int> BarRowPixels(const QImage& image, EdgeRect r, const QColor& color);

// The pixels of a line figure through the middle of the cell.
QList<QPoint> MiddleLine(EdgeRect cell);

// A function of five variables whose card holds categories 1, 2, 3, 4, 6, 7 and 8 after
// step 9, as a column and as the values of its rows.
inline constexpr std::string_view kFiveVariableColumn = "11010011101001100111010010110101";
std::array<std::string_view, 32> FiveVariableValues();

class CardGrid {
 public:
  // A shown window with varCount variables and the values in its function column, run
  // to step lastStep and grown until the whole grid is in view.
  CardGrid(std::uint8_t varCount, std::span<const std::string_view> values, std::uint32_t lastStep);

  // Runs the step; at step 10 the message box of the answers is closed, and the test
  // stops when it did not come.
  void RunStep(std::uint32_t step);
  MainWindow& Window() { return *window_; }
  const Card& GetCard() { return window_->GetCard(); }
  const LegendTable& Legends() { return window_->GetLegends(); }
  FixedCellsTable& Grid() { return *grid_; }

  // Saves the table to a settings file, loads it in the display settings window (Ctrl+T)
  // and closes that with OK. The test stops when the settings window or its file dialog
  // did not open or the file dialog did not take the file; false when the window then
  // shows other legends.
  [[nodiscard]] bool LoadLegends(const LegendTable& table);

  // The cell's rectangle in the coordinates of Grab() and Shown(): right and bottom
  // exclusive. A fixed cell's is where its overlay shows it.
  EdgeRect CellRect(int row, int column) const;
  // The grid painted anew.
  QImage Grab();
  // The grid as the window last painted it, without painting.
  QImage Shown();

 private:
  const QTableView& ViewShowing(int row, int column) const;
  void ShowWholeGrid();

  ShownWindow window_;
  FixedCellsTable* grid_;
  QTemporaryDir files_;
};

}  // namespace mincard::testing
