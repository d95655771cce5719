/*
 * Builds the memo's Russian texts: a heading with one line per answer and no final line break, or
 * a reason, empty unless TooManyAnswers is set.
 */
#include "app/control/answer_memo.h"

#include <QStringList>

#include "engine/answer_text.h"

namespace mincard {

QString AnswerMemoText(std::span<const Answer> answers) {
  QStringList lines{QStringLiteral("Варианты ответов:")};
  for (const Answer& answer : answers) lines << QString::fromStdString(AnswerText(answer));
  return lines.join(QChar('\n'));
}

QString UnlistedAnswersText(const AnswerOutcome& outcome) {
  if (outcome.TooManyAnswers) {
    return QStringLiteral("Кратчайших ответов больше, чем можно перечислить. Ответы не получены.");
  }
  return {};
}

}  // namespace mincard
