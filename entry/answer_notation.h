// The answers in the notations of courses and tools: the card's own "^A& B v  A& C",
// textbook primes "A'B + AC", bars "ĀB ∨ AC", the signs of logic "¬A∧B ∨ A∧C" and a
// programming language's "!A&B | A&C". The formula reader reads every one of them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/answer_latex.h"

namespace mincard {

enum class Notation { Card, Prime, Bar, Logic, C };

// The notation of its name: card, prime, bar, logic or c.
std::optional<Notation> NotationNamed(std::string_view name);
std::string_view NameOf(Notation notation);

// What stands between two conjunctions of a DNF, or two clauses of a CNF, in the notation.
std::string_view TermSeparator(Notation notation, NormalForm form);

// The answer in the notation. The card's is the program's own text, its constants the
// sentences "F = 1 (…)"; the others write a constant as 1 or 0. A CNF's clauses keep
// their parentheses with one letter, as in the card's notation: "(A' + B)(C)".
void AppendAnswerIn(std::string& out, const Answer& answer, Notation notation);
std::string AnswerIn(const Answer& answer, Notation notation);
// The answer's conjunctions (a CNF's clauses, in their parentheses) each in the notation,
// in the answer's order; none for a constant. The card's are its own texts, aligned by
// blanks as in the card's answers.
std::vector<std::string> TermsIn(const Answer& answer, Notation notation);

// The signs of LaTeX that go with the notation: + and \cdot with the textbook's primes,
// \lor and \land with the others.
LatexSigns LatexSignsOf(Notation notation);

}  // namespace mincard
