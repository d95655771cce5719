// The step controller: the method of one function, the grid's model over it, the list
// of its answers with the one shown on the card, and the automatic advance by the
// timer. Each step runs whole, with its display, before the next command is taken; a
// tick that comes while a step runs does nothing. Back returns to the step before by
// running the method again up to it: the steps are quick and always give the same
// card, so the history is only the function that step 1 read. The views read the
// controller through const access and learn of its changes from its signals.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

#include "app/control/answer_list_model.h"
#include "app/control/card_grid_model.h"
#include "app/control/step_texts.h"
#include "engine/boolean_function.h"
#include "engine/method.h"
#include "entry/random.h"

class QAbstractItemView;
class QTimer;

namespace mincard {

// The pause between automatic steps until one is set, in seconds: what the window's
// pause box shows at its start.
inline constexpr int kDefaultPauseSeconds = 3;

class StepController : public QObject {
  Q_OBJECT

 public:
  explicit StepController(QObject* parent = nullptr);

  const Method& GetMethod() const { return method_; }
  const Card& GetCard() const { return method_.GetCard(); }
  Step CurrentStep() const { return method_.CurrentStep(); }
  const CardGridModel& Model() const { return model_; }
  // The answers of step 10; empty at every other step.
  const AnswerListModel& Answers() const { return answers_; }
  // The answer shown on the card: its number in the list, or -1.
  int ShownAnswer() const { return shownAnswer_; }

  // The views that show the models: the grid, whose editor changes the function through
  // the model, and the panel of the answers, which takes its list's model by SetModel.
  void ShowModelIn(QAbstractItemView& grid);
  template <class AnswerPanel>
  void ShowAnswersIn(AnswerPanel& panel) {
    panel.SetModel(&answers_);
  }

  // The function's rows that the grid shows on a coloured ground, in either table.
  void HighlightRows(const BooleanFunction::Rows& rows) { model_.HighlightRows(rows); }

  // The texts by which the card's tooltips name the steps: those the window shows.
  void SetStepTexts(const StepTexts& texts) { model_.SetStepTexts(texts); }

  // The form whose shortest answers the method lists and the card shows; the caller
  // restarts the method.
  void SetForm(NormalForm form);
  NormalForm Form() const { return method_.Form(); }

  // What step 0 fills the truth table with: the sample, a random function, or a random
  // function with about a quarter of its rows don't-care.
  enum class StartFunction : std::uint8_t { Sample, Random, RandomWithDontCares };
  void SetStartFunction(StartFunction kind) { startKind_ = kind; }
  // A function number for the user to start from: from 1 to the top number of the
  // card's variables, drawn from the program's random numbers.
  std::uint64_t ProposeFunctionNumber();

  // Takes n variables; the method restarts, and step 0 is still to run. The history
  // goes.
  void Restart(std::uint8_t n);
  // Restart with the function's variables; step 0, still to run, shows that function
  // instead of the sample or a random one.
  void RestartWith(const BooleanFunction& function);
  // The function the method was last given: at step 0 the truth table's, as entered,
  // typed or drawn; after it the one step 1 read. None when a step ran without step 1
  // before it.
  std::optional<BooleanFunction> LastFunction() const;
  // Runs step k and its display; nothing at all while a step runs.
  void RunStep(Step k);
  // Next: the timer's interval starts afresh, then the next step runs. False, with the
  // automatic advance stopped, once the method is finished.
  bool Next();
  // Back: the timer's interval starts afresh, then the state before the last step
  // returns: the card after step k - 1, or from step 1 the truth table with the function
  // as step 1 read it. False, doing nothing, at step 0 and while a step runs.
  bool Back();
  bool CanGoBack() const;

  // The automatic advance: Next after each pause while it is on.
  void SetAutoAdvance(bool on);
  // The pause between automatic steps; a running advance starts its interval afresh.
  void SetPause(int seconds);

  // Marks row r of the truth table in the grid, the row pointed at on the map; -1 none.
  void MarkRow(int row) { model_.MarkRow(row); }

  // Shows answer number index of the list on the card, or none for -1; AnswerShown
  // reports what the card shows.
  bool ShowAnswer(int index);

 signals:
  // The grid's model now shows a new table: the truth table or the card.
  void TableShown(TableMode mode);
  // A step has run, or Back has returned to it, and the model shows it; the step is
  // still running.
  void StepRan(Step step);
  // The automatic advance was switched on or off, by a command or because the method
  // finished.
  void AutoAdvanceChanged(bool on);
  // The card shows answer number index of the list, or none (-1).
  void AnswerShown(int index);

 private:
  void DoStepWork(Step k);
  BooleanFunction FunctionOfStepZero();
  void RestartInterval();

  Method method_;
  CardGridModel model_;
  AnswerListModel answers_;
  RandomGenerator random_;
  QTimer* timer_;
  bool busy_ = false;
  StartFunction startKind_ = StartFunction::Sample;
  std::optional<BooleanFunction> startFunction_;  // what the next step 0 shows, if given
  int shownAnswer_ = -1;
  std::optional<BooleanFunction> stepOneFunction_;  // the function that step 1 read
};

}  // namespace mincard
