// What the window's benchmarks share: closing the answers' message box once painted, and
// the next step by the menu's command.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace mincard::bench {

// Closes the answers' message box once it has been painted, and with it what the
// window under it had to paint; `painted` is called just before. What closing the box
// brings (the window turns active again and is painted anew) answers the user's OK,
// not the step.
class BoxCloser : public QObject {
 public:
  explicit BoxCloser(std::function<void()> painted) : painted_(std::move(painted)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<QMessageBox*>(watched)) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        QApplication::processEvents();
        painted_();
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
      });
    }
    return false;
  }

 private:
  std::function<void()> painted_;
};

// The next step, by the menu's command.
inline void NextStep(QWidget& shown) {
  shown.findChild<QAction*>(QStringLiteral("nextAction"))->trigger();
}

}  // namespace mincard::bench
