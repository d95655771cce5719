#include "app/session/window_session.h"

#include <QThread>
#include <QTimer>

namespace mincard {

namespace {

// How often the window hears how far a search has got.
constexpr int kProgressMs = 100;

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
  progressTimer_ = new QTimer(this);
  progressTimer_->setInterval(kProgressMs);
  connect(progressTimer_, &QTimer::timeout, this, [this] {
    if (search_) emit SearchProgressed(search_->Nodes(), search_->Found(), searchClock_.elapsed());
  });
}

WindowSession::~WindowSession() {
  DropSearch();
}

void WindowSession::Tell(const Changes& changes) {
  if (!changes.Any()) return;
  telling_ = true;
  emit Changed(changes);
  telling_ = false;
}

void WindowSession::SetVarCount(int n) {
  DropSearch();
  Tell(session_.SetVarCount(n));
}

void WindowSession::StartWith(const BooleanFunction& function) {
  DropSearch();
  Tell(session_.SetFunction(function));
}

bool WindowSession::SetRowValue(int row, RowValue value) {
  const Changes changes = session_.SetRowValue(row, value);
  Tell(changes);
  return changes.Function;
}

void WindowSession::SetForm(NormalForm form) {
  DropSearch();
  Tell(session_.SetForm(form));
}

void WindowSession::Restart() {
  DropSearch();
  Tell(session_.Restart());
}

void WindowSession::Undo() {
  Tell(session_.Undo());
}

void WindowSession::Redo() {
  Tell(session_.Redo());
}

bool WindowSession::Next() {
  // A tick inside the message box that a shown step opens does nothing but stop the
  // advance at the end.
  RestartInterval();
  if (session_.Finished()) {
    SetAutoAdvance(false);
    return false;
  }
  if (telling_ || Searching()) return false;
  if (session_.VarCount() >= kSearchApartVars && StepAfter(session_.CurrentStep()) == kLastStep) {
    StartSearch();
  } else {
    Tell(session_.Next());
  }
  return true;
}

bool WindowSession::Back() {
  if (telling_ || !session_.CanGoBack()) return false;
  DropSearch();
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

void WindowSession::StartSearch() {
  search_ = session_.StartSearch();
  AnswerSearch* search = search_.get();
  searchThread_ = QThread::create([search] { search->Run(); });
  connect(searchThread_, &QThread::finished, this, &WindowSession::TakeSearch);
  searchClock_.start();
  progressTimer_->start();
  searchThread_->start();
  emit SearchStarted();
}

void WindowSession::CancelSearch() {
  if (search_) search_->Cancel();
}

// The search has ended: the session takes its outcome as the last step.
void WindowSession::TakeSearch() {
  if (!search_) return;
  progressTimer_->stop();
  searchThread_->wait();
  delete searchThread_;
  searchThread_ = nullptr;
  const std::unique_ptr<AnswerSearch> done = std::move(search_);
  emit SearchEnded();
  Tell(session_.FinishSearch(*done));
  if (session_.Finished()) RestartInterval();
}

void WindowSession::DropSearch() {
  if (!search_) return;
  progressTimer_->stop();
  disconnect(searchThread_, nullptr, this, nullptr);
  search_->Cancel();
  searchThread_->wait();  // a cancelled search ends within milliseconds
  delete searchThread_;
  searchThread_ = nullptr;
  search_.reset();
  emit SearchEnded();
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
