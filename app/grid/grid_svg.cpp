/*
 * Writes a grid as an SVG document in two passes. The first asks PictureGroupOf about each cell to
 * learn which groups occur; the second goes through GroupOrder and paints the cells of each
 * occurring group into an element of its own. The cells and lines are drawn by PaintGridCells on a
 * surface that writes into the same XML writer, so elements must be opened and closed around the
 * painting.
 */
#include "app/grid/grid_svg.h"

#include <QPainter>
#include <QTableView>
#include <QXmlStreamWriter>
#include <array>

#include "app/grid/grid_picture.h"
#include "app/grid/grid_roles.h"
#include "app/grid/svg_painting.h"
#include "display/legends.h"

namespace mincard {

namespace {

// The names of the card's categories, in the order of LegendTable::kStates.
constexpr std::array<const char*, LegendTable::kCount> kCategoryNames = {
    "csZero",     "csZeroDup", "csLong",  "csSingle",  "csAgain",
    "csSingleOn", "csCovered", "csMulti", "csDontCare"};

// Must hold each name that PictureGroupOf can return: a cell whose group is not listed here is
// left out of the document.
QStringList GroupOrder() {
  QStringList order{QStringLiteral("header"), QStringLiteral("labels"), QStringLiteral("cells")};
  for (const char* name : kCategoryNames) order.append(QString::fromLatin1(name));
  return order;
}

}  // namespace

QString PictureGroupOf(const QModelIndex& index) {
  const QVariant state = index.data(CellStateRole);
  // The category is tested before the fixed cells, so it wins for a cell that is both. IsCategory
  // also guards the lookup in kCategoryNames; a state that is no category falls through to the
  // tests below.
  if (state.isValid() && LegendTable::IsCategory(state.toInt())) {
    return QString::fromLatin1(
        kCategoryNames[static_cast<std::size_t>(LegendTable::Position(state.toInt()))]);
  }
  if (!index.data(FixedCellRole).toBool()) return QStringLiteral("cells");
  // The fixed cells of row 0 are the header, its corner included; a fixed cell of row 3 is a
  // label.
  return index.row() == 0 ? QStringLiteral("header") : QStringLiteral("labels");
}

QByteArray GridSvg(const QTableView& grid) {
  QStringList present;
  if (const QAbstractItemModel* model = grid.model()) {
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QString group = PictureGroupOf(model->index(row, column));
        if (!present.contains(group)) present.append(group);
      }
    }
  }

  const QSize size = GridPictureSize(grid);
  QByteArray document;
  QXmlStreamWriter writer(&document);
  writer.setAutoFormatting(true);
  writer.writeStartDocument();
  // Namespaces written before the first element are declared on that element, here the svg root.
  writer.writeDefaultNamespace(kSvgNamespace);
  writer.writeNamespace(kXlinkNamespace, QStringLiteral("xlink"));
  writer.writeStartElement(kSvgNamespace, QStringLiteral("svg"));
  writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
  writer.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
  writer.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
  writer.writeAttribute(QStringLiteral("viewBox"),
                        QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
  // The background comes first so that what follows is drawn over it. The attributes written next
  // still belong to this empty element, which needs no end.
  writer.writeEmptyElement(kSvgNamespace, QStringLiteral("rect"));
  writer.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
  writer.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
  const QWidget* viewport = grid.viewport();
  writer.writeAttribute(
      QStringLiteral("fill"),
      viewport->palette().color(QPalette::Active, viewport->backgroundRole()).name());

  // Each group's cells painted straight into the document, in an element of its own.
  SvgPainting surface(writer, size, grid.logicalDpiX());
  for (const QString& group : GroupOrder()) {
    if (!present.contains(group)) continue;
    writer.writeStartElement(kSvgNamespace, QStringLiteral("g"));
    writer.writeAttribute(QStringLiteral("id"), group);
    QPainter painter(&surface);
    PaintGridCells(
        painter, grid,
        [&group](const QModelIndex& index) { return PictureGroupOf(index) == group; }, false);
    // The painter ends before its group is closed, and so before the next painter begins on the
    // same surface.
    painter.end();
    writer.writeEndElement();
  }
  writer.writeStartElement(kSvgNamespace, QStringLiteral("g"));
  writer.writeAttribute(QStringLiteral("id"), QStringLiteral("grid"));
  QPainter painter(&surface);
  // Takes no cell and asks for the lines, which therefore lie over the cells painted before.
  PaintGridCells(
      painter, grid, [](const QModelIndex&) { return false; }, true);
  painter.end();
  writer.writeEndElement();
  writer.writeEndElement();
  writer.writeEndDocument();
  return document;
}

}  // namespace mincard
