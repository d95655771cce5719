// The search of the last step on its own thread, at six and seven variables: while it
// runs, a progress bar (the time against the time limit) and a Cancel button stand in
// the button bar and Next waits; the window takes every other command meanwhile.
#include "app/session/window_session.h"
#include "app/window/main_window.h"
#include "ui_main_window.h"

namespace mincard {

void MainWindow::ShowSearchStarted() {
  const double seconds = session_->Get().Limits().Seconds;
  // Without a time limit the bar only says that the search goes on.
  ui_->searchProgress->setRange(0, seconds > 0 ? static_cast<int>(seconds * 1000) : 0);
  ui_->searchProgress->setValue(0);
  ShowSearchProgress(0, 0, 0);
  ui_->searchProgress->show();
  ui_->cancelSearchButton->show();
  ui_->nextButton->setEnabled(false);
  ui_->nextAction->setEnabled(false);
}

void MainWindow::ShowSearchProgress(quint64 nodes, quint64 found, qint64 milliseconds) {
  QProgressBar* bar = ui_->searchProgress;
  if (bar->maximum() > 0)
    bar->setValue(static_cast<int>(std::min<qint64>(milliseconds, bar->maximum())));
  bar->setFormat(tr("Поиск ответов: ветвей %1, ответов %2").arg(nodes).arg(found));
}

void MainWindow::ShowSearchEnded() {
  ui_->searchProgress->hide();
  ui_->cancelSearchButton->hide();
  const bool canGoOn = !session_->Get().Finished();
  ui_->nextButton->setEnabled(canGoOn);
  ui_->nextAction->setEnabled(canGoOn);
}

}  // namespace mincard
