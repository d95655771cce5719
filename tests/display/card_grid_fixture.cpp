#include "card_grid_fixture.h"

#include <QFontMetrics>
#include <QHeaderView>

#include "engine/masks.h"

namespace mincard::testing {

namespace {

QString ToQString(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CardGrid::CardGrid(std::uint8_t varCount, std::span<const std::string_view> values,
                   std::uint32_t lastStep)
    : values_(values.begin(), values.end()) {
  method_.Restart(varCount);
  for (std::uint32_t step = 1; step <= lastStep; ++step) RunStep(step);
  SetDefaultLegends(legends_);

  const Card& card = GetCard();
  QFont font = grid_.font();
  font.setBold(true);
  font.setPixelSize(16);
  grid_.setFont(font);
  grid_.horizontalHeader()->hide();
  grid_.verticalHeader()->hide();
  grid_.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_.setRowCount(card.CombCount + 1);
  grid_.setColumnCount(card.CombCount);

  const QFontMetrics metrics(font);
  for (int column = 0; column < card.CombCount; ++column) {
    const QString header =
        column == 0 ? QStringLiteral("Func")
                    : ToQString(MaskLetters(card.ColumnOrder[column].Mask, card.TopBit).View());
    for (int row = 0; row <= card.CombCount; ++row) {
      const bool label = column == 0 && row > 0;
      auto* item = new QTableWidgetItem(label ? QStringLiteral("   ") + ToQString(values_[row - 1])
                                              : header);
      if (row == 0 || column == 0) item->setFlags(Qt::ItemIsEnabled);
      grid_.setItem(row, column, item);
    }
    grid_.setColumnWidth(column, metrics.horizontalAdvance(header + QStringLiteral("  ")));
  }
  for (int row = 0; row <= card.CombCount; ++row) grid_.setRowHeight(row, metrics.height() + 6);

  delegate_ = std::make_unique<CardCellDelegate>(&GetCard(), &legends_);
  grid_.setItemDelegate(delegate_.get());
  grid_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Large enough to show every cell.
  const int frame = 2 * grid_.frameWidth();
  int width = frame;
  for (int column = 0; column < card.CombCount; ++column) width += grid_.columnWidth(column);
  int height = frame;
  for (int row = 0; row <= card.CombCount; ++row) height += grid_.rowHeight(row);
  grid_.resize(width, height);
}

void CardGrid::RunStep(std::uint32_t step) {
  method_.RunStep(step, values_);
}

EdgeRect CardGrid::CellRect(int row, int column) const {
  const QRect rect = grid_.visualRect(grid_.model()->index(row, column));
  const QPoint topLeft = grid_.viewport()->mapTo(&grid_, rect.topLeft());
  return {topLeft.x(), topLeft.y(), topLeft.x() + rect.width(), topLeft.y() + rect.height()};
}

QImage CardGrid::Grab() {
  return grid_.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace mincard::testing
