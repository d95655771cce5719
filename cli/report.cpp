/*
 * Appends answers, batch lines and trace tables to the caller's string and writes nothing out
 * itself. The format is tested before the notation: LaTeX takes only its signs from the notation,
 * while other formats use the writer for the card's notation and AppendAnswerIn for the rest. The
 * caller owns the writer and the answer buffer, so one pair can serve many lines.
 */
#include "cli/report.h"

#include "engine/answer_latex.h"
#include "engine/masks.h"

namespace mincard::cli {

namespace {

// The answer's text in the notation: the card's, mincard-cli's own, through the writer,
// which writes the many answers of a function faster.
void AppendText(std::string& out, const Answer& answer, Notation notation,
                AnswerTextWriter& writer) {
  if (notation == Notation::Card) {
    writer.Append(out, answer);
  } else {
    AppendAnswerIn(out, answer, notation);
  }
}

}  // namespace

void AppendAnswerLine(std::string& out, const Answer& answer, bool last, AnswerFormat format,
                      Notation notation, AnswerTextWriter& writer) {
  if (format == AnswerFormat::Latex) {
    AppendLatexListLine(out, answer, last, LatexSignsOf(notation));
    return;
  }
  AppendText(out, answer, notation, writer);
  out += '\n';
}

void AppendBatchLine(std::string& out, std::string_view number, const AnswerList& list,
                     AnswerFormat format, Notation notation, Answer& answer,
                     AnswerTextWriter& writer) {
  // The writer needs this list's common start before its first Append. AppendAnswerLine makes no
  // such call, so there it is left to the caller.
  writer.SetCommonStart(list.Unique());
  out += number;
  out += '\t';
  out += std::to_string(list.Size());
  for (std::size_t i = 0; i < list.Size(); ++i) {
    out += '\t';
    list.Read(i, answer);
    if (format == AnswerFormat::Latex) {
      AppendAnswerLatex(out, answer, LatexSignsOf(notation));
    } else {
      AppendText(out, answer, notation, writer);
    }
  }
  out += '\n';
}

void AppendTraceColumns(std::string& out, const Card& card) {
  out += "columns";
  for (int c = 1; c < card.CombCount; ++c) {
    out += ' ';
    out += MaskLetters(card.ColumnOrder[c].Mask, card.TopBit);
  }
  out += '\n';
}

void AppendTraceStep(std::string& out, const Card& card, Step step,
                     const BooleanFunction& function) {
  out += "step ";
  out += std::to_string(StepNumber(step));
  out += '\n';
  for (int r = 0; r < card.CombCount; ++r) {
    // Highest bit first: with TopBit 8, row 5 gives 0101.
    for (unsigned bit = card.TopBit; bit != 0; bit >>= 1) out += (r & bit) ? '1' : '0';
    const RowValue value = function.Value(r);
    out += value == RowValue::DontCare ? " -" : value == RowValue::One ? " 1" : " 0";
    // Starts at 0, unlike the column names, so the row state precedes the codes and a row has one
    // number more than there are names.
    for (int c = 0; c < card.CombCount; ++c) {
      out += ' ';
      out += std::to_string(card.CardState[r][c]);
    }
    out += '\n';
  }
}

}  // namespace mincard::cli
