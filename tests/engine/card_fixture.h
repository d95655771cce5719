// Runs the method on a function column given as text and reads the card and the
// answers back as text.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_text.h"
#include "engine/method.h"
#include "entry/function_column.h"
#include "entry/function_number.h"

namespace mincard::testing {

inline int VarCountOf(std::string_view bits) {
  int n = 0;
  while ((std::size_t{1} << n) < bits.size()) ++n;
  return n;
}

// The column ("0110" ...) of the function of n variables with the number.
inline std::string NumberedColumn(int n, std::uint64_t number) {
  return ColumnText(FunctionWithNumber(n, number));
}

// The method after the step numbered lastStep, on the function with this column.
inline Method MethodAfter(std::string_view bits, int lastStep) {
  const BooleanFunction function = ReadFunctionColumn(bits).Function.value();
  Method method;
  method.Restart(static_cast<std::uint8_t>(function.VarCount()));
  method.SetFunction(function);
  for (int k = 1; k <= lastStep; ++k) method.RunStep(StepNumbered(k));
  return method;
}

// The answers of the method's own last step, found by the exact search within the
// limits, on a method that has run step 9.
inline AnswerOutcome ExactOutcome(Method& method, const SearchLimits& limits = {}) {
  method.UseExactSearch(limits);
  method.RunStep(Step::ListAnswers);
  return method.Outcome();
}

// A code as one character: its digit, or D for csDontCare.
inline char CodeCharacter(std::uint8_t code) {
  return code == csDontCare ? 'D' : static_cast<char>('0' + code);
}

// Row r of the card as "S CCC...": the row state, a blank, the codes of columns 1 ..
inline std::string RowCodes(const Card& card, int r) {
  std::string text(1, CodeCharacter(card.CardState[r][0]));
  text += ' ';
  for (int c = 1; c < card.CombCount; ++c) text += CodeCharacter(card.CardState[r][c]);
  return text;
}

inline std::vector<std::string> CardCodes(const Card& card) {
  std::vector<std::string> rows;
  for (int r = 0; r < card.CombCount; ++r) rows.push_back(RowCodes(card, r));
  return rows;
}

// The list's answers as the program lists them.
inline std::vector<std::string> AnswerTexts(const AnswerList& list) {
  std::vector<std::string> texts;
  for (const Answer& answer : list.Answers()) texts.push_back(AnswerText(answer));
  return texts;
}

}  // namespace mincard::testing

namespace mincard {

// An answer in a failed check: its text.
inline void PrintTo(const Answer& answer, std::ostream* out) {
  *out << '"' << AnswerText(answer) << '"';
}

}  // namespace mincard
