/*
 * Collects the settings of an exercise sheet, draws the sheet and prints it or saves it as a PDF.
 * Both ways pass through Sheet, which has Request read the fields and then draws the exercises; an
 * empty result from either stops the action, with the reason already in the message line. Each
 * action reads the fields and draws anew, as no sheet is kept between them. Captions and the
 * current message are written again when the language changes.
 */
#include "app/window/exercise_sheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <charconv>

#include "app/files/file_dialog.h"
#include "app/language/window_language.h"
#include "app/printing/exercise_sheet_printing.h"

namespace mincard {

ExerciseSheetDialog::ExerciseSheetDialog(QWidget* parent)
    : QDialog(parent),
      countBox_(new QSpinBox(this)),
      varCountBox_(new QSpinBox(this)),
      dontCaresCheck_(new QCheckBox(this)),
      formBox_(new QComboBox(this)),
      seedEdit_(new QLineEdit(this)),
      messageLabel_(new QLabel(this)),
      form_(new QFormLayout) {
  countBox_->setObjectName(QStringLiteral("exerciseCountBox"));
  countBox_->setRange(1, kMaxExercises);
  countBox_->setValue(10);
  varCountBox_->setObjectName(QStringLiteral("exerciseVarCountBox"));
  varCountBox_->setRange(kMinExerciseVars, kMaxExerciseVars);
  varCountBox_->setValue(4);
  dontCaresCheck_->setObjectName(QStringLiteral("dontCaresCheck"));
  formBox_->setObjectName(QStringLiteral("formBox"));
  // The items must exist before ShowTexts can name them, and their order matters: Request reads
  // index 1 as the CNFs.
  formBox_->addItems({QString(), QString()});  // the DNFs, the CNFs
  seedEdit_->setObjectName(QStringLiteral("seedEdit"));
  messageLabel_->setObjectName(QStringLiteral("sheetMessageLabel"));
  messageLabel_->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // A button of the action role does not close the dialog, so a sheet can be printed and saved in
  // one visit.
  print_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  print_->setObjectName(QStringLiteral("printSheetButton"));
  pdf_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  pdf_->setObjectName(QStringLiteral("savePdfButton"));
  connect(buttons, &QDialogButtonBox::rejected, this, &ExerciseSheetDialog::reject);
  connect(print_, &QPushButton::clicked, this, &ExerciseSheetDialog::PrintSheet);
  connect(pdf_, &QPushButton::clicked, this, &ExerciseSheetDialog::AskAndSavePdf);

  // The captions are written by ShowTexts, in the language of the moment.
  const auto addRow = [this](QWidget* field) {
    auto* caption = new QLabel(this);
    caption->setBuddy(field);
    form_->addRow(caption, field);
  };
  addRow(countBox_);
  addRow(varCountBox_);
  form_->addRow(QString(), dontCaresCheck_);
  addRow(formBox_);
  addRow(seedEdit_);
  // Comes after the buttons and rows are made: ShowTexts writes to the buttons and finds each
  // caption through its field's row.
  ShowTexts();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form_);
  layout->addWidget(messageLabel_);
  layout->addWidget(buttons);
}

void ExerciseSheetDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ShowTexts();
}

void ExerciseSheetDialog::ShowTexts() {
  setWindowTitle(tr("Листок заданий"));
  dontCaresCheck_->setText(tr("есть строки, где значение не важно"));
  // Renaming an item in place keeps the chosen index, so a language switch does not lose the
  // choice.
  formBox_->setItemText(0, tr("кратчайшие ДНФ"));
  formBox_->setItemText(1, tr("кратчайшие КНФ"));
  seedEdit_->setPlaceholderText(tr("случайное"));
  print_->setText(tr("Печать…"));
  pdf_->setText(tr("Сохранить PDF…"));
  const std::pair<QWidget*, QString> captions[] = {{countBox_, tr("Функций:")},
                                                   {varCountBox_, tr("Переменных:")},
                                                   {formBox_, tr("Найти:")},
                                                   {seedEdit_, tr("Зерно:")}};
  for (const auto& [field, caption] : captions) {
    if (auto* label = qobject_cast<QLabel*>(form_->labelForField(field))) label->setText(caption);
  }
  // message_ is a function, so calling it again builds the sentence in the new language; it is
  // empty until the first message is shown.
  if (message_) messageLabel_->setText(message_());
}

std::optional<ExerciseRequest> ExerciseSheetDialog::Request() {
  ExerciseRequest request;
  request.Count = countBox_->value();
  request.VarCount = varCountBox_->value();
  request.DontCares = dontCaresCheck_->isChecked();
  request.Form = formBox_->currentIndex() == 1 ? NormalForm::Cnf : NormalForm::Dnf;
  const QByteArray seed = seedEdit_->text().trimmed().toLatin1();
  if (seed.isEmpty()) {
    // Drawn at each call: with the field left empty, printing and then saving do not share a seed.
    request.Seed = QRandomGenerator::global()->generate();
    return request;
  }
  const char* end = seed.constData() + seed.size();
  const auto [ptr, ec] = std::from_chars(seed.constData(), end, request.Seed);
  // The whole field must be one number: "12a" stops at the a, short of end, and a number too large
  // for Seed sets ec.
  if (ec != std::errc{} || ptr != end) {
    ShowMessage(
        [] { return tr("Зерно — целое число от 0 до 4294967295 или ничего (случайное)."); });
    return std::nullopt;
  }
  return request;
}

std::optional<ExerciseSet> ExerciseSheetDialog::Sheet() {
  const std::optional<ExerciseRequest> request = Request();
  if (!request) return std::nullopt;
  ExerciseSet set = DrawExercises(*request);
  // Too few exercises refuse the whole sheet: with 10 asked for and 7 found, the message gives 7
  // and nothing is printed or saved.
  if (set.Exercises.size() < static_cast<std::size_t>(request->Count)) {
    ShowMessage([varCount = request->VarCount, found = set.Exercises.size()] {
      return tr("Функций %1 переменных без безразличных строк, стоящих решения, всего %2.")
          .arg(varCount)
          .arg(found);
    });
    return std::nullopt;
  }
  // Shows a drawn seed too; typed into the field, it goes into the next request in place of a
  // random one.
  ShowMessage([seed = request->Seed] { return tr("Зерно листка: %1.").arg(seed); });
  return set;
}

bool ExerciseSheetDialog::SaveAsPdf(const QString& path) {
  const std::optional<ExerciseSet> set = Sheet();
  // The reason is already in the message line, put there by Request or Sheet.
  if (!set) return false;
  QString error;
  if (!SaveExerciseSheetPdf(*set, UiLanguage(), path, error)) {
    // Takes the place of the seed that Sheet has just shown. The error text stays as it came,
    // while the sentence around it follows the language.
    ShowMessage([path, error] { return tr("Не удалось сохранить %1: %2").arg(path, error); });
    return false;
  }
  return true;
}

void ExerciseSheetDialog::PrintSheet() {
  if (const std::optional<ExerciseSet> set = Sheet())
    PrintExerciseSheetWithDialog(*set, UiLanguage(), this);
}

void ExerciseSheetDialog::AskAndSavePdf() {
  QFileDialog dialog(this, tr("Сохранить листок заданий"), QString(),
                     QStringLiteral("PDF (*.pdf)"));
  ListWithoutReading(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(tr("Листок заданий.pdf"));
  // A cancelled dialog draws no sheet and leaves the message as it was. The result of SaveAsPdf is
  // not needed, since the message line already tells the outcome.
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    SaveAsPdf(dialog.selectedFiles().first());
}

// The function is kept and called again by ShowTexts long after the caller has returned, so it
// must capture copies, not references to locals.
void ExerciseSheetDialog::ShowMessage(std::function<QString()> message) {
  message_ = std::move(message);
  messageLabel_->setText(message_());
}

}  // namespace mincard
