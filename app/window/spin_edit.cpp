/*
 * Lets a number outside the limits be typed and brings it within them when editing ends. The base
 * class's range covers what may be typed, while lower_ and upper_ bound what is written back.
 * Typing reports changed() through the editor's textChanged; changes made by code, focus loss or
 * Enter run inside NotifyTextChange(), which reports at most once.
 */
#include "app/window/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace mincard {

namespace {

// Enough digits to type a value past the limits, few enough that no product overflows.
constexpr int kMaxDigits = 5;
constexpr int kMaxTyped = 99999;

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(0, kMaxTyped);
  // The base class takes the edited text as its value first: it connected to the
  // editor before this.
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

void SpinEdit::SetLowerLimit(int limit) {
  lower_ = limit;
  // Each limit pushes the other ahead of it, since std::clamp needs ordered bounds: from 0 to 99,
  // a lower limit of 120 gives 120 to 120.
  upper_ = std::max(upper_, limit);
  KeepWithinLimits();
}

void SpinEdit::SetUpperLimit(int limit) {
  upper_ = limit;
  lower_ = std::min(lower_, limit);
  KeepWithinLimits();
}

void SpinEdit::KeepWithinLimits() {
  const QSignalBlocker quiet(lineEdit());
  setValue(std::clamp(value(), lower_, upper_));
  // The size hints depend on the limits, so the layout has to ask for them again.
  updateGeometry();
}

QSize SpinEdit::sizeHint() const {
  return HintWithinLimits(QSpinBox::sizeHint());
}

QSize SpinEdit::minimumSizeHint() const {
  return HintWithinLimits(QSpinBox::minimumSizeHint());
}

QSize SpinEdit::HintWithinLimits(QSize hint) const {
  const QFontMetrics metrics = fontMetrics();
  const auto width = [this, &metrics](int value) {
    return metrics.horizontalAdvance(textFromValue(value) + prefix() + u' ');
  };
  // With 0 to 99999 typable and limits of 0 to 99, the hint loses the width of "99999 " less that
  // of "99 ", about three digits.
  hint.rwidth() -=
      std::max(width(minimum()), width(maximum())) - std::max(width(lower_), width(upper_));
  return hint;
}

template <class Change>
void SpinEdit::NotifyTextChange(Change change) {
  const QString before = lineEdit()->text();
  {
    // Without the blocker, a text written by the change would emit changed() through the
    // constructor's connection, and the comparison below would emit it again.
    const QSignalBlocker blocker(lineEdit());
    change();
  }
  if (lineEdit()->text() != before) emit changed();
}

void SpinEdit::SetValue(int value) {
  const int limited = std::clamp(value, lower_, upper_);
  NotifyTextChange([this, limited] {
    setValue(limited);
    lineEdit()->setText(textFromValue(limited));
  });
}

bool SpinEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The base class could claim these keys for the editor's own undo, so they must not reach it.
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
      event->ignore();  // the window's shortcut takes it
      return true;
    }
  }
  return QSpinBox::event(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  NotifyTextChange([this, event] {
    QSpinBox::focusOutEvent(event);
    // With limits of 1 to 9, a typed 42 becomes 9 here.
    setValue(std::clamp(value(), lower_, upper_));
  });
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QSpinBox::keyPressEvent(event);
    return;
  }
  NotifyTextChange([this, event] {
    QSpinBox::keyPressEvent(event);
    setValue(std::clamp(value(), lower_, upper_));
  });
}

void SpinEdit::stepBy(int steps) {
  // Stepping by the base class would stop at its wider range; from 95 with an upper limit of 99,
  // ten steps up give 99.
  SetValue(value() + steps);
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
  if (input.size() > kMaxDigits) return QValidator::Invalid;
  for (QChar c : input) {
    if (c < QChar('0') || c > QChar('9')) return QValidator::Invalid;
  }
  // Empty text passes too, so the box can be cleared while typing; valueFromText() reads it as the
  // lower limit.
  return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (value() < upper_) enabled |= StepUpEnabled;
  if (value() > lower_) enabled |= StepDownEnabled;
  return enabled;
}

int SpinEdit::valueFromText(const QString& text) const {
  bool isNumber = false;
  const int value = text.toInt(&isNumber, 10);
  return isNumber ? value : lower_;
}

}  // namespace mincard
