// The window's session: the one Session of the program, held for the window's views,
// and the timer of the automatic advance. Each command goes to the session and runs
// whole; then Changed tells every view that subscribed what the command changed, and
// each view reads what it shows from the const session. A tick that comes while a
// command is still being shown does nothing.
//
// The last step of six and more variables searches on a thread of its own, so that the
// window stays responsive while a long search runs: the views keep showing the step
// before, SearchProgressed tells how far the search has got, CancelSearch ends it with
// the answers it found, and any other command (Back, another function, closing the
// window) drops it at once.
//
// The check of a student's answer, when it needs the function's shortest forms before
// the last step has listed them, searches for them on a thread of its own as well (from
// six variables on; a smaller function's search is quick): the check says it is judging
// meanwhile, a newer text of the same function keeps the search, and another function or
// form, or clearing the check, drops it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"

class QThread;
class QTimer;

namespace mincard {

// The pause between automatic steps until one is set, in seconds: what the window's
// pause box shows at its start.
inline constexpr int kDefaultPauseSeconds = 3;

// The fewest variables whose last step searches on a thread of its own.
inline constexpr int kSearchApartVars = 6;

class WindowSession : public QObject {
  Q_OBJECT

 public:
  explicit WindowSession(QObject* parent = nullptr);
  ~WindowSession() override;

  const Session& Get() const { return session_; }

  // The session's commands (see Session).
  void SetVarCount(int n);
  void StartWith(const BooleanFunction& function);
  bool SetRowValue(int row, RowValue value);
  void SetForm(NormalForm form);
  void SetStartFunction(StartFunction kind) { session_.SetStartFunction(kind); }
  void Restart();
  void Undo();
  void Redo();
  void MarkSaved() { session_.MarkSaved(); }
  // Next and Back start the timer's interval afresh. Next at the end stops the automatic
  // advance and gives false; Back at step 0 gives false.
  bool Next();
  bool Back();
  bool ChooseAnswer(int index);
  void Check(std::string_view text);
  std::uint64_t ProposeFunctionNumber() { return session_.ProposeFunctionNumber(); }
  // Before the first step is shown: the explanations of a message file.
  void ReplaceStepText(Language language, Step step, std::vector<std::string> lines) {
    session_.ReplaceStepText(language, step, std::move(lines));
  }

  // The limits of the last step's search: the session's (a minute, 200,000 answers)
  // until set.
  void SetSearchLimits(const SearchLimits& limits) { session_.SetSearchLimits(limits); }
  // A search of the last step under way on its own thread; Next does nothing meanwhile.
  bool Searching() const { return search_ != nullptr; }
  // Ends the search under way; the last step then lists what it found, marked as
  // incomplete.
  void CancelSearch();

  // The automatic advance: Next after each pause while it is on.
  void SetAutoAdvance(bool on);
  // The pause between automatic steps; a running advance starts its interval afresh.
  void SetPause(int seconds);

 signals:
  // A command changed what the views show.
  void Changed(const mincard::Changes& changes);
  // The automatic advance was switched on or off, by a command or because the method
  // finished.
  void AutoAdvanceChanged(bool on);
  // A search of the last step began on its own thread, has got so far (the branches
  // tried, the answers of the best length found, the milliseconds since it began), or
  // ended, by itself, by a cancel or because it was dropped.
  void SearchStarted();
  void SearchProgressed(quint64 nodes, quint64 found, qint64 milliseconds);
  void SearchEnded();

 private:
  void Tell(const Changes& changes);
  void RestartInterval();
  void StartSearch();
  void TakeSearch();
  // Drops the search under way, whose outcome no longer counts: the command that called
  // this changes the session.
  void DropSearch();
  // Starts, runs or drops the check's search as the session's check needs; gives what a
  // search run here changed.
  Changes FollowCheck();
  void TakeCheckSearch();
  void DropCheckSearch();

  Session session_;
  QTimer* timer_;
  bool telling_ = false;  // while the views show a change
  std::unique_ptr<AnswerSearch> search_;
  QThread* searchThread_ = nullptr;
  QTimer* progressTimer_;
  QElapsedTimer searchClock_;
  std::unique_ptr<AnswerSearch> checkSearch_;
  QThread* checkThread_ = nullptr;
};

}  // namespace mincard

Q_DECLARE_METATYPE(mincard::Changes)
