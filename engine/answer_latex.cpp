#include "engine/answer_latex.h"

namespace mincard {

namespace {

// A negated letter under a bar, a plain one as it is, from A down. Two bars side by side
// get a thin space, or they would read as one bar over both.
void AppendConjunctionLatex(std::string& out, const Conjunction& conjunction, std::uint8_t top) {
  bool lastNegated = false;
  char letter = 'A';
  for (unsigned bit = top; bit != 0; bit >>= 1, ++letter) {
    if ((conjunction.Mask & bit) == 0) continue;
    const bool negated = (conjunction.Row & bit) == 0;
    if (negated) {
      if (lastNegated) out += "\\,";
      out += "\\overline{";
      out += letter;
      out += '}';
    } else {
      out += letter;
    }
    lastNegated = negated;
  }
}

// The clause of the conjunction, in parentheses: its letters inverted, joined by "or".
void AppendClauseLatex(std::string& out, const Conjunction& conjunction, std::uint8_t top,
                       std::string_view orSign) {
  out += '(';
  char letter = 'A';
  bool first = true;
  for (unsigned bit = top; bit != 0; bit >>= 1, ++letter) {
    if ((conjunction.Mask & bit) == 0) continue;
    if (!first) out += orSign;
    if (conjunction.Row & bit) {
      out += "\\overline{";
      out += letter;
      out += '}';
    } else {
      out += letter;
    }
    first = false;
  }
  out += ')';
}

}  // namespace

void AppendAnswerLatex(std::string& out, const Answer& answer, LatexSigns signs) {
  const bool logic = signs == LatexSigns::Logic;
  const std::string_view orSign = logic ? " \\lor " : " + ";
  const std::string_view andSign = logic ? " \\land " : " \\cdot ";
  switch (answer.Kind) {
    case AnswerKind::ConstantOne:
      out += '1';
      return;
    case AnswerKind::ConstantZero:
      out += '0';
      return;
    case AnswerKind::Disjunction:
      for (std::size_t i = 0; i < answer.Conjunctions.size(); ++i) {
        if (answer.Form == NormalForm::Dnf) {
          if (i > 0) out += orSign;
          AppendConjunctionLatex(out, answer.Conjunctions[i], TopBitOf(answer));
        } else {
          if (i > 0) out += andSign;
          AppendClauseLatex(out, answer.Conjunctions[i], TopBitOf(answer), orSign);
        }
      }
      return;
  }
}

void AppendLatexListLine(std::string& out, const Answer& answer, bool last, LatexSigns signs) {
  out += "F &= ";
  AppendAnswerLatex(out, answer, signs);
  out += last ? "\n" : " \\\\\n";
}

std::string AnswersLatex(std::span<const Answer> answers, LatexSigns signs) {
  std::string out(kLatexListBegin);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    AppendLatexListLine(out, answers[i], i + 1 == answers.size(), signs);
  }
  return out += kLatexListEnd;
}

}  // namespace mincard
