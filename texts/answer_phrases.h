// The words of the answers in both languages: the sentences of the constant functions,
// the heading of the answers of the last step, their count, why none are listed, and an
// answer's length in letters.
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

inline constexpr CountedPhrase kLettersCount{"%1 буква", "%1 буквы", "%1 букв", "%1 letter",
                                             "%1 letters"};

}  // namespace mincard
