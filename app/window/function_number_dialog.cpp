#include "app/window/function_number_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/window/function_number_entry.h"
#include "entry/function_number.h"

namespace mincard {

FunctionNumberDialog::FunctionNumberDialog(unsigned varCount, std::uint64_t proposed,
                                           QWidget* parent)
    : QInputDialog(parent),
      varCount_(varCount),
      top_(TopFunctionNumber(varCount)),
      errorLabel_(new QLabel(this)) {
  ShowTexts();
  setTextValue(QString::number(proposed));
  errorLabel_->setObjectName(QStringLiteral("functionNumberError"));
  QPalette palette = errorLabel_->palette();
  palette.setColor(QPalette::WindowText, Qt::darkRed);
  errorLabel_->setPalette(palette);
  // The message speaks of the text it was given; an edit makes it stale.
  connect(this, &QInputDialog::textValueChanged, errorLabel_, &QLabel::clear);
}

// The input box lays out its prompt, its line and its buttons as it shows; the message
// goes in above the buttons.
void FunctionNumberDialog::showEvent(QShowEvent* event) {
  auto* column = qobject_cast<QBoxLayout*>(layout());
  if (column && column->indexOf(errorLabel_) < 0) {
    column->insertWidget(column->count() - 1, errorLabel_);
  }
  QInputDialog::showEvent(event);
}

void FunctionNumberDialog::changeEvent(QEvent* event) {
  QInputDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ShowTexts();
  // A message speaks of the text as it is: the edit that changes it clears the message.
  if (!errorLabel_->text().isEmpty()) {
    errorLabel_->setText(ReadFunctionNumber(textValue(), top_).Error);
    adjustSize();  // wide enough for the message on one line
  }
}

void FunctionNumberDialog::ShowTexts() {
  setWindowTitle(tr("Введите номер функции"));
  setLabelText(FunctionNumberPrompt(varCount_, top_));
}

void FunctionNumberDialog::accept() {
  const FunctionNumberReading reading = ReadFunctionNumber(textValue(), top_);
  number_ = reading.Number;
  if (!number_) {
    errorLabel_->setText(reading.Error);
    adjustSize();  // wide enough for the message on one line
    if (auto* line = findChild<QLineEdit*>()) {
      line->setFocus();
      line->selectAll();
    }
    return;
  }
  errorLabel_->clear();
  QInputDialog::accept();
}

}  // namespace mincard
