/*
 * Finds out what kind of text was typed and hands it to the reader for that kind. Parse decodes
 * the UTF-8, sets the limits, tries the sentences for constants, skips a leading name with its
 * equals sign, and then chooses a marked list, a plain list or a formula by the first characters
 * left. ParseFunctionText and ParseRowList differ only in the rowsOnly flag they pass to it.
 * ParseDontCareRows takes a similar path of its own, with d as the name.
 */
#include "entry/function_text.h"

#include <algorithm>

#include "engine/answer_text.h"
#include "entry/shown_text.h"
#include "entry/text_reading.h"
#include "entry/utf8.h"
#include "texts/reader_phrases.h"

namespace mincard {

namespace {

constexpr bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// m(, M(, Σ or Π, rather than a formula: an "m" standing alone, not the start of a word.
bool StartsMarkedList(std::u32string_view text, std::size_t pos) {
  // Reads text[pos] unchecked, so pos must lie inside the text; Parse turns away an empty rest
  // first.
  if (IsSumSign(text[pos]) || IsProductSign(text[pos])) return true;
  return (text[pos] == U'm' || text[pos] == U'M') &&
         (pos + 1 == text.size() || !IsAsciiLetter(text[pos + 1]));
}

// A plain list rather than a formula: it starts with a number that is not 0 or 1, or
// with any number followed by a comma or a dash. A lone 0 or 1 is the constant.
bool StartsPlainList(std::u32string_view text, std::size_t pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  if (pos == start) return false;
  // "2", "10" and "01" are lists at once. A single 0 or 1 depends on what follows: "1, 3" is a
  // list, "1 v A" a formula.
  if (pos - start > 1 || text[start] > U'1') return true;
  pos = SkipBlanks(text, pos);
  return pos < text.size() && (text[pos] == U',' || IsDash(text[pos]));
}

// The program's answer for a constant function, "F = 1 (тождественная истина)", copied
// back: the constant over the current variables.
std::optional<FunctionTextResult> ConstantAnswer(std::string_view utf8, int vars) {
  const std::optional<bool> constant = ConstantSentence(utf8);
  if (!constant) return std::nullopt;
  FunctionTextResult result;
  result.Function.emplace(vars,
                          *constant ? BooleanFunction::Rows().set() : BooleanFunction::Rows());
  return result;
}

FunctionTextResult Parse(std::string_view utf8, int maxVars, int currentVars, bool rowsOnly) {
  const DecodedText decoded = DecodeUtf8(utf8);
  const std::u32string_view text = decoded.CodePoints;
  if (!decoded.Valid) {
    return Failure(kNotUtf8, text.size());
  }
  TextLimits limits;
  // MaxVars is clamped first because it is the upper bound for CurrentVars, and std::clamp needs
  // bounds in order.
  limits.MaxVars = std::clamp(maxVars, 1, kMaxTextVars);
  limits.CurrentVars = std::clamp(currentVars, 1, limits.MaxVars);
  if (!rowsOnly) {
    // Comes before SkipName because the sentence is compared whole, with its "F =". A row list has
    // no such answer to read back.
    if (auto constant = ConstantAnswer(utf8, limits.CurrentVars)) return *std::move(constant);
  }
  const std::size_t pos = SkipName(text);
  if (pos == text.size()) {
    return Failure(rowsOnly ? kEmptyRowList : kEmptyText, text.size());
  }
  if (StartsMarkedList(text, pos)) return ReadRowList(text, pos, limits, true);
  if (rowsOnly || StartsPlainList(text, pos)) return ReadRowList(text, pos, limits, false);
  return ReadFormula(text, pos, limits);
}

}  // namespace

std::size_t SkipName(std::u32string_view text, char32_t name) {
  std::size_t pos = SkipBlanks(text, 0);
  // Holds only for a lower case ASCII name: d gives D.
  const char32_t upper = name - U'a' + U'A';
  if (pos < text.size() && (text[pos] == name || text[pos] == upper)) {
    const std::size_t eq = SkipBlanks(text, pos + 1);
    // Without the equals sign the letter stays unread, as it may be a variable: "F v A" is read
    // from F, "F = A" from A.
    if (eq < text.size() && text[eq] == U'=') return SkipBlanks(text, eq + 1);
  }
  return pos;
}

std::size_t SkipBlanks(std::u32string_view text, std::size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

std::string Excerpt(std::u32string_view text) {
  return ShownText(text, 24);
}

Message Quoted(std::u32string_view text) {
  return Fill(kQuoted, {Excerpt(text)});
}

Message LetterRange(const TextLimits& limits) {
  // The highest letter allowed: four variables give D.
  return Fill(kLetterRange, {std::string(1, static_cast<char>('A' + limits.MaxVars - 1))});
}

std::optional<bool> ConstantSentence(std::string_view utf8) {
  const std::size_t first = utf8.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  utf8 = utf8.substr(first, utf8.find_last_not_of(" \t\r\n") + 1 - first);
  for (const bool one : {false, true}) {
    const Phrase& sentence = one ? kConstantOneSentence : kConstantZeroSentence;
    // Apart from blanks at the ends the match is exact, so a sentence with other spacing or case
    // falls through to the ordinary readers.
    if (utf8 == sentence.Russian || utf8 == sentence.English) return one;
  }
  return std::nullopt;
}

FunctionTextResult Failure(Message message, std::size_t position) {
  FunctionTextResult result;
  result.Error = {std::move(message), position};
  return result;
}

FunctionTextResult ParseFunctionText(std::string_view text, int maxVars, int currentVars) {
  return Parse(text, maxVars, currentVars, false);
}

FunctionTextResult ParseRowList(std::string_view text, int maxVars, int currentVars) {
  return Parse(text, maxVars, currentVars, true);
}

DontCareRowsReading ParseDontCareRows(std::string_view utf8, int maxVars) {
  const DecodedText decoded = DecodeUtf8(utf8);
  const std::u32string_view text = decoded.CodePoints;
  DontCareRowsReading reading;
  if (!decoded.Valid) {
    reading.Error = {kNotUtf8, text.size()};
    return reading;
  }
  TextLimits limits;
  limits.MaxVars = std::clamp(maxVars, 1, kMaxTextVars);
  // "d = 0, 7" goes on from the 0, while "d(0, 7)" keeps its d, which then marks the list.
  const std::size_t pos = SkipName(text, U'd');
  if (pos == text.size()) {
    reading.Error = {kEmptyDontCares, text.size()};
    return reading;
  }
  const char32_t c = text[pos];
  // Unlike StartsMarkedList, this does not look at the character after the letter, as no formula
  // is possible here.
  const bool marked =
      IsSumSign(c) || IsProductSign(c) || c == U'd' || c == U'D' || c == U'm' || c == U'M';
  return ReadDontCareRows(text, pos, limits, marked);
}

}  // namespace mincard
