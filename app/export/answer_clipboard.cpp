#include "app/export/answer_clipboard.h"

#include <QMimeData>

#include "engine/answer_latex.h"

namespace mincard {

QMimeData* AnswersMimeData(const std::vector<std::string>& answers) {
  QString text;
  for (const std::string& answer : answers)
    text += QString::fromStdString(answer) + QLatin1Char('\n');
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(kLatexMimeType, QByteArray::fromStdString(AnswersLatex(answers)));
  return data;
}

}  // namespace mincard
