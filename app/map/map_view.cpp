#include "app/map/map_view.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "entry/function_column.h"

namespace mincard {

namespace {

// The map whose room the view asks for.
constexpr int kRoomVars = 5;

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // The card takes what the window gains; the user may widen the map by its splitter.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  Rebuild();
}

void MapView::SetContent(const MapContent& content) {
  if (content == content_) return;
  content_ = content;
  Rebuild();
}

QString MapView::WhyNoMap(int varCount) {
  if (varCount <= kMaxMapVars) return {};
  return QCoreApplication::translate(
             "MapView",
             "Карта Карно рисуется для 1–6 переменных: у функции %1 переменных её карты 4×4 уже не "
             "показывают соседние клетки рядом. Каждый шаг метода виден на карточке.")
      .arg(varCount);
}

void MapView::Rebuild() {
  if (content_.VarCount > kMaxMapVars) {
    picture_ = UndrawnMap(size(), WhyNoMap(content_.VarCount), font(), MapColoursOf(palette()));
    origin_ = QPoint();
    update();
    return;
  }
  const MapShape shape = MapShapeOf(content_.VarCount);
  placement_ = PlaceMap(shape, font(), CellToFit(shape, font(), size(), kMaxMapCell));
  picture_ = DrawnMap(content_, placement_, font(), MapColoursOf(palette()));
  // Centred across the view, at its top.
  origin_ = QPoint(std::max(0, (width() - placement_.Size.width()) / 2), 0);
  update();
}

MapPicture MapView::PictureToSave() const {
  if (content_.VarCount > kMaxMapVars) {
    return UndrawnMap(QSize(480, 160), WhyNoMap(content_.VarCount), font(),
                      MapColoursOf(palette()));
  }
  const MapShape shape = MapShapeOf(content_.VarCount);
  return DrawnMap(content_, PlaceMap(shape, font(), kPictureMapCell), font(),
                  MapColoursOf(palette()));
}

QString MapView::RowDescription(int row) const {
  const int n = content_.VarCount;
  if (row < 0 || row >= 1 << n) return {};
  QString letters;
  QString bits;
  for (int k = 0; k < n; ++k) {
    letters += QLatin1Char(static_cast<char>('A' + k));
    bits += row >> (n - 1 - k) & 1 ? QLatin1Char('1') : QLatin1Char('0');
  }
  const RowValue value = content_.Values[static_cast<std::size_t>(row)];
  if (value == RowValue::DontCare) {
    return QCoreApplication::translate("MapView", "Строка %1: %2 = %3, F не определена")
        .arg(row)
        .arg(letters, bits);
  }
  return QCoreApplication::translate("MapView", "Строка %1: %2 = %3, F = %4")
      .arg(row)
      .arg(letters, bits, QString(QLatin1Char(ValueCharacter(value))));
}

int MapView::RowAt(QPoint point) const {
  if (content_.VarCount == 0 || content_.VarCount > kMaxMapVars) return -1;
  const std::optional<MapCell> cell = CellAt(placement_, point - origin_);
  return cell ? RowOfCell(placement_.Shape, *cell) : -1;
}

// Room for the map of five variables whatever the map now shows, so that the window's
// layout stays as it is when the number of variables changes; a smaller map takes
// larger cells, the four maps of six variables smaller ones. The card takes what the
// window gains; the cells grow as the user widens the view.
QSize MapView::sizeHint() const {
  return PlaceMap(MapShapeOf(kRoomVars), font(), kShownMapCell).Size;
}

// Where the window is short of room the map's cells shrink before the card does.
QSize MapView::minimumSizeHint() const {
  return PlaceMap(MapShapeOf(kRoomVars), font(), kMinMapCell).Size;
}

bool MapView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = RowDescription(RowAt(help->pos()));
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), picture_.Background);
  painter.translate(origin_);
  PaintMap(painter, picture_);
}

void MapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Rebuild();
}

void MapView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
    Rebuild();
    updateGeometry();
  }
}

void MapView::Point(int row) {
  if (row == pointed_) return;
  pointed_ = row;
  emit RowPointed(row);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  Point(RowAt(event->position().toPoint()));
  QWidget::mouseMoveEvent(event);
}

void MapView::mousePressEvent(QMouseEvent* event) {
  const int row = RowAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && row >= 0) {
    emit RowClicked(row);
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void MapView::leaveEvent(QEvent* event) {
  Point(-1);
  QWidget::leaveEvent(event);
}

}  // namespace mincard
