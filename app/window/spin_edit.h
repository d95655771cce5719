// A spin box whose value is the text it shows: a text that is not a number reads as the
// lower limit, and a number typed outside the limits reads as typed until the box loses
// the focus, when the box writes it back limited.
#pragma once

#include <QSpinBox>

namespace mincard {

class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  // The shown text as a decimal number, or the lower limit when it is none.
  int Value() const;
  // Shows the value limited to the limits; changed() follows when the text changes.
  void SetValue(int value);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 signals:
  // The shown text changed, by the user, the arrows or SetValue.
  void changed();

 protected:
  // Leaving the box or pressing Enter writes a typed value back limited.
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  StepEnabled stepEnabled() const override;
  int valueFromText(const QString& text) const override;

 private:
  // Runs the change and emits changed() when it changed the shown text: the base class
  // rewrites the text with the editor's signals blocked.
  template <class Change>
  void NotifyTextChange(Change change);
};

}  // namespace mincard
