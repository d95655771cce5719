#include "app/session/window_session.h"

#include <QTimer>

namespace mincard {

namespace {

// The timer's interval for a pause of whole seconds.
int PauseInterval(int seconds) {
  return seconds * 1000 + 1;
}

}  // namespace

WindowSession::WindowSession(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("windowSession"));
  timer_->setObjectName(QStringLiteral("advanceTimer"));
  timer_->setInterval(PauseInterval(kDefaultPauseSeconds));
  timer_->setTimerType(Qt::PreciseTimer);  // the pause is given to the millisecond
  connect(timer_, &QTimer::timeout, this, &WindowSession::Next);
}

void WindowSession::Tell(const Changes& changes) {
  if (!changes.Any()) return;
  telling_ = true;
  emit Changed(changes);
  telling_ = false;
}

void WindowSession::SetVarCount(int n) {
  Tell(session_.SetVarCount(n));
}

void WindowSession::StartWith(const BooleanFunction& function) {
  Tell(session_.SetFunction(function));
}

bool WindowSession::SetRowValue(int row, RowValue value) {
  const Changes changes = session_.SetRowValue(row, value);
  Tell(changes);
  return changes.Function;
}

void WindowSession::SetForm(NormalForm form) {
  Tell(session_.SetForm(form));
}

void WindowSession::Restart() {
  Tell(session_.Restart());
}

bool WindowSession::Next() {
  // A tick inside the message box that a shown step opens does nothing but stop the
  // advance at the end.
  RestartInterval();
  if (session_.Finished()) {
    SetAutoAdvance(false);
    return false;
  }
  if (telling_) return false;
  Tell(session_.Next());
  return true;
}

bool WindowSession::Back() {
  if (telling_ || !session_.CanGoBack()) return false;
  RestartInterval();
  Tell(session_.Back());
  return true;
}

bool WindowSession::ChooseAnswer(int index) {
  Tell(session_.ChooseAnswer(index));
  return session_.ChosenAnswer() >= 0;
}

void WindowSession::Check(std::string_view text) {
  Tell(session_.Check(text));
}

void WindowSession::SetAutoAdvance(bool on) {
  if (on == timer_->isActive()) return;
  if (on) {
    timer_->start();
  } else {
    timer_->stop();
  }
  emit AutoAdvanceChanged(on);
}

void WindowSession::SetPause(int seconds) {
  timer_->setInterval(PauseInterval(seconds));
  RestartInterval();
}

void WindowSession::RestartInterval() {
  // A fresh interval: the next tick comes one full pause after this command.
  if (timer_->isActive()) timer_->start();
}

}  // namespace mincard
