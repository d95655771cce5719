#include "app/window/answers_box.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "app/window/box_place.h"

namespace mincard {

int TitleBarWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  // An icon and three buttons, each about as wide as the bar is high.
  const int buttons = 4 * (metrics.height() + 10);
  return metrics.horizontalAdvance(title) + buttons;
}

void ShowAnswersBox(QWidget& parent, const QString& text, const QWidget& over,
                    const QWidget& clearOf) {
  QMessageBox box(QMessageBox::Information, parent.windowTitle(), text, QMessageBox::Ok, &parent);
  // A message box takes its width from its text; a row of the title's width widens it.
  if (auto* layout = qobject_cast<QGridLayout*>(box.layout())) {
    layout->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                    QSizePolicy::Fixed),
                    layout->rowCount(), 0, 1, layout->columnCount());
  }
  box.adjustSize();
  PlaceBox(box, over, {&clearOf});
  box.exec();
}

}  // namespace mincard
