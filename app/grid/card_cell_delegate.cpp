#include "app/grid/card_cell_delegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "app/grid/answer_highlight.h"
#include "app/grid/grid_roles.h"

namespace mincard {

namespace {

// The ellipse of the label column keeps clear of the fixed cell's edge.
constexpr FigureInsets kLabelColumnInsets{2, 4, 1};
// Bars are drawn over at most this many letters.
constexpr int kMaxBars = 8;

// The figures of a selected cell get a pale outline, so that they stand out from the
// selection's fill in any colour.
void DrawOutlinedFigures(QPainter& painter, EdgeRect rect, const LegendEntry& legend,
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

}  // namespace

CardCellDelegate::CardCellDelegate(const LegendTable& legends, QObject* parent)
    : CellTextDelegate(parent), legends_(legends) {}

void CardCellDelegate::PaintMarks(QPainter& painter, const QModelIndex& index, EdgeRect rect,
                                  CellDrawState state, const QStyleOptionViewItem& item,
                                  const CellColours& colours) const {
  DrawCell(painter, index, rect, state, item.font, colours.Background);
  if (state.Fixed) DrawRaisedEdge(painter, rect, item.palette);
  // The shown answer over the marks: frames along the cell's edges, bands under headers.
  const QVariant cover = index.data(CoverFrameRole);
  if (cover.isValid()) DrawCoverFrame(painter, rect, cover.value<CoverMark>());
  const QVariant band = index.data(ColumnHighlightRole);
  if (band.isValid()) DrawColumnBand(painter, rect, band.value<QList<QColor>>());
}

void CardCellDelegate::AddMarksLook(CellLookKey& key, const QModelIndex& index, CellDrawState state,
                                    const QStyleOptionViewItem& item) const {
  const QVariant cellState = index.data(CellStateRole);
  const int code = cellState.isValid() ? cellState.toInt() : -1;
  key.AddNumber(static_cast<quint32>(code));
  if (LegendTable::IsCategory(code)) {
    key.AddNumber(legends_[code].Figures);
    key.AddNumber(legends_[code].Color);
    key.AddNumber(index.column() == 0);
  }
  const CellBars bars = index.data(CellBarsRole).value<CellBars>();
  key.AddNumber(static_cast<quint32>(bars.Clause) << 16 | static_cast<quint32>(bars.Letters) << 8 |
                bars.Barred);
  if (state.Fixed) {
    key.AddNumber(item.palette.color(QPalette::Light).rgba());
    key.AddNumber(item.palette.color(QPalette::Dark).rgba());
  }
  const QVariant cover = index.data(CoverFrameRole);
  if (cover.isValid()) {
    const CoverMark mark = cover.value<CoverMark>();
    key.AddNumber(mark.Colour.rgba());
    key.AddNumber(mark.InEveryAnswer ? 2 : 1);
  } else {
    key.AddNumber(0);
  }
  const QList<QColor> band = index.data(ColumnHighlightRole).value<QList<QColor>>();
  key.AddNumber(static_cast<quint32>(band.size()));
  for (const QColor& colour : band) key.AddNumber(colour.rgba());
}

void CardCellDelegate::DrawCell(QPainter& painter, const QModelIndex& index, EdgeRect rect,
                                CellDrawState state, const QFont& font, const QColor& fill) const {
  const QVariant cellState = index.data(CellStateRole);
  if (!cellState.isValid()) return;  // the header row

  const int code = cellState.toInt();
  if (LegendTable::IsCategory(code)) {
    const LegendEntry& legend = legends_[code];
    const FigureInsets insets = index.column() == 0 ? kLabelColumnInsets : kCardInsets;
    if (state.Selected && !state.Focused) {
      DrawOutlinedFigures(painter, rect, legend, insets, fill);
    } else {
      DrawFigures(painter, rect, legend.Figures, ToQColor(legend.Color), insets);
    }
  }

  // Each letter takes the width of an A; the "or" between a clause's letters its own width.
  const QFontMetrics metrics(font);
  const int w = metrics.horizontalAdvance(QLatin1Char('A'));
  const CellBars bars = index.data(CellBarsRole).value<CellBars>();
  const int between = bars.Clause ? metrics.horizontalAdvance(kClauseOr) : 0;
  const int barCount = std::min(static_cast<int>(bars.Letters), kMaxBars);
  SetMarkPen(painter, state.Selected && !state.Focused ? ToQColor(clWhite) : ToQColor(clBlack));
  const int y = rect.Top + TextDrop(rect.Bottom - rect.Top, font) + 3;
  for (int letter = 0, x = rect.Left + 3; letter < barCount; ++letter, x += w + between) {
    if (bars.IsBarred(letter)) DrawLine(painter, {x + 1, y}, {x + w - 2, y});
  }
}

}  // namespace mincard
