// The dialog of "Проверить ответ…": the student types a DNF (a CNF when the method finds
// CNFs) and the verdict comes at once, as each character is typed. Before step 10 it
// keeps the program's list back: a shortest answer is called one of the shortest without
// its place. The rows where the answer differs are drawn on a coloured ground in the
// truth table or on the card while the dialog is open.
#pragma once

#include <QDialog>
#include <vector>

#include "engine/answer.h"
#include "engine/boolean_function.h"

class QLabel;
class QLineEdit;

namespace mincard {

class StepController;

class AnswerCheckDialog : public QDialog {
  Q_OBJECT

 public:
  // Judges answers for the function that the controller's method was last given (or
  // that its truth table shows) and the form its method finds.
  explicit AnswerCheckDialog(StepController& controller, QWidget* parent = nullptr);
  ~AnswerCheckDialog() override;

 protected:
  // A new language: the texts and the verdict are written again in it.
  void changeEvent(QEvent* event) override;

 private:
  void ShowTexts();
  void Judge();

  StepController& controller_;
  BooleanFunction function_;
  std::vector<Answer> shortest_;  // the program's list, never shown here
  QLabel* prompt_;
  QLineEdit* answerEdit_;
  QLabel* verdictLabel_;
};

}  // namespace mincard
