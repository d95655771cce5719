#include "app/texts/answer_memo.h"

#include "app/language/window_language.h"
#include "app/texts/shown_notation.h"

#include <QStringList>

#include "engine/answer_text.h"

namespace mincard {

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
