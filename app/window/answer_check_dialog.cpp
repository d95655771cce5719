/*
 * Judges a typed answer at each edit and shows the verdict below it. The text goes to the session
 * through Check; ShowVerdict runs on the session's Changed signal, reads the last check from
 * there, writes the label and reports the first differing row. Both return at once while the
 * dialog is hidden, so showEvent hands over the current text and hideEvent puts an empty one in
 * its place. form_ and differing_ remember what was shown last, so that only a change is acted on.
 */
#include "app/window/answer_check_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/language/window_language.h"
#include "app/session/window_session.h"

namespace mincard {

namespace {

// The lines of the verdict in view; a longer one scrolls.
constexpr int kVerdictLines = 8;

}  // namespace

AnswerCheckDialog::AnswerCheckDialog(WindowSession& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      sessionAlive_(&session),
      form_(session.Get().Form()),
      prompt_(new QLabel(this)),
      answerEdit_(new QLineEdit(this)),
      verdictLabel_(new QLabel(this)) {
  ShowTexts();
  answerEdit_->setObjectName(QStringLiteral("answerEdit"));
  answerEdit_->setMinimumWidth(answerEdit_->fontMetrics().averageCharWidth() * 50);
  verdictLabel_->setObjectName(QStringLiteral("verdictLabel"));
  verdictLabel_->setWordWrap(true);
  verdictLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  verdictLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The verdict has room for a few notes and scrolls through more: the dialog keeps the
  // size it opened with, and so stays clear of what it was placed clear of.
  auto* verdictArea = new QScrollArea(this);
  verdictArea->setObjectName(QStringLiteral("verdictArea"));
  verdictArea->setWidget(verdictLabel_);
  // The label takes the width of the view, so long lines wrap within it and need no horizontal
  // bar.
  verdictArea->setWidgetResizable(true);
  verdictArea->setFrameShape(QFrame::NoFrame);
  verdictArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verdictArea->setFixedHeight(verdictLabel_->fontMetrics().lineSpacing() * kVerdictLines);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &AnswerCheckDialog::reject);
  connect(answerEdit_, &QLineEdit::textChanged, this, &AnswerCheckDialog::Check);
  // The place of a shortest answer shows once step 10 has listed the answers; another
  // function or form is judged anew by the session.
  connect(&session_, &WindowSession::Changed, this, &AnswerCheckDialog::ShowVerdict);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_);
  layout->addWidget(answerEdit_);
  layout->addWidget(verdictArea);
  layout->addWidget(buttons);
  answerEdit_->setFocus();
}

void AnswerCheckDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Check();
}

void AnswerCheckDialog::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // Forgotten here, so that the same rows are reported again when the dialog is next shown.
  differing_.reset();
  // session_ dangles once the session is destroyed; the QPointer is null by then.
  if (sessionAlive_) session_.Check({});
}

void AnswerCheckDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ShowTexts();
  // The last check is read again, not judged again; with the same rows differing, no signal goes
  // out.
  ShowVerdict();
}

void AnswerCheckDialog::ShowTexts() {
  setWindowTitle(tr("Проверить ответ"));
  prompt_->setText(form_ == NormalForm::Cnf ? tr("Ваша КНФ этой функции, в любой записи формулы:\n"
                                                 "(A v ^B)&(C v D), (A + B')(C + D), (¬A ∨ B) ∧ C")
                                            : tr("Ваша ДНФ этой функции, в любой записи формулы:\n"
                                                 "^A&B v C, A'B + C, !A & B | C, ¬A∧B ∨ C"));
}

void AnswerCheckDialog::Check() {
  if (!isVisible()) return;
  const QByteArray utf8 = answerEdit_->text().toUtf8();
  session_.Check(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void AnswerCheckDialog::ShowVerdict() {
  if (!isVisible()) return;  // closed, it judges nothing: the next dialog may
  const Session& shown = session_.Get();
  if (shown.Form() != form_) {
    form_ = shown.Form();
    ShowTexts();
  }
  const StudentCheck& check = shown.LastCheck();
  // Positions count from 0 and are shown from 1: an error at 4 reads as sign 5. An answer without
  // a form and without a message falls through to the notes.
  if (!check.Form && !check.Error.Message.Empty()) {
    verdictLabel_->setText(tr("Знак %1: %2")
                               .arg(check.Error.Position + 1)
                               .arg(QString::fromStdString(check.Error.Message.In(UiLanguage()))));
  } else {
    std::string notes = shown.CheckNotes().In(UiLanguage());
    // A closing line break would show as an empty last line.
    if (!notes.empty() && notes.back() == '\n') notes.pop_back();
    verdictLabel_->setText(QString::fromStdString(notes));
  }
  // Rows 3 and 5 differing emit 3; an edit that leaves only 5 emits 5, and one that leaves the
  // same rows emits nothing. When no row differs any more, differing_ becomes empty and the loop
  // has nothing to report.
  if (check.DifferingRows == differing_) return;
  differing_ = check.DifferingRows;
  for (std::size_t row = 0; row < differing_.size(); ++row) {
    if (differing_[row]) {
      emit RowsDiffer(static_cast<int>(row));
      return;
    }
  }
}

}  // namespace mincard
