// The texts of conjunctions, clauses and answers: "^A& C v  B", "( A v ^B)&(^C v  D)".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "texts/answer_phrases.h"
#include "texts/language.h"

namespace mincard {

inline constexpr std::string_view kAnswerSeparator = " v ";
inline constexpr char kClauseSeparator = '&';
// What the answer lists, mincard-cli and the files write in every language, since
// programs read them.
inline constexpr std::string_view kConstantOneAnswer = kConstantOneSentence.Russian;
inline constexpr std::string_view kConstantZeroAnswer = kConstantZeroSentence.Russian;

// Appends the conjunction's text: "^" before a negated letter, a blank before a plain
// one, "&" between letters (" A&^C" for mask AC on row 100).
void AppendConjunctionText(std::string& out, std::uint8_t mask, std::uint8_t row, std::uint8_t top);
std::string ConjunctionText(std::uint8_t mask, std::uint8_t row, std::uint8_t top);

// Appends the text of the clause that the conjunction of mask and row stands for in a
// CNF, in parentheses even with one letter: its letters inverted, each with its sign as
// in a conjunction, joined by the answer separator ("( A v ^C)" for mask AC on row 010).
void AppendClauseText(std::string& out, std::uint8_t mask, std::uint8_t row, std::uint8_t top);

// The text of one conjunction of the form's answer: the conjunction itself, or its clause.
std::string TermText(NormalForm form, std::uint8_t mask, std::uint8_t row, std::uint8_t top);

// The conjunctions' texts joined by the separator.
void AppendAnswerDisplay(std::string& out, std::span<const Conjunction> conjunctions,
                         std::uint8_t top);

// The answer as the program lists it: its conjunctions joined by the separator, its
// clauses joined by "&", or the constant's sentence in Russian.
void AppendAnswerText(std::string& out, const Answer& answer);
std::string AnswerText(const Answer& answer);
// The same for a reader of the language: a constant's sentence in it, any other answer
// as above.
std::string AnswerText(const Answer& answer, Language language);

// What a conjunction of k letters adds to a DNF's text: 3k - 1 characters and the
// separator.
constexpr int ConjunctionCost(int letters) {
  return 3 * letters + 2;
}

// The length of a DNF's text of m conjunctions with l letters in all: the costs of
// its conjunctions less the separator that ends none.
constexpr int AnswerTextLength(int letters, int conjunctions) {
  return conjunctions == 0 ? 0 : 3 * letters + 2 * conjunctions - 3;
}

}  // namespace mincard
