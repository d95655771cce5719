// The box that announces the answers after the last step: over the card, clear of the
// map beside it, and wide enough for its title, which window managers cut short in a
// box sized to its text alone.
#pragma once

#include <QString>

class QWidget;

namespace mincard {

// The width that a title bar needs to show the text whole, with its buttons.
int TitleBarWidth(const QString& title);

// Shows the parent's title and the text in a modal box with OK, placed by PlaceBox over
// the widget `over` and clear of `clearOf`; returns when it closes.
void ShowAnswersBox(QWidget& parent, const QString& text, const QWidget& over,
                    const QWidget& clearOf);

}  // namespace mincard
