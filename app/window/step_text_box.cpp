/*
 * Keeps a text box in step with the session it follows. A step that ran or a new language writes
 * the whole text again through ShowStep(), while a new notation rewrites only the answers, once
 * the session has finished. The box keeps a plain pointer to the session, which must therefore
 * outlive its use here.
 */
#include "app/window/step_text_box.h"

#include <QEvent>

#include "app/language/window_language.h"
#include "app/session/window_session.h"
#include "app/texts/answer_memo.h"
#include "app/texts/shown_notation.h"

namespace mincard {

namespace {

// A text box lays out a long text slowly: a large card's memo holds the first answers.
constexpr std::size_t kMemoAnswers = 1000;

}  // namespace

StepTextBox::StepTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

void StepTextBox::Follow(const WindowSession& session) {
  session_ = &session;
  connect(&session, &WindowSession::Changed, this, &StepTextBox::Show);
  // The answers are written in the notation chosen.
  connect(&NotationSwitch::Instance(), &NotationSwitch::Switched, this, &StepTextBox::ShowNotation);
}

void StepTextBox::ShowNotation() {
  if (session_->Get().Finished()) ShowAnswerMemo();
}

void StepTextBox::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  // The language may change before Follow() has given a session, and then there is nothing to
  // write.
  if (event->type() == QEvent::LanguageChange && session_) ShowStep();
}

void StepTextBox::Show(const Changes& changes) {
  if (changes.StepRan) ShowStep();
}

void StepTextBox::ShowStep() {
  const Session& shown = session_->Get();
  // The memo goes in first and is replaced below if the step has lines of its own. An unfinished
  // step without lines leaves the earlier text standing.
  if (shown.Finished()) ShowAnswerMemo();
  const StepExplanation explanation = shown.Explanation(UiLanguage());
  QStringList lines;
  for (const std::string& line : explanation.Lines) lines << QString::fromStdString(line);
  if (!explanation.DontCareNote.empty()) {
    lines << QString::fromUtf8(explanation.DontCareNote.data(),
                               static_cast<qsizetype>(explanation.DontCareNote.size()));
  }
  if (!lines.isEmpty()) setPlainText(lines.join(QChar('\n')));
}

void StepTextBox::ShowAnswerMemo() {
  const Session& shown = session_->Get();
  const Language language = UiLanguage();
  const QString unlisted = UnlistedAnswersText(shown.Outcome(), language);
  // From kSearchApartVars variables on, the memo is given a bound of 1000 answers; SIZE_MAX sets
  // no practical bound below that.
  const std::size_t most = shown.VarCount() >= kSearchApartVars ? kMemoAnswers : SIZE_MAX;
  setPlainText(unlisted.isEmpty()
                   ? AnswerMemoText(shown.Answers(), language, shown.SearchNotes(), most)
                   : unlisted);
}

}  // namespace mincard
