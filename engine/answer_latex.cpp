#include "engine/answer_latex.h"

#include "engine/answer_text.h"

namespace mincard {

namespace {

// One conjunction's text, "^A& B&^C": a negated letter under a bar, a plain one as it
// is. Two bars side by side get a thin space, or they would read as one bar over both.
void AppendConjunctionLatex(std::string& out, std::string_view conjunction) {
  bool negated = false;
  bool lastNegated = false;
  for (const char c : conjunction) {
    if (c == '^') {
      negated = true;
    } else if (c >= 'A' && c <= 'Z') {
      if (negated) {
        if (lastNegated) out += "\\,";
        out += "\\overline{";
        out += c;
        out += '}';
      } else {
        out += c;
      }
      lastNegated = negated;
      negated = false;
    }
  }
}

}  // namespace

void AppendAnswerLatex(std::string& out, std::string_view answer) {
  if (answer == ConstantOneAnswer || answer == ConstantZeroAnswer) {
    out += answer == ConstantOneAnswer ? '1' : '0';
    return;
  }
  for (std::size_t start = 0;;) {
    const std::size_t end = answer.find(AnswerSeparator, start);
    AppendConjunctionLatex(out, answer.substr(start, end - start));
    if (end == std::string_view::npos) break;
    out += " \\lor ";
    start = end + AnswerSeparator.size();
  }
}

std::string AnswerLatex(std::string_view answer) {
  std::string out;
  AppendAnswerLatex(out, answer);
  return out;
}

void AppendLatexListLine(std::string& out, std::string_view answer, bool last) {
  out += "F &= ";
  AppendAnswerLatex(out, answer);
  out += last ? "\n" : " \\\\\n";
}

std::string AnswersLatex(std::span<const std::string> answers) {
  std::string out(LatexListBegin);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    AppendLatexListLine(out, answers[i], i + 1 == answers.size());
  }
  return out += LatexListEnd;
}

}  // namespace mincard
