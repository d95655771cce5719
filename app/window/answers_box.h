// The box that announces the answers after the last step: over the card, clear of the
// map beside it, and wide enough for its title, which window managers cut short in a
// box sized to its text alone.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace mincard {

// The room kept between the box and what it keeps clear of: enough for the frame and
// title bar that a window manager adds around it.
inline constexpr int kBoxClearance = 32;

// Where a box of the size stands, on the screen: centred over `over`, or when that
// covers `clearOf`, beside it (to its left, its right, above it or below it, the first
// that the screen has room for). An invalid clearOf keeps nothing clear.
QPoint BoxPlace(QSize box, const QRect& over, const QRect& clearOf, const QRect& screen);

// The width that a title bar needs to show the text whole, with its buttons.
int TitleBarWidth(const QString& title);

// Shows the parent's title and the text in a modal box with OK, placed by BoxPlace over
// the widget `over` and clear of `clearOf` when that is shown; returns when it closes.
void ShowAnswersBox(QWidget& parent, const QString& text, const QWidget& over,
                    const QWidget& clearOf);

}  // namespace mincard
