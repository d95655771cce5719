/*
 * Treats the shown text as the value and reports its changes through changed(). Typing arrives by
 * the editor's own signal; rewrites by SetValue, Enter or loss of focus run inside
 * NotifyTextChange, which blocks that signal and compares the text before and after, so one
 * rewrite gives at most one changed().
 */
#include "app/window/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace mincard {

namespace {

// Enough digits to type a value past the limits, few enough that no product overflows.
constexpr int kMaxDigits = 5;

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

int SpinEdit::Value() const {
  return valueFromText(lineEdit()->text());
}

template <class Change>
void SpinEdit::NotifyTextChange(Change change) {
  const QString before = lineEdit()->text();
  {
    const QSignalBlocker blocker(lineEdit());
    change();
  }
  if (lineEdit()->text() != before) emit changed();
}

void SpinEdit::SetValue(int value) {
  const int limited = std::clamp(value, minimum(), maximum());
  NotifyTextChange([this, limited] {
    setValue(limited);
    lineEdit()->setText(textFromValue(limited));
  });
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  NotifyTextChange([this, event] { QSpinBox::focusOutEvent(event); });
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  // Other keys are not wrapped: typing is reported by textChanged, and an arrow key reaches
  // stepBy, whose change would then be reported twice.
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QSpinBox::keyPressEvent(event);
    return;
  }
  NotifyTextChange([this, event] { QSpinBox::keyPressEvent(event); });
}

// Steps from the shown text: with a maximum of 8, a typed 12 stepped down gives 11 and is written
// as 8.
void SpinEdit::stepBy(int steps) {
  SetValue(Value() + steps);
}

// Empty text passes, and Value() reads it as the minimum; the limits are not checked here.
QValidator::State SpinEdit::validate(QString& input, int&) const {
  if (input.size() > kMaxDigits) return QValidator::Invalid;
  for (QChar c : input) {
    if (c < QChar('0') || c > QChar('9')) return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  const int value = Value();
  StepEnabled enabled = StepNone;
  if (value < maximum()) enabled |= StepUpEnabled;
  if (value > minimum()) enabled |= StepDownEnabled;
  return enabled;
}

int SpinEdit::valueFromText(const QString& text) const {
  bool isNumber = false;
  const int value = text.toInt(&isNumber, 10);
  return isNumber ? value : minimum();
}

}  // namespace mincard
