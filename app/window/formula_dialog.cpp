/*
 * Asks for a function as one line of text and closes only when that line can be read. On OK,
 * accept hands the text to ParseFunctionText and either keeps the function and closes, or keeps
 * the error, shows it and selects the place in the text. The error is stored as a TextError rather
 * than as finished words, so that a change of language can write it again.
 */
#include "app/window/formula_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/language/window_language.h"

namespace mincard {

namespace {

// The first arg fills %1, near the end of the text, and the second fills %2, in its first line.
// The highest letter is counted from A: with maxVars 5 it is A + 4, which is E.
QString Reminder(int currentVars, int maxVars) {
  return FormulaDialog::tr(
             "Формула из букв A–%2, как в ответах программы: ^A&B v C\n"
             "(^ перед буквой — «не», & — «и», v — «или»),\n"
             "или в привычной записи: A'B + C, !A & B | C, ~A*B + C, ¬A∧B ∨ C, A·B,\n"
             "not A and B or C; AB — тоже «и»; скобки; 0 и 1;\n"
             "⊕ или ^ между двумя операндами — исключающее «или».\n"
             "Число переменных — по старшей букве формулы.\n\n"
             "Или номера строк, где функция равна 1: m(1,3,5-7), Σm(1,3,5,7), 1, 3, 5-7,\n"
             "или где она равна 0: M(0,2,4), ΠM(0,2,4), ∏M(0,2,4);\n"
             "после них + d(…) — безразличные строки: m(1,3,5) + d(0,7), Σm(1,3) + Σd(0,7);\n"
             "переменных столько же, сколько сейчас (%1), или больше, если нужно для номера.")
      .arg(currentVars)
      .arg(QChar(u'A' + maxVars - 1));
}

}  // namespace

FormulaDialog::FormulaDialog(int currentVars, int maxVars, const QString& text, QWidget* parent)
    : QDialog(parent),
      currentVars_(currentVars),
      maxVars_(maxVars),
      reminder_(new QLabel(this)),
      textEdit_(new QLineEdit(text, this)),
      errorLabel_(new QLabel(this)) {
  ShowTexts();
  reminder_->setObjectName(QStringLiteral("notations"));
  reminder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  textEdit_->setObjectName(QStringLiteral("functionText"));
  textEdit_->setMinimumWidth(textEdit_->fontMetrics().averageCharWidth() * 50);
  // With the starting text selected, the first key typed replaces it.
  textEdit_->selectAll();
  errorLabel_->setObjectName(QStringLiteral("functionError"));
  QPalette palette = errorLabel_->palette();
  palette.setColor(QPalette::WindowText, Qt::darkRed);
  errorLabel_->setPalette(palette);
  errorLabel_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &FormulaDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FormulaDialog::reject);
  // The message speaks of the text it was given; an edit makes it stale.
  connect(textEdit_, &QLineEdit::textEdited, this, [this] {
    error_.reset();
    errorLabel_->clear();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(reminder_);
  layout->addWidget(textEdit_);
  layout->addWidget(errorLabel_);
  layout->addWidget(buttons);
  textEdit_->setFocus();
}

void FormulaDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ShowTexts();
  // Only the words are renewed: going through ShowError would also move the user's selection and
  // focus.
  ShowErrorText();
}

void FormulaDialog::ShowTexts() {
  setWindowTitle(tr("Задать формулой"));
  reminder_->setText(Reminder(currentVars_, maxVars_));
}

QString FormulaDialog::Text() const {
  return textEdit_->text();
}

void FormulaDialog::accept() {
  // The parser gets a view that owns nothing, so the UTF-8 bytes need a variable that lives
  // through the call.
  const QByteArray text = Text().toUtf8();
  FunctionTextResult result =
      ParseFunctionText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                        maxVars_, currentVars_);
  if (!result.Function) {
    // Drops a function from an earlier acceptance, so that Function() never returns one that does
    // not match the refused text. Returning without QDialog::accept is what keeps the dialog open.
    function_.reset();
    ShowError(result.Error);
    return;
  }
  function_ = std::move(result.Function);
  error_.reset();
  errorLabel_->clear();
  QDialog::accept();
}

void FormulaDialog::ShowErrorText() {
  if (!error_) return;
  // Positions count from 0 but are shown from 1: position 4 reads as sign 5.
  errorLabel_->setText(tr("Знак %1: %2")
                           .arg(error_->Position + 1)
                           .arg(QString::fromStdString(error_->Message.In(UiLanguage()))));
}

void FormulaDialog::ShowError(const TextError& error) {
  error_ = error;
  ShowErrorText();
  // The position counts code points, which is the QString index of the same text; a
  // character outside the Basic Multilingual Plane takes two.
  const QString text = Text();
  const auto position = static_cast<qsizetype>(error.Position);
  textEdit_->setFocus();
  // An error at the end of the text has no character to select, so the cursor goes to the end
  // instead. A surrogate pair is selected whole, as half of it is no character.
  if (position < text.size()) {
    const int length = text[position].isHighSurrogate() ? 2 : 1;
    textEdit_->setSelection(static_cast<int>(position), length);
  } else {
    textEdit_->setCursorPosition(static_cast<int>(text.size()));
  }
}

}  // namespace mincard
