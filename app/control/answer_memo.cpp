#include "app/control/answer_memo.h"

#include <QStringList>

namespace mincard {

QString AnswerMemoText(const std::vector<std::string>& answers) {
  QStringList lines{QStringLiteral("Варианты ответов:")};
  for (const std::string& answer : answers) lines << QString::fromStdString(answer);
  return lines.join(QChar('\n'));
}

QString UnlistedAnswersText(const AnswerOutcome& outcome) {
  if (outcome.TooManyAnswers) {
    return QStringLiteral("Кратчайших ответов больше, чем можно перечислить. Ответы не получены.");
  }
  return {};
}

}  // namespace mincard
