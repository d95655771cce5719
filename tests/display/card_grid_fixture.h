// A card grid for the drawing tests, set up as the main window sets up its grid: every
// cell an item, row 0 and column 0 fixed and not selectable, a bold 16-pixel font and
// each column as wide as its header text with two blanks.
#pragma once

#include <QImage>
#include <QTableWidget>
#include <memory>
#include <span>
#include <string_view>

#include "display/card_cell_delegate.h"
#include "display/figure_painter.h"
#include "display/legends.h"
#include "engine/method.h"

namespace mincard::testing {

class CardGrid {
 public:
  // Runs steps 0 to lastStep on the function of the values, fills the grid from the card
  // and installs the delegate with the default legends.
  CardGrid(std::uint8_t varCount, std::span<const std::string_view> values, std::uint32_t lastStep);

  void RunStep(std::uint32_t step);
  const Card& GetCard() const { return method_.GetCard(); }
  LegendTable& Legends() { return legends_; }
  QTableWidget& Grid() { return grid_; }

  // The cell's rectangle in the coordinates of Grab(): right and bottom exclusive.
  EdgeRect CellRect(int row, int column) const;
  // The whole grid as it paints now.
  QImage Grab();

 private:
  std::vector<std::string_view> values_;
  Method method_;
  LegendTable legends_;
  QTableWidget grid_;
  std::unique_ptr<CardCellDelegate> delegate_;
};

}  // namespace mincard::testing
