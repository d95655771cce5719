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

#include "app/export/exercise_sheet_printing.h"

namespace mincard {

ExerciseSheetDialog::ExerciseSheetDialog(QWidget* parent)
    : QDialog(parent),
      countBox_(new QSpinBox(this)),
      varCountBox_(new QSpinBox(this)),
      dontCaresCheck_(new QCheckBox(QStringLiteral("есть строки, где значение не важно"), this)),
      formBox_(new QComboBox(this)),
      seedEdit_(new QLineEdit(this)),
      messageLabel_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Листок заданий"));
  countBox_->setObjectName(QStringLiteral("exerciseCountBox"));
  countBox_->setRange(1, kMaxExercises);
  countBox_->setValue(10);
  varCountBox_->setObjectName(QStringLiteral("exerciseVarCountBox"));
  varCountBox_->setRange(kMinExerciseVars, kMaxExerciseVars);
  varCountBox_->setValue(4);
  dontCaresCheck_->setObjectName(QStringLiteral("dontCaresCheck"));
  formBox_->setObjectName(QStringLiteral("formBox"));
  formBox_->addItem(QStringLiteral("кратчайшие ДНФ"));
  formBox_->addItem(QStringLiteral("кратчайшие КНФ"));
  seedEdit_->setObjectName(QStringLiteral("seedEdit"));
  seedEdit_->setPlaceholderText(QStringLiteral("случайное"));
  messageLabel_->setObjectName(QStringLiteral("sheetMessageLabel"));
  messageLabel_->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* print = buttons->addButton(QStringLiteral("Печать…"), QDialogButtonBox::ActionRole);
  print->setObjectName(QStringLiteral("printSheetButton"));
  QPushButton* pdf =
      buttons->addButton(QStringLiteral("Сохранить PDF…"), QDialogButtonBox::ActionRole);
  pdf->setObjectName(QStringLiteral("savePdfButton"));
  connect(buttons, &QDialogButtonBox::rejected, this, &ExerciseSheetDialog::reject);
  connect(print, &QPushButton::clicked, this, &ExerciseSheetDialog::PrintSheet);
  connect(pdf, &QPushButton::clicked, this, &ExerciseSheetDialog::AskAndSavePdf);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Функций:"), countBox_);
  form->addRow(QStringLiteral("Переменных:"), varCountBox_);
  form->addRow(QString(), dontCaresCheck_);
  form->addRow(QStringLiteral("Найти:"), formBox_);
  form->addRow(QStringLiteral("Зерно:"), seedEdit_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(messageLabel_);
  layout->addWidget(buttons);
}

std::optional<ExerciseRequest> ExerciseSheetDialog::Request() {
  ExerciseRequest request;
  request.Count = countBox_->value();
  request.VarCount = varCountBox_->value();
  request.DontCares = dontCaresCheck_->isChecked();
  request.Form = formBox_->currentIndex() == 1 ? NormalForm::Cnf : NormalForm::Dnf;
  const QByteArray seed = seedEdit_->text().trimmed().toLatin1();
  if (seed.isEmpty()) {
    request.Seed = QRandomGenerator::global()->generate();
    return request;
  }
  const char* end = seed.constData() + seed.size();
  const auto [ptr, ec] = std::from_chars(seed.constData(), end, request.Seed);
  if (ec != std::errc{} || ptr != end) {
    ShowMessage(QStringLiteral("Зерно — целое число от 0 до 4294967295 или ничего (случайное)."));
    return std::nullopt;
  }
  return request;
}

std::optional<ExerciseSet> ExerciseSheetDialog::Sheet() {
  const std::optional<ExerciseRequest> request = Request();
  if (!request) return std::nullopt;
  ExerciseSet set = DrawExercises(*request);
  if (set.Exercises.size() < static_cast<std::size_t>(request->Count)) {
    ShowMessage(QStringLiteral("Функций %1 переменных, стоящих решения, нашлось только %2.")
                    .arg(request->VarCount)
                    .arg(set.Exercises.size()));
    return std::nullopt;
  }
  messageLabel_->setText(QStringLiteral("Зерно листка: %1.").arg(request->Seed));
  return set;
}

bool ExerciseSheetDialog::SaveAsPdf(const QString& path) {
  const std::optional<ExerciseSet> set = Sheet();
  if (!set) return false;
  QString error;
  if (!SaveExerciseSheetPdf(*set, path, error)) {
    ShowMessage(QStringLiteral("Не удалось сохранить %1: %2").arg(path, error));
    return false;
  }
  return true;
}

void ExerciseSheetDialog::PrintSheet() {
  if (const std::optional<ExerciseSet> set = Sheet()) PrintExerciseSheetWithDialog(*set, this);
}

void ExerciseSheetDialog::AskAndSavePdf() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Сохранить листок заданий"), QStringLiteral("Листок заданий.pdf"),
      QStringLiteral("PDF (*.pdf)"));
  if (!path.isEmpty()) SaveAsPdf(path);
}

void ExerciseSheetDialog::ShowMessage(const QString& message) {
  messageLabel_->setText(message);
}

}  // namespace mincard
