// The step controller: the method of one function, the grid's model over it, and the
// automatic advance by the timer. Each step runs whole, with its display, before the next
// command is taken; a tick that comes while a step runs does nothing.
#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "app/card_grid_model.h"
#include "engine/method.h"
#include "entry/random.h"

class QTimer;

namespace mincard {

class StepController : public QObject {
  Q_OBJECT

 public:
  explicit StepController(QObject* parent = nullptr);

  const Method& GetMethod() const { return method_; }
  const Card& GetCard() const { return method_.GetCard(); }
  std::int32_t Step() const { return method_.Step(); }
  CardGridModel& Model() { return model_; }
  const CardGridModel& Model() const { return model_; }
  // The program's one random number generator.
  RandomGenerator& Random() { return random_; }
  // The automatic advance's timer, Timer1.
  QTimer& Timer() { return *timer_; }

  // Step 0 fills the truth table with a random function instead of the sample.
  void SetRandomFunction(bool random) { randomFunction_ = random; }

  // Takes n variables; the method restarts, and step 0 is still to run.
  void Restart(std::uint8_t n);
  // Runs step k and its display; nothing at all while a step runs.
  void RunStep(std::uint32_t k);
  // Next: the timer's interval starts afresh, then the next step runs. False, with the
  // automatic advance stopped, once the method is finished.
  bool Next();

 signals:
  // The grid's model now shows a new table: the truth table or the card.
  void TableShown(TTableMode mode);
  // A step has run and the model shows it; the step is still running.
  void StepRan(std::int32_t step);

 private:
  void DoStepWork(std::uint32_t k);
  std::vector<bool> FunctionOfStepZero();

  Method method_;
  CardGridModel model_;
  RandomGenerator random_;
  QTimer* timer_;
  bool busy_ = false;
  bool randomFunction_ = false;
};

}  // namespace mincard
