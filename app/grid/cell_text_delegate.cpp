#include "app/grid/cell_text_delegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "app/grid/grid_roles.h"

namespace mincard {

namespace {

// The text starts this far right of and below the cell's top-left corner.
constexpr int kTextOffset = 2;

// A third of the way from the cell's own fill to the selection's colour: the row stands
// out and its marks stay readable.
QColor MarkedFill(const QColor& fill, const QColor& highlight) {
  return QColor::fromRgbF(fill.redF() + (highlight.redF() - fill.redF()) / 3,
                          fill.greenF() + (highlight.greenF() - fill.greenF()) / 3,
                          fill.blueF() + (highlight.blueF() - fill.blueF()) / 3);
}

// A ground that the model gives (Qt::BackgroundRole) takes the place of the palette's,
// except under the selection.
CellColours ColoursOf(const QStyleOptionViewItem& option, CellDrawState state,
                      const QVariant& ground) {
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
  const QPalette& palette = option.palette;
  if (state.Selected && !state.Focused) {
    return {palette.color(group, QPalette::Highlight),
            palette.color(group, QPalette::HighlightedText)};
  }
  CellColours colours = state.Fixed ? CellColours{palette.color(group, QPalette::Button),
                                                  palette.color(group, QPalette::ButtonText)}
                                    : CellColours{palette.color(group, QPalette::Base),
                                                  palette.color(group, QPalette::Text)};
  if (ground.isValid()) colours.Background = ground.value<QColor>();
  if (state.Marked)
    colours.Background = MarkedFill(colours.Background, palette.color(group, QPalette::Highlight));
  return colours;
}

void DrawFocusFrame(QPainter& painter, EdgeRect rect, const QColor& color) {
  QPen pen(color, 1, Qt::DotLine);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(
      QRect(rect.Left, rect.Top, rect.Right - rect.Left - 1, rect.Bottom - rect.Top - 1));
}

}  // namespace

void CellTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  // The grid's models give each cell a text and nothing else that initStyleOption reads
  // (font, alignment, decoration, check state), so the text is all the option lacks.
  QStyleOptionViewItem item(option);
  item.text = index.data(Qt::DisplayRole).toString();
  const CellDrawState state{(item.state & QStyle::State_Selected) != 0,
                            (item.state & QStyle::State_HasFocus) != 0,
                            index.data(FixedCellRole).toBool(), index.data(RowMarkRole).toBool()};
  const CellColours colours = ColoursOf(item, state, index.data(Qt::BackgroundRole));
  UseFont(item.font);
  if (!CellDrawings::CanReuse(*painter, colours.Background.alpha() == 255)) {
    PaintCell(*painter, item, index, state, colours);
    return;
  }
  CellLookKey key;
  key.AddNumber(static_cast<quint32>(item.rect.width()));
  key.AddNumber(static_cast<quint32>(item.rect.height()));
  key.AddNumber(static_cast<quint32>(painter->device()->devicePixelRatio()));
  key.AddNumber(colours.Background.rgba());
  key.AddNumber(colours.Text.rgba());
  key.AddNumber(state.Selected | state.Focused << 1 | state.Fixed << 2 | state.Marked << 3);
  key.AddText(item.text);
  AddMarksLook(key, index, state, item);
  drawings_.Paint(*painter, item.rect, key, [&](QPainter& cellPainter) {
    PaintCell(cellPainter, item, index, state, colours);
  });
}

void CellTextDelegate::PaintCell(QPainter& painter, const QStyleOptionViewItem& item,
                                 const QModelIndex& index, CellDrawState state,
                                 const CellColours& colours) const {
  const EdgeRect rect{item.rect.left(), item.rect.top(), item.rect.left() + item.rect.width(),
                      item.rect.top() + item.rect.height()};
  painter.save();
  painter.setClipRect(item.rect, Qt::IntersectClip);
  painter.fillRect(item.rect, colours.Background);
  painter.setFont(item.font);
  painter.setPen(colours.Text);
  const int drop = TextDrop(item.rect.height(), item.font);
  painter.drawStaticText(item.rect.topLeft() + QPoint(kTextOffset, kTextOffset + drop),
                         LaidOut(item.text, item.font));
  // The marks over the focus frame: a strike or an answer's frame along the cell's edge
  // stays whole on the current cell.
  if (state.Focused) DrawFocusFrame(painter, rect, colours.Text);
  PaintMarks(painter, index, rect, state, item, colours);
  painter.restore();
}

void CellTextDelegate::UseFont(const QFont& font) const {
  if (font == textsFont_) return;
  texts_.clear();
  drawings_.Clear();
  textsFont_ = font;
}

const QStaticText& CellTextDelegate::LaidOut(const QString& text, const QFont& font) const {
  auto found = texts_.find(text);
  if (found == texts_.end()) {
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    found = texts_.insert(text, laidOut);
  }
  return *found;
}

void CellTextDelegate::PaintMarks(QPainter&, const QModelIndex&, EdgeRect, CellDrawState,
                                  const QStyleOptionViewItem&, const CellColours&) const {}

void CellTextDelegate::AddMarksLook(CellLookKey&, const QModelIndex&, CellDrawState,
                                    const QStyleOptionViewItem&) const {}

int CardRowHeight(const QFont& font) {
  return QFontMetrics(font).height() + 6;
}

// The cell's height leaves out the grid line below it.
int TextDrop(int cellHeight, const QFont& font) {
  return std::max(0, (cellHeight + 1 - CardRowHeight(font)) / 2);
}

}  // namespace mincard
