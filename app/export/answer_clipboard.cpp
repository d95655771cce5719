#include "app/export/answer_clipboard.h"

#include <QMimeData>

#include "app/texts/answer_memo.h"
#include "engine/answer_latex.h"

namespace mincard {

QMimeData* AnswersMimeData(std::span<const Answer> answers) {
  QString text;
  for (const Answer& answer : answers) {
    text += ShownAnswerText(answer) + QLatin1Char('\n');
  }
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(kLatexMimeType, QByteArray::fromStdString(AnswersLatex(answers)));
  return data;
}

}  // namespace mincard
