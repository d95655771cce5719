#include "app/window/answer_check_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/control/window_language.h"
#include "app/control/window_session.h"

namespace mincard {

AnswerCheckDialog::AnswerCheckDialog(WindowSession& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      prompt_(new QLabel(this)),
      answerEdit_(new QLineEdit(this)),
      verdictLabel_(new QLabel(this)) {
  ShowTexts();
  answerEdit_->setObjectName(QStringLiteral("answerEdit"));
  answerEdit_->setMinimumWidth(answerEdit_->fontMetrics().averageCharWidth() * 50);
  verdictLabel_->setObjectName(QStringLiteral("verdictLabel"));
  verdictLabel_->setWordWrap(true);
  verdictLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &AnswerCheckDialog::reject);
  connect(answerEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    session_.Check(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  });
  // The place of a shortest answer shows once step 10 has listed the answers.
  connect(&session_, &WindowSession::Changed, this, &AnswerCheckDialog::ShowVerdict);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_);
  layout->addWidget(answerEdit_);
  layout->addWidget(verdictLabel_);
  layout->addWidget(buttons);
  answerEdit_->setFocus();
}

AnswerCheckDialog::~AnswerCheckDialog() {
  session_.Check({});
}

void AnswerCheckDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ShowTexts();
  ShowVerdict();
}

void AnswerCheckDialog::ShowTexts() {
  setWindowTitle(tr("Проверить ответ"));
  prompt_->setText(session_.Get().Form() == NormalForm::Cnf
                       ? tr("Ваша КНФ этой функции, в любой записи формулы:\n"
                            "(A v ^B)&(C v D), (A + B')(C + D), (¬A ∨ B) ∧ C")
                       : tr("Ваша ДНФ этой функции, в любой записи формулы:\n"
                            "^A&B v C, A'B + C, !A & B | C, ¬A∧B ∨ C"));
}

void AnswerCheckDialog::ShowVerdict() {
  const StudentCheck& check = session_.Get().LastCheck();
  if (!check.Form && !check.Error.Message.Empty()) {
    verdictLabel_->setText(tr("Знак %1: %2")
                               .arg(check.Error.Position + 1)
                               .arg(QString::fromStdString(check.Error.Message.In(UiLanguage()))));
    return;
  }
  std::string notes = session_.Get().CheckNotes().In(UiLanguage());
  if (!notes.empty() && notes.back() == '\n') notes.pop_back();
  verdictLabel_->setText(QString::fromStdString(notes));
}

}  // namespace mincard
