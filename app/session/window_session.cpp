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

// Ends a search that no longer counts: cancelled, its thread waited for (a cancelled
// search ends within milliseconds) and gone, with nothing more heard from it.
void DropThread(QThread*& thread, AnswerSearch& search, QObject& listener) {
  QObject::disconnect(thread, nullptr, &listener, nullptr);
  search.Cancel();
  thread->wait();
  delete thread;
  thread = nullptr;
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
  // Gone with the window, whose views are gone already: they hear nothing more.
  blockSignals(true);
  DropSearch();
  DropCheckSearch();
}

void WindowSession::Tell(const Changes& told) {
  Changes changes = told;
  changes |= FollowCheck();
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
  // Beneath the session, by name, where the window's tests find it.
  searchThread_->setParent(this);
  searchThread_->setObjectName(QStringLiteral("searchThread"));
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
  DropThread(searchThread_, *search_, *this);
  search_.reset();
  emit SearchEnded();
}

Changes WindowSession::FollowCheck() {
  if (checkSearch_ && (!session_.LastCheck().Judging || !session_.CheckSearchFits(*checkSearch_))) {
    DropCheckSearch();
  }
  if (checkSearch_) return {};
  std::unique_ptr<AnswerSearch> search = session_.StartCheckSearch();
  if (!search) return {};
  if (session_.VarCount() < kSearchApartVars) {
    search->Run();
    return session_.FinishCheckSearch(*search);
  }
  checkSearch_ = std::move(search);
  AnswerSearch* running = checkSearch_.get();
  checkThread_ = QThread::create([running] { running->Run(); });
  connect(checkThread_, &QThread::finished, this, &WindowSession::TakeCheckSearch);
  checkThread_->start();
  return {};
}

// The check's search has ended: the session judges the check with what it found.
void WindowSession::TakeCheckSearch() {
  if (!checkSearch_) return;
  checkThread_->wait();
  delete checkThread_;
  checkThread_ = nullptr;
  const std::unique_ptr<AnswerSearch> done = std::move(checkSearch_);
  Tell(session_.FinishCheckSearch(*done));
}

void WindowSession::DropCheckSearch() {
  if (!checkSearch_) return;
  DropThread(checkThread_, *checkSearch_, *this);
  checkSearch_.reset();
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
