/*
 * Turns a checked answer's verdict into text, branching on its kind: one untranslated line for
 * programs, or notes built by filling phrases. Notes on a longer answer pass through a shared
 * helper that lists what could be shortened or dropped, quoting terms by their index in the
 * answer. When the least cost is unproven, a separate entry point words the comparison more weakly
 * and hands a differing answer to the ordinary notes.
 */
#include "engine/verdict_text.h"

#include "engine/answer_text.h"
#include "texts/verdict_phrases.h"

namespace mincard {

namespace {

const VerdictPhrases& PhrasesOf(NormalForm form) {
  return form == NormalForm::Cnf ? kCnfVerdictPhrases : kDnfVerdictPhrases;
}

// An empty terms span selects the card's text; otherwise terms must run parallel to
// answer.Conjunctions, since one index serves both.
Message TermOf(const Answer& answer, std::size_t term, std::span<const std::string> terms) {
  const Conjunction& c = answer.Conjunctions[term];
  std::string text =
      terms.empty() ? TermText(answer.Form, c.Mask, c.Row, TopBitOf(answer)) : terms[term];
  // Drops one leading blank, which would otherwise stand inside the quotes.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return Fill(kQuotedTerm, {text});
}

// "B", "B или C": the letters of the mask, A the top bit.
Message Letters(std::uint8_t mask, const Answer& answer) {
  // Letter k sits at bit VarCount - 1 - k: with four variables, mask 0110 has bits 2 and 1 set,
  // giving B and C.
  Message text;
  for (int k = 0; k < answer.VarCount; ++k) {
    if (!(mask >> (answer.VarCount - 1 - k) & 1)) continue;
    if (!text.Empty()) text += kOr;
    text += std::string(1, static_cast<char>('A' + k));
  }
  return text;
}

// Writes the highest bit first, so the digits follow the letters from A: row 5 of four variables
// gives "0101".
std::string RowBits(int row, int varCount) {
  std::string bits;
  for (int k = varCount - 1; k >= 0; --k) bits += (row >> k & 1) ? '1' : '0';
  return bits;
}

// The terms that can lose a letter or be left out; empty when none can.
Message SpareParts(const AnswerVerdict& verdict, const Answer& answer,
                   std::span<const std::string> terms) {
  const VerdictPhrases& phrases = PhrasesOf(answer.Form);
  Message out;
  for (const ShorterTerm& shorter : verdict.ShorterTerms) {
    out += Fill(phrases.ShorterTerm,
                {TermOf(answer, shorter.Term, terms), Letters(shorter.Letters, answer)});
  }
  for (const std::size_t term : verdict.RedundantTerms) {
    out += Fill(phrases.RedundantTerm, {TermOf(answer, term, terms)});
  }
  for (const std::size_t term : verdict.DontCareTerms) {
    out += Fill(phrases.DontCareTerm, {TermOf(answer, term, terms)});
  }
  return out;
}

Message Longer(const AnswerVerdict& verdict, const Answer& answer,
               std::span<const std::string> terms) {
  const VerdictPhrases& phrases = PhrasesOf(answer.Form);
  Message out =
      Fill(phrases.Longer, {std::to_string(verdict.Cost), std::to_string(verdict.LeastCost)});
  const Message spare = SpareParts(verdict, answer, terms);
  // With nothing to shorten or drop, a note says so instead of leaving the cost comparison alone.
  out += spare.Empty() ? Message(phrases.NoneRedundant) : spare;
  return out;
}

}  // namespace

void AppendVerdictLine(std::string& out, const AnswerVerdict& verdict) {
  switch (verdict.Kind) {
    case VerdictKind::Shortest:
      out += "shortest " + std::to_string(verdict.Place) + "\n";
      return;
    case VerdictKind::Longer:
      out +=
          "longer " + std::to_string(verdict.Cost) + " " + std::to_string(verdict.LeastCost) + "\n";
      return;
    case VerdictKind::Differs:
      break;
  }
  out += "differs ";
  for (std::size_t i = 0; i < verdict.DifferingRows.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(verdict.DifferingRows[i].Row);
  }
  out += '\n';
}

Message VerdictNotes(const AnswerVerdict& verdict, const Answer& answer, std::size_t shortestCount,
                     bool revealPlace, std::span<const std::string> terms) {
  const VerdictPhrases& phrases = PhrasesOf(answer.Form);
  switch (verdict.Kind) {
    case VerdictKind::Shortest:
      if (!revealPlace) return phrases.OneOfShortest;
      return Fill(phrases.ShortestAt,
                  {std::to_string(verdict.Place), std::to_string(shortestCount)});
    case VerdictKind::Longer:
      return Longer(verdict, answer, terms);
    case VerdictKind::Differs:
      break;
  }
  Message out = kDiffers;
  for (const DifferingRow& row : verdict.DifferingRows) {
    // The values are Boolean, so the answer's value on a differing row is the opposite of the
    // function's.
    out += Fill(kDifferingRow, {std::to_string(row.Row), RowBits(row.Row, answer.VarCount),
                                row.FunctionValue ? "1" : "0", row.FunctionValue ? "0" : "1"});
  }
  return out;
}

Message UnprovenVerdictNotes(const AnswerVerdict& verdict, const Answer& answer) {
  // The count and the place flag are placeholders: the Differs path reads neither.
  if (verdict.Kind == VerdictKind::Differs) return VerdictNotes(verdict, answer, 0, false);
  const int cost = AnswerCost(answer);
  // A Longer verdict whose cost does not exceed LeastCost falls through: 21 against 13 is reported
  // as longer, 13 against 13 as equally short.
  if (verdict.Kind == VerdictKind::Longer && cost > verdict.LeastCost) {
    Message out = Fill(PhrasesOf(answer.Form).LongerThanFound,
                       {std::to_string(cost), std::to_string(verdict.LeastCost)});
    out += SpareParts(verdict, answer, {});
    return out;
  }
  Message out = Fill(kAsShortAsFound, {std::to_string(cost)});
  // Even an answer as short as those found may have spare parts, so they are still listed.
  if (verdict.Kind == VerdictKind::Longer) out += SpareParts(verdict, answer, {});
  return out;
}

}  // namespace mincard
