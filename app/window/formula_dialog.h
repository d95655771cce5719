// The dialog of the command "Задать формулой…": one line for a formula or a list of rows,
// a reminder of the notations, and one line saying what is wrong and where.
#pragma once

#include <QDialog>
#include <optional>

#include "entry/function_text.h"

class QLabel;
class QLineEdit;

namespace mincard {

class FormulaDialog : public QDialog {
  Q_OBJECT

 public:
  // currentVars: the number of variables that a list of rows, or a formula of constants,
  // takes; maxVars: the most that the window offers, which give the highest letter and
  // row number. The line starts with text.
  FormulaDialog(int currentVars, int maxVars, const QString& text, QWidget* parent = nullptr);

  // The function read when the dialog was accepted.
  const std::optional<BooleanFunction>& Function() const { return function_; }
  QString Text() const;

  // Closes the dialog only when the text reads as a function; otherwise it stays open
  // with the text as typed, the wrong character selected and the message below it.
  void accept() override;

 protected:
  // A new language: the texts, and the message shown, are written again in it.
  void changeEvent(QEvent* event) override;

 private:
  void ShowTexts();
  void ShowError(const TextError& error);
  void ShowErrorText();

  int currentVars_;
  int maxVars_;
  QLabel* reminder_;
  QLineEdit* textEdit_;
  QLabel* errorLabel_;
  std::optional<BooleanFunction> function_;
  std::optional<TextError> error_;  // the message shown, until the text is edited
};

}  // namespace mincard
