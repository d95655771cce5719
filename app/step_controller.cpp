// The step controller: the number of variables, the steps with their common tail, and
// the automatic advance by the timer.
#include <QMessageBox>
#include <QTimer>

#include "app/answer_memo.h"
#include "app/main_window.h"
#include "ui_Main.h"

void TfmMinimizingCard::SetVarCount(std::uint8_t n) {
  method_.Restart(n);  // empties the answers; counts above 8 are cut to 8
  TableMode = tmNone;
  // Writing the count limits it to the spin edit's range; when that changes the shown
  // text, the change event runs SetVarCount again, whole, with the limited count.
  ui_->seVarsAmo->SetValue(GetCard().VarCount);
  const std::uint8_t count = GetCard().VarCount;
  if (count >= 3 && count <= 7 && !VarMenuItems[count - 3]->isChecked()) {
    VarMenuItems[count - 3]->setChecked(true);
  }
  RunStep(0);
}

void TfmMinimizingCard::RunStep(std::uint32_t k) {
  if (Busy) return;
  Busy = true;
  DoStepWork(k);
  ui_->sgTable->RepaintNow();
  const std::int32_t step = Step();
  if (step >= 0 && step < mincard::StepTextCount && !StepTexts[step].isEmpty()) {
    ShowMemoText(mincard::MemoText(StepTexts[step]));
  }
  Busy = false;
}

void TfmMinimizingCard::DoStepWork(std::uint32_t k) {
  switch (k) {
    case 0:
      method_.RunStep(0);
      BuildTable(tmTruthTable);
      break;
    case 1:
      method_.SetFunction(FunctionColumnBits());
      method_.RunStep(1);
      BuildTable(tmCard);
      break;
    case mincard::LastStep: {
      method_.RunStep(k);  // the method is finished from here on
      const QString unlisted = mincard::UnlistedAnswersText(method_.Outcome());
      if (!unlisted.isEmpty()) {
        ShowMemoText(unlisted);
        break;
      }
      ShowMemoText(mincard::AnswerMemoText(Answers()));  // one replacement, however many
      QMessageBox::information(
          this, windowTitle(),
          QStringLiteral("Ответ получен! Всего вариантов: %1").arg(Answers().size()));
      break;
    }
    default:
      method_.RunStep(k);
      break;
  }
}

void TfmMinimizingCard::ShowMemoText(const QString& text) {
  ui_->meInfo->setPlainText(text);
}

void TfmMinimizingCard::bnContinueClick(QObject*) {
  // A fresh interval: the next tick comes one full pause after this command.
  const bool advancing = Timer1->isActive();
  Timer1->stop();
  if (advancing) Timer1->start();

  if (Step() != mincard::StepFinished) {
    RunStep(static_cast<std::uint32_t>(Step()) + 1);
  } else {
    Timer1->stop();
    ui_->cbxPause->setChecked(false);
  }
}

void TfmMinimizingCard::bnStartClick() {
  seVarsAmoChange();
}

void TfmMinimizingCard::seVarsAmoChange() {
  SetVarCount(static_cast<std::uint8_t>(ui_->seVarsAmo->Value()));
}

void TfmMinimizingCard::cbxPauseClick(QObject* sender) {
  bool advance = false;
  if (sender == ui_->cbxPause) {
    advance = ui_->cbxPause->isChecked();
  } else if (sender == ui_->miPause5) {
    advance = ui_->miPause5->isChecked();  // the entry has already inverted its mark
  }
  ui_->cbxPause->setChecked(advance);
  ui_->miPause5->setChecked(advance);
  if (advance && !Timer1->isActive()) Timer1->start();
  if (!advance) Timer1->stop();

  const bool pauseEditable = ui_->cbxPause->isChecked();
  ui_->sePause->setEnabled(pauseEditable);
  QPalette palette = ui_->sePause->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(pauseEditable ? QPalette::Base
                                                                               : QPalette::Button));
  ui_->sePause->setPalette(palette);
}

void TfmMinimizingCard::sePauseChange() {
  Timer1->stop();
  Timer1->setInterval(ui_->sePause->Value() * 1000 + 1);
  Timer1->start();
}

void TfmMinimizingCard::Timer1Timer() {
  bnContinueClick(nullptr);
}
