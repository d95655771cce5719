/*
 * Turns the content of a map and its pixel placement into the lists of a MapPicture, and paints
 * such lists. DrawnMap runs the stages: labels and grid lines map by map, a cell for each row,
 * then for each loop its level, the bands of its pieces and the bands of its links. Rectangles
 * come from the placement functions and blocks from LoopPieces and LoopLinks; the helpers here add
 * insets, colours and fonts. What lies over what is settled in PaintMap, which paints one kind of
 * shape after another.
 */
#include "app/map/map_picture.h"

#include <QPainter>
#include <algorithm>

#include "app/grid/answer_highlight.h"
#include "app/grid/grid_roles.h"
#include "engine/masks.h"
#include "entry/function_column.h"

namespace mincard {

namespace {

// How far in a loop of the level stands: each level a step further, the steps smaller
// in small cells so that the innermost loop keeps room inside a single cell.
int LoopInset(int cell, int level) {
  // Half a cell's inside, less the first inset and one band, is shared by the three further
  // levels. A cell of 32 leaves 15 - 6 = 9, so the levels stand 3, 6, 9 and 12 in. A cell of 44
  // leaves 15, whose third, 5, is cut to kLoopStep; a cell of 20 leaves 3, a step of 1.
  const int room = (cell - 1) / 2 - kLoopInset - kLoopWidth;
  const int step = std::clamp(room / (kLoopLevels - 1), 0, kLoopStep);
  return kLoopInset + level * step;
}

QString Latin(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void AddGridLines(MapPicture& picture, const MapPlacement& placement, int map) {
  const QRect cells = MapRect(placement, map);
  const MapShape& shape = placement.Shape;
  // One line more than there are rows, so that the last one closes the map. MapRect is a pixel
  // larger than its cells for this: with 4 rows of 32 the last line, at top + 128, is exactly
  // cells.bottom().
  for (int row = 0; row <= shape.Rows; ++row) {
    const int y = cells.top() + row * placement.Cell;
    picture.Lines.emplace_back(cells.left(), y, cells.right(), y);
  }
  for (int column = 0; column <= shape.Columns; ++column) {
    const int x = cells.left() + column * placement.Cell;
    picture.Lines.emplace_back(x, cells.top(), x, cells.bottom());
  }
}

void AddLabels(MapPicture& picture, const MapPlacement& placement, int map, const MapLabels& labels,
               const MapColours& colours) {
  const auto centred = static_cast<int>(Qt::AlignCenter);
  const MapShape& shape = placement.Shape;
  // Titles are indexed by map, so a list that is not empty needs an entry for each map.
  if (!labels.Titles.empty()) {
    picture.Texts.push_back({TitleRect(placement, map),
                             Latin(labels.Titles[static_cast<std::size_t>(map)]), colours.Text,
                             MapFont::Label, centred});
  }
  picture.Texts.push_back(
      {CornerRect(placement, map), Latin(labels.Corner), colours.Text, MapFont::Label, centred});
  for (int row = 0; row < shape.Rows; ++row) {
    picture.Texts.push_back({RowLabelRect(placement, map, row),
                             Latin(labels.RowValues[static_cast<std::size_t>(row)]), colours.Text,
                             MapFont::Label, centred});
  }
  for (int column = 0; column < shape.Columns; ++column) {
    picture.Texts.push_back({ColumnLabelRect(placement, map, column),
                             Latin(labels.ColumnValues[static_cast<std::size_t>(column)]),
                             colours.Text, MapFont::Label, centred});
  }
}

void AddCell(MapPicture& picture, const MapContent& content, const MapPlacement& placement, int row,
             const MapColours& colours) {
  const QRect rect = CellRect(placement, CellOfRow(placement.Shape, row));
  const auto r = static_cast<std::size_t>(row);
  const bool greyed = content.Greyed[r];
  // A differing row keeps its own ground even when it is greyed; the greying then shows only in
  // the colour of its value.
  picture.Fills.push_back({rect, content.Differing[r] ? colours.Differing
                                 : greyed             ? colours.Greyed
                                                      : colours.Cell});
  picture.Texts.push_back({rect, QString(QLatin1Char(ValueCharacter(content.Values[r]))),
                           greyed ? colours.GreyedText : colours.Text, MapFont::Value,
                           static_cast<int>(Qt::AlignCenter)});
  const QRect corner = rect.adjusted(2, 1, -2, -1);
  picture.Texts.push_back({corner, QString::number(row), colours.RowNumber, MapFont::RowNumber,
                           static_cast<int>(Qt::AlignRight | Qt::AlignBottom)});
}

}  // namespace

MapColours MapColoursOf(const QPalette& palette) {
  const QColor text = palette.color(QPalette::Active, QPalette::Text);
  // The values fill MapColours by position, so their order must follow the order of its fields.
  return {palette.color(QPalette::Active, QPalette::Window),
          palette.color(QPalette::Active, QPalette::Base),
          QColor(0xD8, 0xD8, 0xD8),
          QColor::fromRgba(kDifferingRowGround),
          text,
          QColor(0x90, 0x90, 0x90),
          QColor(0x80, 0x80, 0x80),
          text};
}

std::vector<QRect> PieceBands(const MapPlacement& placement, const LoopPiece& piece, int level) {
  // PieceRect leaves out the grid lines round the block, and right and bottom below are ends, one
  // past the last painted pixel. Take a single cell of 32 in a map that starts at 0: it covers 1
  // to 31. Closed at level 0 it gives left 4 and right 29, three free pixels on either side; open
  // it gives 0 and 33, which takes in both grid lines.
  const QRect block = PieceRect(placement, piece);
  const int inset = LoopInset(placement.Cell, level);
  // An open side reaches the edge's grid line, a closed one stands inset.
  const int left = piece.OpenLeft ? block.left() - 1 : block.left() + inset;
  const int top = piece.OpenTop ? block.top() - 1 : block.top() + inset;
  const int right = piece.OpenRight ? block.right() + 2 : block.right() + 1 - inset;
  const int bottom = piece.OpenBottom ? block.bottom() + 2 : block.bottom() + 1 - inset;
  std::vector<QRect> bands;
  if (!piece.OpenTop) bands.emplace_back(left, top, right - left, kLoopWidth);
  if (!piece.OpenBottom) bands.emplace_back(left, bottom - kLoopWidth, right - left, kLoopWidth);
  // The horizontal bands own the corners, so the side bands begin and end inside them and no pixel
  // is covered twice. On an open side there is no such band, and the sides run on to the grid
  // line.
  const int sideTop = piece.OpenTop ? top : top + kLoopWidth;
  const int sideBottom = piece.OpenBottom ? bottom : bottom - kLoopWidth;
  if (!piece.OpenLeft) bands.emplace_back(left, sideTop, kLoopWidth, sideBottom - sideTop);
  if (!piece.OpenRight) {
    bands.emplace_back(right - kLoopWidth, sideTop, kLoopWidth, sideBottom - sideTop);
  }
  return bands;
}

QRect LinkBand(const MapPlacement& placement, const LoopLink& link, int level) {
  const QRect from = MapRect(placement, link.From);
  const QRect to = MapRect(placement, link.To);
  // The offset is 6 * level - 1: level 0 covers -1 to 1 about the middle and level 1 covers 5 to
  // 7, which leaves a band's width free between them.
  const QPoint middle = PieceRect(placement, link.Piece).center();
  // Loops on the same cells stand one beside the other across the gap as well.
  const int offset = level * kLoopWidth * 2 - kLoopWidth / 2;
  if (link.SideBySide) {
    // The band runs from cells to cells, so it crosses the label column of the second map as well
    // as the gap. From must be the left map, or the width turns negative.
    return {from.right() + 1, middle.y() + offset, to.left() - from.right() - 1, kLoopWidth};
  }
  return {middle.x() + offset, from.bottom() + 1, kLoopWidth, to.top() - from.bottom() - 1};
}

MapPicture DrawnMap(const MapContent& content, const MapPlacement& placement, const QFont& labels,
                    const MapColours& colours) {
  MapPicture picture;
  picture.Size = placement.Size;
  picture.Background = colours.Background;
  picture.LineColour = colours.Line;
  picture.LabelFont = MapLabelFont(labels, placement.Cell);
  picture.ValueFont = labels;
  // The lower bounds take over in small cells: a cell of 44 gives values of 17 pixels, a cell of
  // 20 would give 8 and gets 10.
  picture.ValueFont.setPixelSize(std::max(10, placement.Cell * 2 / 5));
  picture.ValueFont.setBold(true);
  picture.RowNumberFont = labels;
  picture.RowNumberFont.setPixelSize(std::max(7, placement.Cell / 5));
  picture.RowNumberFont.setBold(false);
  // Without variables the picture keeps its size, colours and fonts but has no shapes.
  if (content.VarCount == 0) return picture;

  const MapShape& shape = placement.Shape;
  const MapLabels texts = LabelsOf(shape);
  for (int map = 0; map < shape.Maps; ++map) {
    AddLabels(picture, placement, map, texts, colours);
    AddGridLines(picture, placement, map);
  }
  // The rows are counted by the placement's shape but looked up in the content, so both must be
  // for the same number of variables.
  for (int row = 0; row < 1 << shape.VarCount; ++row)
    AddCell(picture, content, placement, row, colours);
  for (std::size_t k = 0; k < content.Loops.size(); ++k) {
    const MapLoop& loop = content.Loops[k];
    // The level depends on the loops earlier in the list, so reordering them moves their bands.
    // Pieces and links share it, which keeps a loop at one level on all its maps.
    const int level = LoopLevel(std::span<const MapLoop>(content.Loops), k,
                                [](const MapLoop& l) -> const Conjunction& { return l.Value; });
    for (const LoopPiece& piece : LoopPieces(shape, loop.Value.Mask, loop.Value.Row)) {
      for (const QRect& band : PieceBands(placement, piece, level)) {
        picture.Bands.push_back({band, loop.Colour, !loop.Solid});
      }
    }
    for (const LoopLink& link : LoopLinks(shape, loop.Value.Mask, loop.Value.Row)) {
      picture.Links.push_back({LinkBand(placement, link, level), loop.Colour, !loop.Solid});
    }
  }
  return picture;
}

MapPicture UndrawnMap(QSize size, const QString& why, const QFont& font,
                      const MapColours& colours) {
  MapPicture picture;
  picture.Size = size;
  picture.Background = colours.Background;
  picture.LineColour = colours.Line;
  // The one text uses MapFont::Label, so the other two fonts can stay unset.
  picture.LabelFont = font;
  picture.Texts.push_back({QRect(QPoint(0, 0), size).adjusted(8, 8, -8, -8), why, colours.Text,
                           MapFont::Label, static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap)});
  return picture;
}

void PaintMap(QPainter& painter, const MapPicture& picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRect(QPoint(0, 0), picture.Size), picture.Background);
  for (const MapFill& fill : picture.Fills) painter.fillRect(fill.Rect, fill.Colour);
  // A cosmetic pen stays one device pixel wide however the painter is scaled, so the lines do not
  // thicken in a picture drawn at twice the size.
  QPen line(picture.LineColour, 1);
  line.setCosmetic(true);
  painter.setPen(line);
  painter.drawLines(picture.Lines.data(), static_cast<int>(picture.Lines.size()));
  for (const MapText& text : picture.Texts) {
    painter.setFont(text.Font == MapFont::Value       ? picture.ValueFont
                    : text.Font == MapFont::RowNumber ? picture.RowNumberFont
                                                      : picture.LabelFont);
    painter.setPen(text.Colour);
    painter.drawText(text.Rect, text.Alignment, text.Text);
  }
  // Bands come last so that the loops lie over the cells, lines and texts.
  for (const std::vector<MapBand>* bands : {&picture.Bands, &picture.Links}) {
    for (const MapBand& band : *bands) {
      DrawBand(painter, band.Rect.left(), band.Rect.top(), band.Rect.width(), band.Rect.height(),
               band.Colour, band.Dashed);
    }
  }
  painter.restore();
}

}  // namespace mincard
