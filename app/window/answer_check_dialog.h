// The dialog of "Проверить ответ…": the student types a DNF (a CNF when the method finds
// CNFs) and the verdict comes at once, as each character is typed. Before step 10 it
// keeps the program's list back: a shortest answer is called one of the shortest without
// its place. The rows where the answer differs are drawn on a coloured ground in the
// truth table or on the card, and on the map, while the dialog is shown. It leaves the
// window free to scroll and step on; the text is the session's check, which the session
// judges anew whenever it shows another step, function or form.
#pragma once

#include <QDialog>
#include <QPointer>

#include "engine/boolean_function.h"
#include "engine/normal_form.h"

class QLabel;
class QLineEdit;

namespace mincard {

class WindowSession;

class AnswerCheckDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AnswerCheckDialog(WindowSession& session, QWidget* parent = nullptr);

 signals:
  // The answer now differs from the function on other rows, of which this is the first.
  void RowsDiffer(int firstRow);

 protected:
  // A new language: the texts and the verdict are written again in it.
  void changeEvent(QEvent* event) override;
  // Shown, the dialog's text is the check; hidden or closed, the check goes, and the rows
  // are on their own ground again.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowTexts();
  void Check();
  // The verdict of the session's last check, and the prompt of its form.
  void ShowVerdict();

  WindowSession& session_;
  // Gone before the dialog when the window closes with it open.
  QPointer<WindowSession> sessionAlive_;
  NormalForm form_;
  BooleanFunction::Rows differing_;  // the rows shown on the coloured ground
  QLabel* prompt_;
  QLineEdit* answerEdit_;
  QLabel* verdictLabel_;
};

}  // namespace mincard
