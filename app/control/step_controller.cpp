#include "app/control/step_controller.h"

#include <QAbstractItemView>
#include <QTimer>
#include <span>

#include "entry/function_number.h"
#include "entry/random_function.h"
#include "entry/sample_function.h"

namespace mincard {

namespace {

// The timer's interval for a pause of whole seconds.
int PauseInterval(int seconds) {
  return seconds * 1000 + 1;
}

}  // namespace

StepController::StepController(QObject* parent)
    : QObject(parent), model_(method_.GetCard(), this), answers_(this), timer_(new QTimer(this)) {
  timer_->setObjectName(QStringLiteral("advanceTimer"));
  timer_->setInterval(PauseInterval(kDefaultPauseSeconds));
  timer_->setTimerType(Qt::PreciseTimer);  // the pause is given to the millisecond
  connect(timer_, &QTimer::timeout, this, &StepController::Next);
}

void StepController::ShowModelIn(QAbstractItemView& grid) {
  grid.setModel(&model_);
}

std::uint64_t StepController::ProposeFunctionNumber() {
  const std::uint64_t top = TopFunctionNumber(GetCard().VarCount);
  return std::uint64_t{random_.RandomBelow(static_cast<std::uint32_t>(top))} + 1;
}

void StepController::SetForm(NormalForm form) {
  method_.SetForm(form);
  model_.SetForm(form);
}

void StepController::Restart(std::uint8_t n) {
  method_.Restart(n);  // empties the answers; counts above 8 are cut to 8
  answers_.Clear();
  model_.ClearAnswer();
  shownAnswer_ = -1;
  stepOneFunction_.reset();
  startFunction_.reset();
}

void StepController::RestartWith(const BooleanFunction& function) {
  Restart(static_cast<std::uint8_t>(function.VarCount()));
  startFunction_ = function;
}

std::optional<BooleanFunction> StepController::LastFunction() const {
  if (CurrentStep() == Step::TruthTable) return model_.Function();
  return stepOneFunction_;
}

void StepController::RunStep(Step k) {
  if (busy_) return;
  busy_ = true;
  DoStepWork(k);
  emit StepRan(CurrentStep());
  busy_ = false;
}

void StepController::DoStepWork(Step k) {
  if (k != kLastStep) answers_.Clear();
  shownAnswer_ = -1;
  switch (k) {
    case Step::TruthTable:
      method_.RunStep(k);
      model_.ShowTruthTable(FunctionOfStepZero());
      emit TableShown(TableMode::TruthTable);
      break;
    case Step::BuildCard:
      stepOneFunction_ = model_.Function();
      method_.SetFunction(*stepOneFunction_);
      method_.RunStep(k);
      model_.ShowCard();
      emit TableShown(TableMode::Card);
      break;
    default:
      method_.RunStep(k);
      if (k == kLastStep) answers_.ShowAnswers(method_.Outcome().List);
      model_.CardChanged();
      break;
  }
}

BooleanFunction StepController::FunctionOfStepZero() {
  if (startFunction_) {
    BooleanFunction given = std::move(*startFunction_);
    startFunction_.reset();
    return given;
  }
  const int n = GetCard().VarCount;
  switch (startKind_) {
    case StartFunction::Random:
      return RandomFunction(n, random_);
    case StartFunction::RandomWithDontCares:
      return RandomFunctionWithDontCares(n, random_);
    case StartFunction::Sample:
      break;
  }
  return SampleFunction(n);
}

void StepController::SetAutoAdvance(bool on) {
  if (on == timer_->isActive()) return;
  if (on) {
    timer_->start();
  } else {
    timer_->stop();
  }
  emit AutoAdvanceChanged(on);
}

void StepController::SetPause(int seconds) {
  timer_->setInterval(PauseInterval(seconds));
  RestartInterval();
}

void StepController::RestartInterval() {
  // A fresh interval: the next tick comes one full pause after this command.
  if (timer_->isActive()) timer_->start();
}

bool StepController::Next() {
  RestartInterval();
  if (method_.Finished()) {
    SetAutoAdvance(false);
    return false;
  }
  RunStep(StepAfter(CurrentStep()));
  return true;
}

bool StepController::CanGoBack() const {
  // A step run without step 1 before it (only a test does that) has no function to go
  // back with.
  return CurrentStep() != Step::TruthTable && stepOneFunction_.has_value();
}

bool StepController::Back() {
  if (busy_ || !CanGoBack()) return false;
  RestartInterval();
  busy_ = true;
  const Step target = StepBefore(CurrentStep());
  // The method again from its start, with the function that step 1 read; no step 0,
  // which would draw a new random function.
  method_.Restart(GetCard().VarCount);
  answers_.Clear();
  shownAnswer_ = -1;
  if (target == Step::TruthTable) {
    model_.ShowTruthTable(*stepOneFunction_);
    emit TableShown(TableMode::TruthTable);
  } else {
    method_.SetFunction(*stepOneFunction_);
    for (Step k = Step::BuildCard;; k = StepAfter(k)) {
      method_.RunStep(k);
      if (k == target) break;
    }
    model_.CardChanged();
  }
  emit StepRan(CurrentStep());
  busy_ = false;
  return true;
}

bool StepController::ShowAnswer(int index) {
  shownAnswer_ = -1;
  if (index >= 0 && index < answers_.rowCount()) {
    const Answer& answer = answers_.AnswerAt(index);
    // A card whose function is 1 everywhere (F = 1, or F = 0 of a CNF) frames the one
    // conjunction of no letter, which is 1 on every row; the other constant frames nothing.
    static constexpr Conjunction kEveryRow{};
    const AnswerKind everyRow =
        answer.Form == NormalForm::Dnf ? AnswerKind::ConstantOne : AnswerKind::ConstantZero;
    const std::span<const Conjunction> framed =
        answer.Kind == everyRow ? std::span(&kEveryRow, 1) : std::span(answer.Conjunctions);
    if (model_.ShowAnswer(framed, answers_.InEveryAnswer())) shownAnswer_ = index;
  }
  if (shownAnswer_ < 0) model_.ClearAnswer();
  emit AnswerShown(shownAnswer_);
  return shownAnswer_ >= 0;
}

}  // namespace mincard
