// The dialog of "Проверить ответ…": the student types a DNF (a CNF when the method finds
// CNFs) and the verdict comes at once, as each character is typed. Before step 10 it
// keeps the program's list back: a shortest answer is called one of the shortest without
// its place. The rows where the answer differs are drawn on a coloured ground in the
// truth table or on the card while the dialog is open.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace mincard {

class WindowSession;

class AnswerCheckDialog : public QDialog {
  Q_OBJECT

 public:
  // Judges answers, as the session's check, for the session's function and form; the
  // check goes when the dialog does.
  explicit AnswerCheckDialog(WindowSession& session, QWidget* parent = nullptr);
  ~AnswerCheckDialog() override;

 protected:
  // A new language: the texts and the verdict are written again in it.
  void changeEvent(QEvent* event) override;

 private:
  void ShowTexts();
  // The verdict of the session's last check.
  void ShowVerdict();

  WindowSession& session_;
  QLabel* prompt_;
  QLineEdit* answerEdit_;
  QLabel* verdictLabel_;
};

}  // namespace mincard
