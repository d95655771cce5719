/*
 * Joins notes, a heading and the answers into the memo's text, each answer written in the notation
 * held at the time of the call.
 */
#include "app/texts/answer_memo.h"

#include "app/texts/shown_notation.h"

#include <QStringList>

#include "engine/answer_text.h"
#include "texts/answer_phrases.h"

namespace mincard {

QString AnswerMemoText(std::span<const Answer> answers, Language language,
                       std::span<const Message> notes, std::size_t most) {
  QStringList lines;
  for (const Message& note : notes) lines << QString::fromStdString(note.In(language));
  lines << QString::fromStdString(
      Message(notes.empty() ? kAnswersHeading : kIncompleteHeading).In(language));
  for (std::size_t i = 0; i < answers.size() && i < most; ++i)
    lines << ShownAnswerText(answers[i], language);
  // With 5 answers and a `most` of 3, three are written and this line counts the other 2; the
  // default `most` never gets here.
  if (answers.size() > most) {
    lines << QString::fromStdString(
        Fill(kMoreAnswersInList, {std::to_string(answers.size() - most)}).In(language));
  }
  return lines.join(QChar('\n'));
}

bool AnswersListed(const AnswerOutcome& outcome) {
  // A search that overflowed but kept some answers still counts as listed.
  return !outcome.TooManyAnswers || outcome.List.Size() > 0;
}

QString UnlistedAnswersText(const AnswerOutcome& outcome, Language language) {
  if (!AnswersListed(outcome)) {
    return QString::fromStdString(Message(kTooManyAnswers).In(language));
  }
  return {};
}

}  // namespace mincard
