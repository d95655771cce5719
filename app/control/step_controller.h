// The step controller: the method of one function, the grid's model over it, the list
// of its answers, and the automatic advance by the timer. Each step runs whole, with its
// display, before the next command is taken; a tick that comes while a step runs does
// nothing. Back returns to the step before by running the method again up to it: the
// steps are quick and always give the same card, so the history is only the function
// column that step 1 read.
#pragma once

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "app/control/answer_list_model.h"
#include "app/control/card_grid_model.h"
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
  // The answers of step 10; empty at every other step.
  AnswerListModel& Answers() { return answers_; }
  // The program's one random number generator.
  RandomGenerator& Random() { return random_; }
  // The automatic advance's timer, advanceTimer.
  QTimer& Timer() { return *timer_; }

  // Step 0 fills the truth table with a random function instead of the sample.
  void SetRandomFunction(bool random) { randomFunction_ = random; }

  // Takes n variables; the method restarts, and step 0 is still to run. The history
  // goes.
  void Restart(std::uint8_t n);
  // Runs step k and its display; nothing at all while a step runs.
  void RunStep(std::uint32_t k);
  // Next: the timer's interval starts afresh, then the next step runs. False, with the
  // automatic advance stopped, once the method is finished.
  bool Next();
  // Back: the timer's interval starts afresh, then the state before the last step
  // returns: the card after step k - 1, or from step 1 the truth table with the function
  // column as step 1 read it. False, doing nothing, at step 0 and while a step runs.
  bool Back();
  bool CanGoBack() const;

  // Shows answer number index of the list on the card; false, showing none, when the
  // list has no such answer or the grid shows no card.
  bool ShowAnswer(int index);

 signals:
  // The grid's model now shows a new table: the truth table or the card.
  void TableShown(TableMode mode);
  // A step has run, or Back has returned to it, and the model shows it; the step is
  // still running.
  void StepRan(std::int32_t step);

 private:
  void DoStepWork(std::uint32_t k);
  std::vector<bool> FunctionOfStepZero();
  void RestartInterval();

  Method method_;
  CardGridModel model_;
  AnswerListModel answers_;
  RandomGenerator random_;
  QTimer* timer_;
  bool busy_ = false;
  bool randomFunction_ = false;
  QStringList stepOneColumn_;  // the function column that step 1 read
};

}  // namespace mincard
