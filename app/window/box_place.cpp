#include "app/window/box_place.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace mincard {

namespace {

QRect GlobalRect(const QWidget& widget) {
  return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

}  // namespace

QPoint BoxPlace(QSize box, const QRect& over, const QRect& clearOf, const QRect& screen) {
  const QPoint centred(over.x() + (over.width() - box.width()) / 2,
                       over.y() + (over.height() - box.height()) / 2);
  // The frame that the window manager adds is not known before the box shows: the
  // clearance leaves room for it.
  const auto framed = [box](QPoint place) {
    return QRect(place - QPoint(kBoxClearance, kBoxClearance),
                 box + QSize(2 * kBoxClearance, 2 * kBoxClearance));
  };
  const auto onScreen = [box, &screen](QPoint place) {
    return QPoint(std::clamp(place.x(), screen.left(),
                             std::max(screen.left(), screen.right() + 1 - box.width())),
                  std::clamp(place.y(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - box.height())));
  };
  if (!clearOf.isValid()) return onScreen(centred);
  const int d = kBoxClearance;
  const QPoint candidates[] = {
      centred,
      {clearOf.left() - d - box.width(), centred.y()},  // left of it
      {clearOf.right() + 1 + d, centred.y()},           // right of it
      {centred.x(), clearOf.top() - d - box.height()},  // above it
      {centred.x(), clearOf.bottom() + 1 + d},          // below it
  };
  for (const QPoint candidate : candidates) {
    const QPoint place = onScreen(candidate);
    if (!framed(place).intersects(clearOf)) return place;
  }
  return onScreen(centred);  // no room anywhere: the screen is smaller than the two
}

void PlaceBox(QWidget& box, const QWidget& over, const QList<const QWidget*>& clearOf) {
  QRect avoided;
  for (const QWidget* widget : clearOf) {
    if (widget->isVisible()) avoided |= GlobalRect(*widget);
  }
  const QScreen* screen = over.screen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  box.move(BoxPlace(box.size(), GlobalRect(over), avoided,
                    available.isValid() ? available : GlobalRect(*over.window())));
}

}  // namespace mincard
