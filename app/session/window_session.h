// The window's session: the one Session of the program, held for the window's views,
// and the timer of the automatic advance. Each command goes to the session and runs
// whole; then Changed tells every view that subscribed what the command changed, and
// each view reads what it shows from the const session. A tick that comes while a
// command is still being shown does nothing.
#pragma once

#include <QObject>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"

class QTimer;

namespace mincard {

// The pause between automatic steps until one is set, in seconds: what the window's
// pause box shows at its start.
inline constexpr int kDefaultPauseSeconds = 3;

class WindowSession : public QObject {
  Q_OBJECT

 public:
  explicit WindowSession(QObject* parent = nullptr);

  const Session& Get() const { return session_; }

  // The session's commands (see Session).
  void SetVarCount(int n);
  void StartWith(const BooleanFunction& function);
  bool SetRowValue(int row, RowValue value);
  void SetForm(NormalForm form);
  void SetStartFunction(StartFunction kind) { session_.SetStartFunction(kind); }
  void Restart();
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

 private:
  void Tell(const Changes& changes);
  void RestartInterval();

  Session session_;
  QTimer* timer_;
  bool telling_ = false;  // while the views show a change
};

}  // namespace mincard

Q_DECLARE_METATYPE(mincard::Changes)
