/*
 * A dialog that takes a function as a formula or as row numbers and closes on OK only once the
 * text parses. The OK button leads to accept(), which gives the text to ParseFunctionText. A
 * parsed function is kept in function_ for the caller to fetch after exec(), together with the
 * text. An error keeps the dialog open, with the message under the field and the place of the
 * error marked in it.
 */
#include "app/formula_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace mincard {

namespace {

// The count shown here is the one that accept() passes to the parser, so the rule stated for row
// numbers speaks of the same number.
QString Reminder(int currentVars) {
  return QStringLiteral(
             "Формула из букв A–E, как в ответах программы: ^A&B v C\n"
             "(^ перед буквой — «не», & — «и», v — «или»),\n"
             "или в привычной записи: A'B + C, !A & B | C, ~A*B + C, ¬A∧B ∨ C, A·B,\n"
             "not A and B or C; AB — тоже «и»; скобки; 0 и 1;\n"
             "⊕ или ^ между двумя операндами — исключающее «или».\n"
             "Число переменных — по старшей букве формулы.\n\n"
             "Или номера строк, где функция равна 1: m(1,3,5-7), Σm(1,3,5,7), 1, 3, 5-7;\n"
             "переменных столько же, сколько сейчас (%1), или больше, если нужно для номера.")
      .arg(currentVars);
}

}  // namespace

FormulaDialog::FormulaDialog(int currentVars, const QString& text, QWidget* parent)
    : QDialog(parent),
      currentVars_(currentVars),
      edFunctionText_(new QLineEdit(text, this)),
      lbFunctionError_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Задать формулой"));
  auto* reminder = new QLabel(Reminder(currentVars), this);
  reminder->setObjectName(QStringLiteral("lbNotations"));
  reminder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  edFunctionText_->setObjectName(QStringLiteral("edFunctionText"));
  edFunctionText_->setMinimumWidth(edFunctionText_->fontMetrics().averageCharWidth() * 50);
  // Typing replaces the earlier formula at once, while moving the cursor keeps it for editing.
  edFunctionText_->selectAll();
  lbFunctionError_->setObjectName(QStringLiteral("lbFunctionError"));
  QPalette palette = lbFunctionError_->palette();
  palette.setColor(QPalette::WindowText, Qt::darkRed);
  lbFunctionError_->setPalette(palette);
  lbFunctionError_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Ends in the override below, not straight in QDialog::accept, which is what lets a bad formula
  // keep the dialog open.
  connect(buttons, &QDialogButtonBox::accepted, this, &FormulaDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FormulaDialog::reject);
  // The message speaks of the text it was given; an edit makes it stale.
  connect(edFunctionText_, &QLineEdit::textEdited, lbFunctionError_, &QLabel::clear);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(reminder);
  layout->addWidget(edFunctionText_);
  layout->addWidget(lbFunctionError_);
  layout->addWidget(buttons);
  edFunctionText_->setFocus();
}

QString FormulaDialog::Text() const {
  return edFunctionText_->text();
}

void FormulaDialog::accept() {
  // The string_view passed to the parser points into this array, so the array has to live until
  // the call returns.
  const QByteArray text = Text().toUtf8();
  FunctionTextResult result =
      ParseFunctionText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                        kWindowMaxVars, currentVars_);
  if (!result.Function) {
    // A function from an earlier acceptance must not pass for the result of this text.
    function_.reset();
    ShowError(result.Error);
    return;
  }
  function_ = std::move(result.Function);
  lbFunctionError_->clear();
  QDialog::accept();
}

// Positions count from 0 and people count from 1: an error at position 0 is reported as character
// 1.
void FormulaDialog::ShowError(const TextError& error) {
  lbFunctionError_->setText(QStringLiteral("Знак %1: %2")
                                .arg(error.Position + 1)
                                .arg(QString::fromStdString(error.Message)));
  // The position counts code points, which is the QString index of the same text; a
  // character outside the Basic Multilingual Plane takes two.
  const QString text = Text();
  const auto position = static_cast<qsizetype>(error.Position);
  edFunctionText_->setFocus();
  // An error may lie just past the end, as position 2 of a text two characters long. There is
  // nothing to select there, so the cursor goes after the last character.
  if (position < text.size()) {
    const int length = text[position].isHighSurrogate() ? 2 : 1;
    edFunctionText_->setSelection(static_cast<int>(position), length);
  } else {
    edFunctionText_->setCursorPosition(static_cast<int>(text.size()));
  }
}

}  // namespace mincard
