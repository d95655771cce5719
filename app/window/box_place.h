// Where a box opens over the main window: clear of what it would hide (the map beside
// the card, or the card and the map), as far as the screen has room.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mincard {

// The room kept between the box and what it keeps clear of: enough for the frame and
// title bar that a window manager adds around it.
inline constexpr int kBoxClearance = 32;

// Where a box of the size stands, on the screen: centred over `over`, or when that
// covers `clearOf`, beside it (to its left, its right, above it or below it, the first
// that the screen has room for). An invalid clearOf keeps nothing clear.
QPoint BoxPlace(QSize box, const QRect& over, const QRect& clearOf, const QRect& screen);

// Moves the box, at the size it has now, to its place by BoxPlace: over the widget
// `over`, clear of those of clearOf that are shown, on the screen of `over`.
void PlaceBox(QWidget& box, const QWidget& over, const QList<const QWidget*>& clearOf);

}  // namespace mincard
