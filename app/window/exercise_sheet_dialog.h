// The dialog of "Файл → Листок заданий…": how many functions, of how many variables,
// with don't-care rows or without, and which form; the sheet, drawn from a seed that its
// heading names (typed, or drawn when the seed box is empty), is printed or saved as PDF.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "entry/exercise_set.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace mincard {

class ExerciseSheetDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ExerciseSheetDialog(QWidget* parent = nullptr);

  // What the controls ask for; the seed is drawn when its box is empty. None, with the
  // message shown, when the seed box holds no seed.
  std::optional<ExerciseRequest> Request();
  // The sheet asked for; none, with the message shown, when too few functions of its
  // variables are worth solving.
  std::optional<ExerciseSet> Sheet();

  // Draws the sheet and writes it as a PDF file; false, with the message shown, when it
  // cannot.
  bool SaveAsPdf(const QString& path);

 protected:
  // A new language: the texts, and the message shown, are written again in it.
  void changeEvent(QEvent* event) override;

 private:
  void ShowTexts();
  void PrintSheet();
  void AskAndSavePdf();
  // The message is made again in each language that the dialog switches to.
  void ShowMessage(std::function<QString()> message);

  QSpinBox* countBox_;
  QSpinBox* varCountBox_;
  QCheckBox* dontCaresCheck_;
  QComboBox* formBox_;
  QLineEdit* seedEdit_;
  QLabel* messageLabel_;
  QFormLayout* form_;
  QPushButton* print_;
  QPushButton* pdf_;
  std::function<QString()> message_;
};

}  // namespace mincard
