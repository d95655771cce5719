// The dialog of the command "Номер функции": Qt's input box with the prompt and a proposed
// number, and one line under the text saying what is wrong with it.
#pragma once

#include <QInputDialog>
#include <cstdint>
#include <optional>

class QLabel;

namespace mincard {

class FunctionNumberDialog : public QInputDialog {
  Q_OBJECT

 public:
  // The prompt speaks of varCount variables; the line starts with the proposed number.
  FunctionNumberDialog(unsigned varCount, std::uint64_t proposed, QWidget* parent = nullptr);

  // The number read when the dialog was accepted.
  std::optional<std::uint64_t> Number() const { return number_; }

  // Closes the dialog only when the text is a whole number from 0 to the top of the
  // range; otherwise it stays open with the text as typed and the message under it.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  // A new language: the texts, and the message shown, are written again in it.
  void changeEvent(QEvent* event) override;

 private:
  void ShowTexts();

  unsigned varCount_;
  std::uint64_t top_;
  QLabel* errorLabel_;
  std::optional<std::uint64_t> number_;
};

}  // namespace mincard
