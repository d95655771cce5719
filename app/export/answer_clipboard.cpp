#include "app/export/answer_clipboard.h"

#include <QMimeData>

#include "engine/answer_latex.h"
#include "engine/answer_text.h"

namespace mincard {

QMimeData* AnswersMimeData(std::span<const Answer> answers) {
  QString text;
  for (const Answer& answer : answers) {
    text += QString::fromStdString(AnswerText(answer)) + QLatin1Char('\n');
  }
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(kLatexMimeType, QByteArray::fromStdString(AnswersLatex(answers)));
  return data;
}

}  // namespace mincard
