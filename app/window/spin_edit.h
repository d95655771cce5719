// A spin box whose limits hold for what it shows, not for what is being typed: a text
// that is not a number reads as the lower limit, and a number typed outside the limits
// reads as typed until the box loses the focus or takes Enter, when the box writes it
// back limited. Its value is the QSpinBox's own, whose range is what may be typed. A value
// typed takes effect at once, so Ctrl+Z and Ctrl+Shift+Z go to the window's undo and redo
// of what it changed, not to the box's own undo of its text.
#pragma once

#include <QSpinBox>

namespace mincard {

class SpinEdit : public QSpinBox {
  Q_OBJECT
  Q_PROPERTY(int lowerLimit READ LowerLimit WRITE SetLowerLimit)
  Q_PROPERTY(int upperLimit READ UpperLimit WRITE SetUpperLimit)

 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  int LowerLimit() const { return lower_; }
  int UpperLimit() const { return upper_; }
  // A new limit writes the value back within the limits, with no changed(), as a
  // QSpinBox's own range does.
  void SetLowerLimit(int limit);
  void SetUpperLimit(int limit);
  // Shows the value limited to the limits; changed() follows when the text changes.
  void SetValue(int value);

  void stepBy(int steps) override;
  // As wide as the limits need, not as wide as what may be typed.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QValidator::State validate(QString& input, int& pos) const override;

 signals:
  // The shown text changed, by the user, the arrows or SetValue; value() is its value.
  void changed();

 protected:
  bool event(QEvent* event) override;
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
  void KeepWithinLimits();
  // The base class's hint, which makes room for the widest text of its range, for the
  // widest text within the limits.
  QSize HintWithinLimits(QSize hint) const;

  int lower_ = 0;
  int upper_ = 99;
};

}  // namespace mincard
