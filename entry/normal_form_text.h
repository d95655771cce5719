// A student's answer typed as a normal form, read as its terms rather than as its truth
// table, so that its letters and conjunctions (clauses) can be judged one by one.
//
// A DNF is conjunctions joined by "or", each of letters joined by "and" (or written side
// by side), a conjunction optionally in parentheses: "^A&B v C", "A'B + C", "(¬A∧B) ∨ C".
// A CNF is clauses joined by "and" (or written side by side), each of letters joined by
// "or" in parentheses, a clause of one letter optionally without: "(A v ^B)(C v D)", "A &
// (B + C')"; a CNF of one clause may leave out its parentheses: "A v B". Parentheses
// that only group a term or its letters are read through: "((A))", "(A)&B". Every sign of
// not, and, or that the formula reader takes is read here; xor, constants inside the form,
// negations of more than one letter and a letter twice in one term are refused with what
// is wrong. A lone 0 or 1 and the program's sentences for the constants are the constants.
#pragma once

#include <optional>
#include <string_view>

#include "engine/answer.h"
#include "entry/function_text.h"

namespace mincard {

struct NormalFormReading {
  std::optional<Answer> Form;  // of varCount variables, terms in the order of the text
  TextError Error;             // set when Form is empty
};

// Reads the UTF-8 text as a form of varCount (1 to 8) variables, letters A and on.
NormalFormReading ParseNormalFormText(std::string_view text, NormalForm form, int varCount);

}  // namespace mincard
