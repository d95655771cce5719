#include "app/grid/grid_svg.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QTableView>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>
#include <functional>
#include <optional>

#include "app/grid/grid_picture.h"
#include "app/grid/grid_roles.h"
#include "display/legends.h"

namespace mincard {

namespace {

const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
const QString kXlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");

// The names of the card's categories, in the order of LegendTable::kStates.
constexpr std::array<const char*, LegendTable::kCount> kCategoryNames = {
    "csZero",     "csZeroDup", "csLong",  "csSingle",  "csAgain",
    "csSingleOn", "csCovered", "csMulti", "csDontCare"};

QStringList GroupOrder() {
  QStringList order{QStringLiteral("header"), QStringLiteral("labels"), QStringLiteral("cells")};
  for (const char* name : kCategoryNames) order.append(QString::fromLatin1(name));
  return order;
}

// What one pass of painting draws, as an SVG document of the grid's size.
QByteArray DrawnSvg(const QTableView& grid, const std::function<void(QPainter&)>& paint) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  const QSize size = GridPictureSize(grid);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(grid.logicalDpiX());
  QPainter painter(&generator);
  paint(painter);
  painter.end();
  return buffer.data();
}

// Copies what a document draws, everything inside its root but its title and
// description, to a writer. QSvgGenerator opens a group at every change of pen, brush or
// font, so most of its groups hold one element or none: a group that holds nothing is
// left out, and one whose attributes are those of the group just closed goes on in it.
// Blanks between elements are layout, except in a text.
class DrawingCopier {
 public:
  explicit DrawingCopier(QXmlStreamWriter& writer) : writer_(writer) {}

  void Copy(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
      reader.readNext();
      if (reader.isStartElement()) {
        Start(reader);
      } else if (reader.isEndElement()) {
        End(reader);
      } else if (reader.isCharacters() && open_.size() > 1) {
        const QString& inner = open_.last().name;
        const bool inText = inner == QStringLiteral("text") || inner == QStringLiteral("tspan");
        if (!inText && reader.isWhitespace()) continue;
        WriteHeld();
        writer_.writeCurrentToken(reader);
      }
    }
    WriteHeld();
  }

 private:
  struct Element {
    QString name;
    QXmlStreamAttributes attributes;
  };

  bool IsGroup(const QXmlStreamReader& reader) const {
    return open_.size() > 1 && reader.name() == QStringLiteral("g");
  }

  void Start(QXmlStreamReader& reader) {
    const QString name = reader.name().toString();
    if (open_.size() == 1 && (name == QStringLiteral("title") || name == QStringLiteral("desc"))) {
      reader.skipCurrentElement();
      return;
    }
    const Element element{name, reader.attributes()};
    if (IsGroup(reader) && closed_ && closed_->attributes == element.attributes) {
      closed_.reset();  // the same group goes on
    } else {
      WriteHeld();
      if (IsGroup(reader)) {
        unwritten_ = element;
      } else if (!open_.isEmpty()) {
        writer_.writeCurrentToken(reader);
      }
    }
    open_.append(element);
  }

  void End(const QXmlStreamReader& reader) {
    const Element element = open_.takeLast();
    if (unwritten_) {
      unwritten_.reset();  // an empty group
    } else if (open_.size() > 1 && reader.name() == QStringLiteral("g")) {
      WriteHeld();
      closed_ = element;
    } else if (!open_.isEmpty()) {
      WriteHeld();
      writer_.writeCurrentToken(reader);
    }
  }

  // Writes the end of the group just closed, or the start of the group just opened,
  // now that something else comes.
  void WriteHeld() {
    if (closed_) {
      writer_.writeEndElement();
      closed_.reset();
    }
    if (unwritten_) {
      writer_.writeStartElement(kSvgNamespace, unwritten_->name);
      writer_.writeAttributes(unwritten_->attributes);
      unwritten_.reset();
    }
  }

  QXmlStreamWriter& writer_;
  QList<Element> open_;               // the elements open at the reader, the root first
  std::optional<Element> unwritten_;  // a group opened, not written while it is empty
  std::optional<Element> closed_;     // a group closed, its end not written yet
};

}  // namespace

QString PictureGroupOf(const QModelIndex& index) {
  const QVariant state = index.data(CellStateRole);
  if (state.isValid() && LegendTable::IsCategory(state.toInt())) {
    return QString::fromLatin1(
        kCategoryNames[static_cast<std::size_t>(LegendTable::Position(state.toInt()))]);
  }
  if (!index.data(FixedCellRole).toBool()) return QStringLiteral("cells");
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
  writer.writeDefaultNamespace(kSvgNamespace);
  writer.writeNamespace(kXlinkNamespace, QStringLiteral("xlink"));
  writer.writeStartElement(kSvgNamespace, QStringLiteral("svg"));
  writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
  writer.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
  writer.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
  writer.writeAttribute(QStringLiteral("viewBox"),
                        QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
  writer.writeEmptyElement(kSvgNamespace, QStringLiteral("rect"));
  writer.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
  writer.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
  const QWidget* viewport = grid.viewport();
  writer.writeAttribute(
      QStringLiteral("fill"),
      viewport->palette().color(QPalette::Active, viewport->backgroundRole()).name());

  const auto writeGroup = [&](const QString& id, const std::function<void(QPainter&)>& paint) {
    writer.writeStartElement(kSvgNamespace, QStringLiteral("g"));
    writer.writeAttribute(QStringLiteral("id"), id);
    DrawingCopier(writer).Copy(DrawnSvg(grid, paint));
    writer.writeEndElement();
  };
  for (const QString& group : GroupOrder()) {
    if (!present.contains(group)) continue;
    writeGroup(group, [&grid, &group](QPainter& painter) {
      PaintGridCells(
          painter, grid,
          [&group](const QModelIndex& index) { return PictureGroupOf(index) == group; }, false);
    });
  }
  writeGroup(QStringLiteral("grid"), [&grid](QPainter& painter) {
    PaintGridCells(
        painter, grid, [](const QModelIndex&) { return false; }, true);
  });
  writer.writeEndElement();
  writer.writeEndDocument();
  return document;
}

}  // namespace mincard
