// A function typed as text: a formula or the list of rows where it is 1 (or 0).
//
// Formulas (letters upper or lower case; blanks anywhere between symbols):
//   not  ^A  !A  ~A  ¬A  not A  A'  A’  A′  Ā (a combining macron or overline, or
//        one of the letters with macron Ā ā Ē ē Ḡ ḡ)
//   and  A&B  A*B  A·B  A⋅B  A∙B  A∧B  A and B  A&&B  and juxtaposition: AB, A(B v C)
//   xor  A^B  A⊕B  A xor B  (a ^ after a letter, a constant, ")" or a postfix not;
//        anywhere else ^ is the negation, as in the program's own answers "^A&B v C")
//   or   A v B  A V B  A+B  A|B  A||B  A∨B  A or B
//   parentheses, and the constants 0 and 1.
// Not binds tightest (a postfix not before a prefix one), then and, then xor, then or;
// the binary operators group from the left. Words stand alone or run on with letters:
// "notA", "AandB" are read as "not A", "A and B" (no variable letter begins a word
// except a, and "and" holds n, which is never a variable).
// The function's variables are A up to its highest letter; a formula of constants
// only keeps the current number of variables.
//
// Row lists: m(1,3,5-7), Σm(1, 3, 5, 7) (Σ or ∑, the m optional), or plain 1, 3, 5-7,
// list the rows where the function is 1; M(0, 2) and ΠM(0, 2) (Π or ∏, the M optional)
// those where it is 0, as textbooks write maxterms (a mark mixing Σ with M or Π with m
// is refused). After a marked list, "+ d(0, 7)" or "+ Σd(0, 7)" (d or D, any of the four
// signs) lists the don't-care rows, where the value does not matter: m(1,3) + d(0,7),
// ΠM(0,2) + d(5); the rows of M(…) are then 0, those of d(…) don't-care and the others 1.
// Several d(…) lists add up; a second list of ones or zeros is refused, and so is a row
// both in m(…) (or M(…)) and in d(…). A list that begins with Σd(…) holds no one row
// before its "+". A range is written with -, –, — or −; m() is the function 0, M() the
// function 1. A plain lone 0 or 1 is the constant, not a row: write m(0) or m(1) for a
// single row. The number of variables is the current one, or more when a row number
// needs it.
//
// Either may start with "f =" or "F=", as problems state them. The program's answers
// for the constants, "F = 1 (тождественная истина)" and "F = 0 (тождественная ложь)", or
// their English "F = 1 (identically true)" and "F = 0 (identically false)", read back as
// those constants.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/boolean_function.h"
#include "texts/message.h"

namespace mincard {

inline constexpr int kMaxTextVars = kMaxFunctionVars;
inline constexpr std::size_t kMaxParenthesisDepth = 1000;

struct TextError {
  mincard::Message Message;  // lower case first: what is wrong
  // Where, in code points from the start of the text. Every character accepted lies in
  // the Basic Multilingual Plane, so all before the mark does too, and the position is
  // also the index in a QString (UTF-16) of the same text.
  std::size_t Position = 0;
};

struct FunctionTextResult {
  std::optional<BooleanFunction> Function;  // of 1 .. maxVars variables
  TextError Error;                          // set when Function is empty
  // The rows that a row list names as 1 (m(…) or a plain list) or as 0 (M(…)); none
  // for a formula.
  BooleanFunction::Rows Listed;
};

// The don't-care rows of a list of them alone.
struct DontCareRowsReading {
  std::optional<BooleanFunction::Rows> Rows;  // empty when the text is refused
  int VarCount = 1;  // the fewest variables whose table holds every row listed
  TextError Error;
};

// Reads a formula or a row list. maxVars (1 to 8) gives the highest letter allowed and
// the highest row number, 2^maxVars - 1; currentVars (1 to maxVars) is the number of
// variables now in use. The text is UTF-8.
FunctionTextResult ParseFunctionText(std::string_view text, int maxVars, int currentVars);

// Reads a row list alone, so a lone 0 or 1 is a row here.
FunctionTextResult ParseRowList(std::string_view text, int maxVars, int currentVars);

// Reads a list of don't-care rows: plain 0, 7, 9-11, or d(0, 7), Σd(0, 7) (Σ, ∑, Π or ∏,
// the d optional), several joined by "+", after an optional "d =".
DontCareRowsReading ParseDontCareRows(std::string_view text, int maxVars);

}  // namespace mincard
