/*
 * Both forms are built from the same span; the text keeps its order and puts LF after every
 * answer, so an empty span gives an empty text.
 */
#include "app/export/answer_clipboard.h"

#include <QMimeData>

#include "app/texts/shown_notation.h"
#include "engine/answer_latex.h"

namespace mincard {

QMimeData* AnswersMimeData(std::span<const Answer> answers, Language language) {
  QString text;
  for (const Answer& answer : answers) {
    text += ShownAnswerText(answer, language) + QLatin1Char('\n');
  }
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(kLatexMimeType,
                QByteArray::fromStdString(AnswersLatex(answers, ShownLatexSigns())));
  return data;
}

}  // namespace mincard
