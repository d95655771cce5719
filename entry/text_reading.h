// What the two readers of a function text share: the limits, blanks, quoting and the
// result of a failure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "entry/function_text.h"
#include "texts/message.h"
#include "texts/reader_phrases.h"

namespace mincard {

struct TextLimits {
  int MaxVars = kMaxTextVars;  // the highest letter and the highest row follow from it
  int CurrentVars = 1;
};

constexpr bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u2009' ||
         c == U'\u202F';
}

constexpr bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// A dash between the ends of a range of rows: hyphen, en dash, em dash or minus.
constexpr bool IsDash(char32_t c) {
  return c == U'-' || c == U'–' || c == U'—' || c == U'−';
}

// Σ or ∑ before a list of the rows where the function is 1.
constexpr bool IsSumSign(char32_t c) {
  return c == U'Σ' || c == U'∑';
}

// Π or ∏ before a list of the rows where the function is 0.
constexpr bool IsProductSign(char32_t c) {
  return c == U'Π' || c == U'∏';
}

std::size_t SkipBlanks(std::u32string_view text, std::size_t pos);

// After an optional "f =" (or "d =": the name, in either case; blanks anywhere) and the
// blanks that follow.
std::size_t SkipName(std::u32string_view text, char32_t name = U'f');

// The text as a message shows it (ShownText), cut after 24 places.
std::string Excerpt(std::u32string_view text);
// The excerpt in quotes: «…» in Russian, “…” in English.
Message Quoted(std::u32string_view text);

// "от A до E", "A to E" for the limits.
Message LetterRange(const TextLimits& limits);

// The program's own sentence for a constant answer, in either language, with blanks
// around it: the constant; nothing for any other text.
std::optional<bool> ConstantSentence(std::string_view utf8);

FunctionTextResult Failure(Message message, std::size_t position);

// The formula that starts at pos and runs to the end of the text.
FunctionTextResult ReadFormula(std::u32string_view text, std::size_t pos, const TextLimits& limits);

// The row list that starts at pos: with its m(, Σm(, M( or ΠM( mark when marked, and
// any d(…) lists after it, else plain.
FunctionTextResult ReadRowList(std::u32string_view text, std::size_t pos, const TextLimits& limits,
                               bool marked);

// The list of don't-care rows that starts at pos: d(…), Σd(…) or Σ(…) lists when marked,
// else plain.
DontCareRowsReading ReadDontCareRows(std::u32string_view text, std::size_t pos,
                                     const TextLimits& limits, bool marked);

}  // namespace mincard
