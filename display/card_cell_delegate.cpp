#include "display/card_cell_delegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "engine/masks.h"

namespace mincard {

namespace {

// The text starts this far right of and below the cell's top-left corner.
constexpr int kTextOffset = 2;
// The ellipse of the label column keeps clear of the fixed cell's edge.
constexpr FigureInsets kCardInsets{2, 4, 0};
// The ellipse of the label column keeps clear of the fixed cell's edge.
constexpr FigureInsets kLabelColumnInsets{2, 4, 1};
// Bars are drawn over at most this many letters.
constexpr int kMaxBars = 8;

struct CellColours {
  QColor Background;
  QColor Text;
};

CellColours ColoursOf(const QStyleOptionViewItem& option, CellDrawState state) {
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
  const QPalette& palette = option.palette;
  if (state.Selected && !state.Focused) {
    return {palette.color(group, QPalette::Highlight),
            palette.color(group, QPalette::HighlightedText)};
  }
  if (state.Fixed) {
    return {palette.color(group, QPalette::Button), palette.color(group, QPalette::ButtonText)};
  }
  return {palette.color(group, QPalette::Base), palette.color(group, QPalette::Text)};
}

// How far the letters and their bars move down in a cell taller than the card's rows:
// they stay in the middle, where the figures of a taller cell expect them.
// The cell's height leaves out the grid line below it.
int TextDrop(int cellHeight, const QFont& font) {
  return std::max(0, (cellHeight + 1 - CardRowHeight(font)) / 2);
}

// The figures of a selected cell get a pale outline, so that they stand out from the
// selection's fill in any colour.
void DrawOutlinedFigures(QPainter& painter, EdgeRect rect, const TLegendEntry& legend,
                         FigureInsets insets, const QColor& fill) {
  const QColor outline = QColor::fromRgbF(
      0.75f + 0.25f * fill.redF(), 0.75f + 0.25f * fill.greenF(), 0.75f + 0.25f * fill.blueF());
  for (const QPoint shift : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
    painter.save();
    painter.translate(shift);
    DrawFigures(painter, rect, legend.Figures, outline, insets);
    painter.restore();
  }
  DrawFigures(painter, rect, legend.Figures, ToQColor(legend.Color), insets);
}

QRect ToQRect(EdgeRect rect) {
  return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// The raised edge of a fixed cell: light at the top and left, dark at the bottom and right.
void DrawRaisedEdge(QPainter& painter, EdgeRect rect, const QPalette& palette) {
  const auto [left, top, right, bottom] = rect;
  SetMarkPen(painter, palette.color(QPalette::Light));
  DrawLine(painter, {left, bottom - 1}, {left, top});
  DrawLine(painter, {left, top}, {right, top});
  SetMarkPen(painter, palette.color(QPalette::Dark));
  DrawLine(painter, {right - 1, top + 1}, {right - 1, bottom});
  DrawLine(painter, {left + 1, bottom - 1}, {right - 1, bottom - 1});
}

void DrawFocusFrame(QPainter& painter, EdgeRect rect, const QColor& color) {
  QPen pen(color, 1, Qt::DotLine);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(ToQRect(rect).adjusted(0, 0, -1, -1));
}

}  // namespace

CardCellDelegate::CardCellDelegate(const Card* card, const LegendTable* legends, QObject* parent)
    : QStyledItemDelegate(parent), card_(card), legends_(legends) {}

void CardCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem item(option);
  initStyleOption(&item, index);
  const EdgeRect rect{item.rect.left(), item.rect.top(), item.rect.left() + item.rect.width(),
                      item.rect.top() + item.rect.height()};
  const CellDrawState state{(item.state & QStyle::State_Selected) != 0,
                            (item.state & QStyle::State_HasFocus) != 0,
                            index.row() == 0 || index.column() == 0};
  const CellColours colours = ColoursOf(item, state);

  painter->save();
  painter->setClipRect(item.rect, Qt::IntersectClip);
  painter->fillRect(item.rect, colours.Background);
  painter->setFont(item.font);
  painter->setPen(colours.Text);
  const int drop = TextDrop(item.rect.height(), item.font);
  painter->drawText(item.rect.adjusted(kTextOffset, kTextOffset + drop, 0, 0),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item.text);
  sgTableDrawCell(*painter, index.column(), index.row(), rect, state, item.font,
                  colours.Background);
  if (state.Fixed) DrawRaisedEdge(*painter, rect, item.palette);
  if (state.Focused) DrawFocusFrame(*painter, rect, colours.Text);
  painter->restore();
}

void CardCellDelegate::sgTableDrawCell(QPainter& painter, int col, int row, EdgeRect rect,
                                       CellDrawState state, const QFont& font,
                                       const QColor& fill) const {
  if (row < 1 || card_ == nullptr || legends_ == nullptr) return;
  if (row > card_->CombCount || col < 0 || col >= card_->CombCount) return;
  const int cardRow = row - 1;

  const int cellState = card_->CardState[cardRow][col];
  if (LegendTable::IsCategory(cellState)) {
    const TLegendEntry& legend = (*legends_)[cellState];
    const FigureInsets insets = col == 0 ? kLabelColumnInsets : kCardInsets;
    if (state.Selected && !state.Focused) {
      DrawOutlinedFigures(painter, rect, legend, insets, fill);
    } else {
      DrawFigures(painter, rect, legend.Figures, ToQColor(legend.Color), insets);
    }
  }

  const int w = QFontMetrics(font).horizontalAdvance(QLatin1Char('A'));
  const ShortText pattern =
      RowPattern(static_cast<std::uint8_t>(cardRow), card_->ColumnOrder[col].Mask);
  const std::string_view bits = pattern.View();
  const int barCount = std::min(static_cast<int>(bits.size()), kMaxBars);
  SetMarkPen(painter, state.Selected && !state.Focused ? ToQColor(clWhite) : ToQColor(clBlack));
  for (int i = 1; i <= barCount; ++i) {
    if (bits[i - 1] != '0') continue;
    const int x = rect.Left + 3 + (i - 1) * w;
    const int y = rect.Top + TextDrop(rect.Bottom - rect.Top, font) + 3;
    DrawLine(painter, {x + 1, y}, {x + w - 2, y});
  }
}

int CardRowHeight(const QFont& font) {
  return QFontMetrics(font).height() + 6;
}

}  // namespace mincard
