// The dialog of "Проверить ответ…": the student types a DNF (a CNF when the method finds
// CNFs) and the verdict comes at once, as each character is typed. Before step 10 it
// keeps the program's list back: a shortest answer is called one of the shortest without
// its place. The rows where the answer differs are drawn on a coloured ground in the
// truth table or on the card, and on the map, while the dialog is open. It leaves the
// window free to scroll and step on, and judges anew whenever the window shows another
// step, function or form.
#pragma once

#include <QDialog>
#include <QPointer>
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

  // The verdict's notes as shown, one a line, or what is wrong with the text.
  QString VerdictText() const;

 signals:
  // The answer now differs from the function on other rows, of which this is the first.
  void RowsDiffer(int firstRow);

 protected:
  // A new language: the texts and the verdict are written again in it.
  void changeEvent(QEvent* event) override;
  // Hidden or closed, the dialog leaves the rows on their own ground again.
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowTexts();
  // Takes the function and the form that the window shows now, when they are others.
  void TakeFunction();
  void Judge();
  void ShowDiffering(const BooleanFunction::Rows& rows);

  StepController& controller_;
  // Gone before the dialog when the window closes with it open.
  QPointer<StepController> controllerAlive_;
  BooleanFunction function_;
  NormalForm form_;
  std::vector<Answer> shortest_;     // the program's list, never shown here
  BooleanFunction::Rows differing_;  // the rows shown on the coloured ground
  QLabel* prompt_;
  QLineEdit* answerEdit_;
  QLabel* verdictLabel_;
};

}  // namespace mincard
