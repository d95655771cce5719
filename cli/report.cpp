#include "cli/report.h"

#include "engine/answer_latex.h"
#include "engine/build_card.h"
#include "engine/masks.h"

namespace mincard::cli {

void AppendAnswers(std::string& out, const AnswerList& list, AnswerFormat format) {
  if (format == AnswerFormat::Latex) {
    out += AnswersLatex(list.Answers());
    return;
  }
  for (const std::string& answer : list.Answers()) {
    out += answer;
    out += '\n';
  }
}

void AppendBatchLine(std::string& out, std::string_view number, const AnswerList& list,
                     AnswerFormat format) {
  out += number;
  out += '\t';
  out += std::to_string(list.Answers().size());
  for (const std::string& answer : list.Answers()) {
    out += '\t';
    out += format == AnswerFormat::Latex ? AnswerLatex(answer) : answer;
  }
  out += '\n';
}

void AppendTraceColumns(std::string& out, const Card& card) {
  out += "columns";
  for (int c = 1; c < card.CombCount; ++c) {
    out += ' ';
    out += MaskLetters(card.ColumnOrder[c].Mask, card.TopBit).View();
  }
  out += '\n';
}

void AppendTraceStep(std::string& out, const Card& card, int step,
                     std::span<const std::string_view> values) {
  out += "step ";
  out += std::to_string(step);
  out += '\n';
  for (int r = 0; r < card.CombCount; ++r) {
    for (unsigned bit = card.TopBit; bit != 0; bit >>= 1) out += (r & bit) ? '1' : '0';
    out += IsOneValue(values[r]) ? " 1" : " 0";
    for (int c = 0; c < card.CombCount; ++c) {
      out += ' ';
      out += std::to_string(card.CardState[r][c]);
    }
    out += '\n';
  }
}

}  // namespace mincard::cli
