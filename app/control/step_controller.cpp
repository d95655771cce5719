#include "app/control/step_controller.h"

#include <QTimer>
#include <algorithm>
#include <span>

#include "entry/sample_function.h"

namespace mincard {

StepController::StepController(QObject* parent)
    : QObject(parent), model_(method_.GetCard(), this), answers_(this), timer_(new QTimer(this)) {
  timer_->setObjectName(QStringLiteral("advanceTimer"));
  timer_->setInterval(5000);
  timer_->setTimerType(Qt::PreciseTimer);  // the pause is given to the millisecond
}

void StepController::Restart(std::uint8_t n) {
  method_.Restart(n);  // empties the answers; counts above 8 are cut to 8
  answers_.Clear();
  model_.ClearAnswer();
  stepOneColumn_.clear();
}

void StepController::RunStep(std::uint32_t k) {
  if (busy_) return;
  busy_ = true;
  DoStepWork(k);
  emit StepRan(Step());
  busy_ = false;
}

void StepController::DoStepWork(std::uint32_t k) {
  if (k != LastStep) answers_.Clear();
  switch (k) {
    case 0:
      method_.RunStep(0);
      model_.ShowTruthTable(FunctionOfStepZero());
      emit TableShown(TableMode::TruthTable);
      break;
    case 1:
      stepOneColumn_ = model_.FunctionTexts();
      method_.SetFunction(FunctionBitsOf(stepOneColumn_));
      method_.RunStep(1);
      model_.ShowCard();
      emit TableShown(TableMode::Card);
      break;
    default:
      method_.RunStep(k);
      if (k == LastStep) answers_.ShowAnswers(method_.Outcome().List);
      model_.CardChanged();
      break;
  }
}

std::vector<bool> StepController::FunctionOfStepZero() {
  const Card& card = GetCard();
  std::vector<bool> values(card.CombCount);
  for (unsigned row = 0; row < card.CombCount; ++row) {
    values[row] = randomFunction_ ? random_.RandomBelow(10) < 4
                                  : SampleFunctionOnRow(card.VarCount, row) == 1;
  }
  return values;
}

void StepController::RestartInterval() {
  // A fresh interval: the next tick comes one full pause after this command.
  const bool advancing = timer_->isActive();
  timer_->stop();
  if (advancing) timer_->start();
}

bool StepController::Next() {
  RestartInterval();
  if (method_.Finished()) {
    timer_->stop();
    return false;
  }
  RunStep(static_cast<std::uint32_t>(Step()) + 1);
  return true;
}

bool StepController::CanGoBack() const {
  // A step run without step 1 before it (only a test does that) has no column to go
  // back with.
  return Step() != 0 && stepOneColumn_.size() == GetCard().CombCount;
}

bool StepController::Back() {
  if (busy_ || !CanGoBack()) return false;
  RestartInterval();
  busy_ = true;
  const std::int32_t target = std::clamp<std::int32_t>(Step(), 1, LastStep) - 1;
  // The method again from its start, with the column that step 1 read; no step 0, which
  // would draw a new random function.
  method_.Restart(GetCard().VarCount);
  answers_.Clear();
  if (target == 0) {
    model_.ShowTruthTable(stepOneColumn_);
    emit TableShown(TableMode::TruthTable);
  } else {
    method_.SetFunction(FunctionBitsOf(stepOneColumn_));
    for (std::int32_t k = 1; k <= target; ++k) method_.RunStep(static_cast<std::uint32_t>(k));
    model_.CardChanged();
  }
  emit StepRan(Step());
  busy_ = false;
  return true;
}

bool StepController::ShowAnswer(int index) {
  if (index < 0 || index >= answers_.rowCount()) {
    model_.ClearAnswer();
    return false;
  }
  const Answer& answer = answers_.AnswerAt(index);
  // F = 1 is framed as the one conjunction of no letter, which is 1 on every row; F = 0
  // frames nothing.
  static constexpr Conjunction kEveryRow{};
  const std::span<const Conjunction> framed = answer.Kind == AnswerKind::ConstantOne
                                                  ? std::span(&kEveryRow, 1)
                                                  : std::span(answer.Conjunctions);
  if (!model_.ShowAnswer(framed)) {
    model_.ClearAnswer();
    return false;
  }
  return true;
}

}  // namespace mincard
