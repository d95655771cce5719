// The box above the card that explains the step shown: the step's text, and after the last
// step the answers, or why none were listed. It follows the window's session by itself,
// and writes its text again when the language or the answers' notation switches.
#pragma once

#include <QPlainTextEdit>

namespace mincard {

struct Changes;
class WindowSession;

class StepTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit StepTextBox(QWidget* parent = nullptr);

  // Shows what the session's step says from now on; the box hears each change before any
  // view that may open a message box over it, so it is followed before those.
  void Follow(const WindowSession& session);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Show(const Changes& changes);
  // The step's text, or after the last step the answers' memo when the step has none.
  void ShowStep();
  void ShowAnswerMemo();
  // The answers in the notation just chosen.
  void ShowNotation();

  const WindowSession* session_ = nullptr;
};

}  // namespace mincard
