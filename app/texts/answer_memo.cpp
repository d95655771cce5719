#include "app/texts/answer_memo.h"

#include "app/language/window_language.h"

#include <QStringList>

#include "engine/answer_text.h"

namespace mincard {

QString ShownAnswerText(const Answer& answer) {
  return QString::fromStdString(AnswerText(answer, UiLanguage()));
}

QString AnswerMemoText(std::span<const Answer> answers) {
  QStringList lines{QString::fromStdString(Message(kAnswersHeading).In(UiLanguage()))};
  for (const Answer& answer : answers) lines << ShownAnswerText(answer);
  return lines.join(QChar('\n'));
}

QString UnlistedAnswersText(const AnswerOutcome& outcome) {
  if (outcome.TooManyAnswers) {
    return QString::fromStdString(Message(kTooManyAnswers).In(UiLanguage()));
  }
  return {};
}

}  // namespace mincard
