/*
 * A spin box whose value is read from the typed text at each call, so it follows the typing at
 * once. Typed values may lie outside the limits; SetValue, which stepping also uses, brings them
 * back.
 */
#include "app/spin_edit.h"

#include <QLineEdit>
#include <algorithm>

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

void SpinEdit::SetValue(int value) {
  const int limited = std::clamp(value, minimum(), maximum());
  setValue(limited);
  const QString shown = textFromValue(limited);
  if (lineEdit()->text() != shown) lineEdit()->setText(shown);
}

// With a maximum of 60, a typed 500 and one step up give 501, cut to 60.
void SpinEdit::stepBy(int steps) {
  SetValue(Value() + steps);
}

// The limits are not checked here, and an empty text is accepted; valueFromText reads it as the
// minimum.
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
