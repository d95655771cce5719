#include "engine/verdict_text.h"

#include "engine/answer_text.h"

namespace mincard {

namespace {

// The sentences that name the form or its terms, one set for each form.
struct FormPhrases {
  Phrase OneOfShortest;
  Phrase ShortestAt;   // %1 the place, %2 the count
  Phrase Longer;       // %1 the cost, %2 the least cost
  Phrase ShorterTerm;  // %1 the term, %2 the letters it does without
  Phrase RedundantTerm;
  Phrase DontCareTerm;
  Phrase NoneRedundant;
};

constexpr FormPhrases kDnfPhrases{
    {"Ответ — одна из кратчайших ДНФ; её место в списке видно на шаге 10.\n",
     "The answer is one of the shortest DNFs; its place in the list shows at step 10.\n"},
    {"Ответ — кратчайшая ДНФ, № %1 из %2 в списке программы.\n",
     "The answer is a shortest DNF, no. %1 of %2 in the program's list.\n"},
    {"Ответ равен функции, но это не кратчайшая ДНФ: стоимость %1, у кратчайших %2 (3 за букву, 2 "
     "за конъюнкцию).\n",
     "The answer is the function, but not a shortest DNF: it costs %1, the shortest cost %2 (3 "
     "per letter, 2 per conjunction).\n"},
    {"Конъюнкция %1 обходится без буквы %2.\n", "The conjunction %1 does without the letter %2.\n"},
    {"Конъюнкцию %1 можно опустить: её единицы покрыты остальными.\n",
     "The conjunction %1 can be left out: its ones are covered by the others.\n"},
    {"Конъюнкцию %1 можно опустить: она не покрывает ни одной строки, где функция равна 1, "
     "только безразличные строки.\n",
     "The conjunction %1 can be left out: it covers no row where the function is 1, only "
     "don't-care rows.\n"},
    {"Ни одна буква и ни одна конъюнкция не лишние, но другой их выбор короче.\n",
     "No letter and no conjunction is redundant, but another choice of them is shorter.\n"},
};

constexpr FormPhrases kCnfPhrases{
    {"Ответ — одна из кратчайших КНФ; её место в списке видно на шаге 10.\n",
     "The answer is one of the shortest CNFs; its place in the list shows at step 10.\n"},
    {"Ответ — кратчайшая КНФ, № %1 из %2 в списке программы.\n",
     "The answer is a shortest CNF, no. %1 of %2 in the program's list.\n"},
    {"Ответ равен функции, но это не кратчайшая КНФ: стоимость %1, у кратчайших %2 (3 за букву, 2 "
     "за дизъюнкцию).\n",
     "The answer is the function, but not a shortest CNF: it costs %1, the shortest cost %2 (3 "
     "per letter, 2 per clause).\n"},
    {"Дизъюнкция %1 обходится без буквы %2.\n", "The clause %1 does without the letter %2.\n"},
    {"Дизъюнкцию %1 можно опустить: её нули покрыты остальными.\n",
     "The clause %1 can be left out: its zeros are covered by the others.\n"},
    {"Дизъюнкцию %1 можно опустить: она не покрывает ни одной строки, где функция равна 0, "
     "только безразличные строки.\n",
     "The clause %1 can be left out: it covers no row where the function is 0, only "
     "don't-care rows.\n"},
    {"Ни одна буква и ни одна дизъюнкция не лишние, но другой их выбор короче.\n",
     "No letter and no clause is redundant, but another choice of them is shorter.\n"},
};

constexpr Phrase kQuotedTerm{"«%1»", "“%1”"};
constexpr Phrase kOr{" или ", " or "};
constexpr Phrase kDiffers{"Ответ задаёт другую функцию.\n", "The answer is another function.\n"};
// %1 the row, %2 its bits, %3 the function's value, %4 the answer's
constexpr Phrase kDifferingRow{"Строка %1 (%2): функция %3, ответ %4.\n",
                               "Row %1 (%2): the function is %3, the answer %4.\n"};

const FormPhrases& PhrasesOf(NormalForm form) {
  return form == NormalForm::Cnf ? kCnfPhrases : kDnfPhrases;
}

Message TermOf(const Answer& answer, std::size_t term) {
  const Conjunction& c = answer.Conjunctions[term];
  std::string text = TermText(answer.Form, c.Mask, c.Row, TopBitOf(answer));
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return Fill(kQuotedTerm, {text});
}

// "B", "B или C": the letters of the mask, A the top bit.
Message Letters(std::uint8_t mask, const Answer& answer) {
  Message text;
  for (int k = 0; k < answer.VarCount; ++k) {
    if (!(mask >> (answer.VarCount - 1 - k) & 1)) continue;
    if (!text.Empty()) text += kOr;
    text += std::string(1, static_cast<char>('A' + k));
  }
  return text;
}

std::string RowBits(int row, int varCount) {
  std::string bits;
  for (int k = varCount - 1; k >= 0; --k) bits += (row >> k & 1) ? '1' : '0';
  return bits;
}

Message Longer(const AnswerVerdict& verdict, const Answer& answer) {
  const FormPhrases& phrases = PhrasesOf(answer.Form);
  Message out =
      Fill(phrases.Longer, {std::to_string(verdict.Cost), std::to_string(verdict.LeastCost)});
  for (const ShorterTerm& shorter : verdict.ShorterTerms) {
    out +=
        Fill(phrases.ShorterTerm, {TermOf(answer, shorter.Term), Letters(shorter.Letters, answer)});
  }
  for (const std::size_t term : verdict.RedundantTerms) {
    out += Fill(phrases.RedundantTerm, {TermOf(answer, term)});
  }
  for (const std::size_t term : verdict.DontCareTerms) {
    out += Fill(phrases.DontCareTerm, {TermOf(answer, term)});
  }
  if (verdict.ShorterTerms.empty() && verdict.RedundantTerms.empty() &&
      verdict.DontCareTerms.empty()) {
    out += phrases.NoneRedundant;
  }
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
                     bool revealPlace) {
  const FormPhrases& phrases = PhrasesOf(answer.Form);
  switch (verdict.Kind) {
    case VerdictKind::Shortest:
      if (!revealPlace) return phrases.OneOfShortest;
      return Fill(phrases.ShortestAt,
                  {std::to_string(verdict.Place), std::to_string(shortestCount)});
    case VerdictKind::Longer:
      return Longer(verdict, answer);
    case VerdictKind::Differs:
      break;
  }
  Message out = kDiffers;
  for (const DifferingRow& row : verdict.DifferingRows) {
    out += Fill(kDifferingRow, {std::to_string(row.Row), RowBits(row.Row, answer.VarCount),
                                row.FunctionValue ? "1" : "0", row.FunctionValue ? "0" : "1"});
  }
  return out;
}

}  // namespace mincard
