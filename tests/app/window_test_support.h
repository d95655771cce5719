// Helpers of the window tests: finding the window's controls, answering its modal
// dialogs, and reading the grid.
#pragma once

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/main_window.h"

// A control of the window by its object name; the test stops when there is none.
template <class T>
T* Child(const QWidget& window, const char* name) {
  T* child = window.findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no control named %s", name);
  return child;
}

// Runs answer on the next modal dialog, once it has opened. Call it just before the
// command that opens the dialog.
inline void WhenModalOpens(std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    poll->stop();
    poll->deleteLater();
    answer(modal);
  });
  poll->start();
}

// The texts of one grid column below the header, joined.
inline QString ColumnText(const QTableWidget* grid, int column) {
  QString text;
  for (int row = 1; row < grid->rowCount(); ++row) text += grid->item(row, column)->text();
  return text;
}

// Replaces the spin box's text by typing, as the user does.
inline void Type(QAbstractSpinBox* spin, const QString& text) {
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(spin, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(spin, text);
  }
}

// A shown main window that reads its step texts from a directory without messages.txt.
class ShownWindow {
 public:
  ShownWindow() : window_(messages_.path()) {
    window_.show();
    if (!QTest::qWaitForWindowActive(&window_)) qFatal("the main window did not become active");
  }
  TfmMinimizingCard& operator*() { return window_; }
  TfmMinimizingCard* operator->() { return &window_; }

 private:
  QTemporaryDir messages_;
  TfmMinimizingCard window_;
};
