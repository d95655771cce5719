/*
 * Runs the method's steps and keeps the grid's model in line with them. Step 0 puts a function
 * into the truth table, step 1 reads it back for the method and shows the card, and later steps
 * report the card as changed.
 */
#include "app/step_controller.h"

#include <QTimer>

#include "entry/sample_function.h"

namespace mincard {

// method_ is declared before model_, so its card exists when the model receives it.
StepController::StepController(QObject* parent)
    : QObject(parent), model_(method_.GetCard(), this), timer_(new QTimer(this)) {
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(5000);
  timer_->setTimerType(Qt::PreciseTimer);  // the pause is given to the millisecond
}

void StepController::Restart(std::uint8_t n) {
  method_.Restart(n);  // empties the answers; counts above 8 are cut to 8
}

void StepController::RunStep(std::uint32_t k) {
  if (busy_) return;
  // The flag stays set while StepRan is emitted, so a slot that calls RunStep from there has no
  // effect.
  busy_ = true;
  DoStepWork(k);
  emit StepRan(Step());
  busy_ = false;
}

void StepController::DoStepWork(std::uint32_t k) {
  switch (k) {
    case 0:
      method_.RunStep(0);
      model_.ShowTruthTable(FunctionOfStepZero());
      emit TableShown(tmTruthTable);
      break;
    case 1:
      // The column is read before ShowCard replaces the truth table.
      method_.SetFunction(model_.FunctionColumn());
      method_.RunStep(1);
      model_.ShowCard();
      emit TableShown(tmCard);
      break;
    default:
      method_.RunStep(k);
      model_.CardChanged();
      break;
  }
}

std::vector<bool> StepController::FunctionOfStepZero() {
  const Card& card = GetCard();
  std::vector<bool> values(card.CombCount);
  for (unsigned row = 0; row < card.CombCount; ++row) {
    // A draw below 4 gives a 1, which keeps ones rarer than zeros.
    values[row] = randomFunction_ ? random_.RandomBelow(10) < 4
                                  : SampleFunctionOnRow(card.VarCount, row) == 1;
  }
  return values;
}

bool StepController::Next() {
  // A fresh interval: the next tick comes one full pause after this command.
  const bool advancing = timer_->isActive();
  timer_->stop();
  if (advancing) timer_->start();

  if (method_.Finished()) {
    timer_->stop();
    return false;
  }
  RunStep(static_cast<std::uint32_t>(Step()) + 1);
  return true;
}

}  // namespace mincard
