#include "app/window/answer_check_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/control/step_controller.h"
#include "app/control/window_language.h"
#include "engine/answer_check.h"
#include "engine/method.h"
#include "engine/verdict_text.h"
#include "entry/normal_form_text.h"

namespace mincard {

namespace {

// The lines of the verdict in view; a longer one scrolls.
constexpr int kVerdictLines = 8;

// The program's shortest forms of the function, found by a method of the dialog's own,
// so that the window's method stays at its step.
std::vector<Answer> ShortestForms(const BooleanFunction& function, NormalForm form) {
  Method method;
  method.UseExactSearch({});
  return ShortestAnswers(method, function, form);
}

}  // namespace

AnswerCheckDialog::AnswerCheckDialog(StepController& controller, QWidget* parent)
    : QDialog(parent),
      controller_(controller),
      controllerAlive_(&controller),
      function_(controller.LastFunction().value_or(controller.Model().Function())),
      form_(controller.GetMethod().Form()),
      shortest_(ShortestForms(function_, form_)),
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
  verdictArea->setWidgetResizable(true);
  verdictArea->setFrameShape(QFrame::NoFrame);
  verdictArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verdictArea->setFixedHeight(verdictLabel_->fontMetrics().lineSpacing() * kVerdictLines);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &AnswerCheckDialog::reject);
  connect(answerEdit_, &QLineEdit::textChanged, this, &AnswerCheckDialog::Judge);
  // The place of a shortest answer shows once step 10 has listed the answers; a restart
  // or another form brings another function or form.
  connect(&controller_, &StepController::StepRan, this, [this] {
    TakeFunction();
    Judge();
  });
  // A value typed into the truth table changes the function.
  connect(&controller_.Model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)) return;
            TakeFunction();
            Judge();
          });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_);
  layout->addWidget(answerEdit_);
  layout->addWidget(verdictArea);
  layout->addWidget(buttons);
  answerEdit_->setFocus();
}

void AnswerCheckDialog::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  differing_.reset();
  if (controllerAlive_) controller_.HighlightRows({});
}

void AnswerCheckDialog::TakeFunction() {
  BooleanFunction function = controller_.LastFunction().value_or(controller_.Model().Function());
  const NormalForm form = controller_.GetMethod().Form();
  if (function == function_ && form == form_) return;
  function_ = std::move(function);
  const bool formChanged = form != form_;
  form_ = form;
  shortest_ = ShortestForms(function_, form_);
  if (formChanged) ShowTexts();
}

void AnswerCheckDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ShowTexts();
  Judge();
}

void AnswerCheckDialog::ShowTexts() {
  setWindowTitle(tr("Проверить ответ"));
  prompt_->setText(form_ == NormalForm::Cnf ? tr("Ваша КНФ этой функции, в любой записи формулы:\n"
                                                 "(A v ^B)&(C v D), (A + B')(C + D), (¬A ∨ B) ∧ C")
                                            : tr("Ваша ДНФ этой функции, в любой записи формулы:\n"
                                                 "^A&B v C, A'B + C, !A & B | C, ¬A∧B ∨ C"));
}

QString AnswerCheckDialog::VerdictText() const {
  return verdictLabel_->text();
}

void AnswerCheckDialog::Judge() {
  const QByteArray text = answerEdit_->text().toUtf8();
  BooleanFunction::Rows differing;
  if (text.trimmed().isEmpty() || shortest_.empty()) {
    verdictLabel_->clear();
    ShowDiffering(differing);
    return;
  }
  const NormalFormReading reading =
      ParseNormalFormText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                          form_, function_.VarCount());
  if (!reading.Form) {
    verdictLabel_->setText(
        tr("Знак %1: %2")
            .arg(reading.Error.Position + 1)
            .arg(QString::fromStdString(reading.Error.Message.In(UiLanguage()))));
    ShowDiffering(differing);
    return;
  }
  const AnswerVerdict verdict = CheckAnswer(function_, *reading.Form, shortest_);
  std::string notes =
      VerdictNotes(verdict, *reading.Form, shortest_.size(), controller_.GetMethod().Finished())
          .In(UiLanguage());
  if (!notes.empty() && notes.back() == '\n') notes.pop_back();
  verdictLabel_->setText(QString::fromStdString(notes));
  for (const DifferingRow& row : verdict.DifferingRows) {
    differing.set(static_cast<std::size_t>(row.Row));
  }
  ShowDiffering(differing);
}

void AnswerCheckDialog::ShowDiffering(const BooleanFunction::Rows& rows) {
  controller_.HighlightRows(rows);
  if (rows == differing_) return;
  differing_ = rows;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row]) {
      emit RowsDiffer(static_cast<int>(row));
      return;
    }
  }
}

}  // namespace mincard
