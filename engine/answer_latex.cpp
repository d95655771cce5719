#include "engine/answer_latex.h"

#include "engine/latex_rows.h"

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

// The answer's term i: a conjunction of a DNF, a clause of a CNF.
void AppendTermLatex(std::string& out, const Answer& answer, std::size_t i,
                     std::string_view orSign) {
  if (answer.Form == NormalForm::Dnf) {
    AppendConjunctionLatex(out, answer.Conjunctions[i], TopBitOf(answer));
  } else {
    AppendClauseLatex(out, answer.Conjunctions[i], TopBitOf(answer), orSign);
  }
}

std::string_view OrSign(LatexSigns signs) {
  return signs == LatexSigns::Logic ? " \\lor " : " + ";
}

// The sign between the answer's terms.
std::string_view TermSign(const Answer& answer, LatexSigns signs) {
  if (answer.Form == NormalForm::Dnf) return OrSign(signs);
  return signs == LatexSigns::Logic ? " \\land " : " \\cdot ";
}

// "1" or "0" for a constant answer, nothing for a disjunction.
std::string_view ConstantLatex(const Answer& answer) {
  switch (answer.Kind) {
    case AnswerKind::ConstantOne:
      return "1";
    case AnswerKind::ConstantZero:
      return "0";
    case AnswerKind::Disjunction:
      break;
  }
  return {};
}

}  // namespace

void AppendAnswerLatex(std::string& out, const Answer& answer, LatexSigns signs) {
  if (answer.Kind != AnswerKind::Disjunction) {
    out += ConstantLatex(answer);
    return;
  }
  for (std::size_t i = 0; i < answer.Conjunctions.size(); ++i) {
    if (i > 0) out += TermSign(answer, signs);
    AppendTermLatex(out, answer, i, OrSign(signs));
  }
}

void AppendLatexListLine(std::string& out, const Answer& answer, bool last, LatexSigns signs) {
  out += "F &= ";
  if (answer.Kind != AnswerKind::Disjunction) {
    out += ConstantLatex(answer);
  } else {
    LatexRows rows(out, LatexRowsWrap(answer.VarCount));
    std::string term;
    for (std::size_t i = 0; i < answer.Conjunctions.size(); ++i) {
      term.clear();
      AppendTermLatex(term, answer, i, OrSign(signs));
      if (i == 0) {
        rows.Add(term);
      } else {
        rows.AddAfterSign(TermSign(answer, signs), term);
      }
    }
  }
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
