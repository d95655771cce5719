// The words of the answers in both languages: the sentences of the constant functions,
// the heading of the answers of the last step, their count, why none are listed or why
// the list is incomplete, and an answer's length in letters.
#pragma once

#include "texts/message.h"

namespace mincard {

// The answers for the constant functions. The answer lines that programs read (the
// lists, mincard-cli's output, the files) hold the Russian sentence in every language.
inline constexpr Phrase kConstantOneSentence{"F = 1 (тождественная истина)",
                                             "F = 1 (identically true)"};
inline constexpr Phrase kConstantZeroSentence{"F = 0 (тождественная ложь)",
                                              "F = 0 (identically false)"};

// The last step: the heading of the answers, the count of them, and why none are listed.
inline constexpr Phrase kAnswersHeading{"Варианты ответов:", "Answers:"};
inline constexpr Phrase kAnswersFound{"Ответ получен! Всего вариантов: %1",
                                      "Done! Answers in all: %1"};
inline constexpr Phrase kTooManyAnswers{
    "Кратчайших ответов больше, чем можно перечислить. Ответы не получены.",
    "There are more shortest answers than can be listed. No answers were obtained."};

// A search stopped before it had every answer lists what it found, and says why.
inline constexpr Phrase kIncompleteHeading{"Варианты ответов (список неполный):",
                                           "Answers (the list is incomplete):"};
// %1 the seconds of the time limit
inline constexpr Phrase kSearchTimeLimit{"Поиск остановлен: он не уложился в %1 с.",
                                         "The search was stopped: it took more than %1 s."};
inline constexpr Phrase kSearchCancelled{"Поиск прерван кнопкой «Отмена».",
                                         "The search was cancelled."};
// %1 the most answers listed
inline constexpr Phrase kSearchAnswerLimit{
    "Кратчайших ответов больше, чем список вмещает (%1).",
    "There are more shortest answers than the list holds (%1)."};
// %1 the answers listed
inline constexpr CountedPhrase kAnswersListedCount{
    "Найден %1 ответ, список неполный.", "Найдено %1 ответа, список неполный.",
    "Найдено %1 ответов, список неполный.", "%1 answer found; the list is incomplete.",
    "%1 answers found; the list is incomplete."};
// After the first answers of a long list: %1 the answers not written.
inline constexpr Phrase kMoreAnswersInList{"… и ещё %1 — в списке ответов ниже",
                                           "… and %1 more in the list of answers below"};
inline constexpr Phrase kLeastLengthUnknown{
    "Кратчайшая длина не доказана: найденный ответ может оказаться не самым коротким.",
    "The least length was not proven: the answer found may not be the shortest."};

inline constexpr CountedPhrase kLettersCount{"%1 буква", "%1 буквы", "%1 букв", "%1 letter",
                                             "%1 letters"};

}  // namespace mincard
