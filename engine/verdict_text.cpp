#include "engine/verdict_text.h"

#include "engine/answer_text.h"

namespace mincard {

namespace {

struct Words {
  const char* Form;        // "ДНФ"
  const char* Term;        // "конъюнкция"
  const char* TermAccus;   // "конъюнкцию"
  const char* CostOfTerm;  // "2 за конъюнкцию"
  const char* Rows;        // the rows a term stands on: "единицы"
  const char* TermPlain;   // "конъюнкция", within a sentence
};

Words WordsOf(NormalForm form) {
  if (form == NormalForm::Cnf) {
    return {"КНФ", "Дизъюнкция", "Дизъюнкцию", "3 за букву, 2 за дизъюнкцию", "нули", "дизъюнкция"};
  }
  return {"ДНФ",     "Конъюнкция", "Конъюнкцию", "3 за букву, 2 за конъюнкцию",
          "единицы", "конъюнкция"};
}

std::string TermOf(const Answer& answer, std::size_t term) {
  const Conjunction& c = answer.Conjunctions[term];
  std::string text = TermText(answer.Form, c.Mask, c.Row, TopBitOf(answer));
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return "«" + text + "»";
}

// "B", "B или C": the letters of the mask, A the top bit.
std::string Letters(std::uint8_t mask, const Answer& answer) {
  std::string text;
  for (int k = 0; k < answer.VarCount; ++k) {
    if (!(mask >> (answer.VarCount - 1 - k) & 1)) continue;
    if (!text.empty()) text += " или ";
    text += static_cast<char>('A' + k);
  }
  return text;
}

std::string RowBits(int row, int varCount) {
  std::string bits;
  for (int k = varCount - 1; k >= 0; --k) bits += (row >> k & 1) ? '1' : '0';
  return bits;
}

void AppendLonger(std::string& out, const AnswerVerdict& verdict, const Answer& answer) {
  const Words words = WordsOf(answer.Form);
  out += std::string("Ответ равен функции, но это не кратчайшая ") + words.Form + ": стоимость " +
         std::to_string(verdict.Cost) + ", у кратчайших " + std::to_string(verdict.LeastCost) +
         " (" + words.CostOfTerm + ").\n";
  for (const ShorterTerm& shorter : verdict.ShorterTerms) {
    out += std::string(words.Term) + " " + TermOf(answer, shorter.Term) + " обходится без буквы " +
           Letters(shorter.Letters, answer) + ".\n";
  }
  for (const std::size_t term : verdict.RedundantTerms) {
    out += std::string(words.TermAccus) + " " + TermOf(answer, term) + " можно опустить: её " +
           words.Rows + " покрыты остальными.\n";
  }
  if (verdict.ShorterTerms.empty() && verdict.RedundantTerms.empty()) {
    out += std::string("Ни одна буква и ни одна ") + words.TermPlain +
           " не лишние, но другой их выбор короче.\n";
  }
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

void AppendVerdictNotes(std::string& out, const AnswerVerdict& verdict, const Answer& answer,
                        std::size_t shortestCount, bool revealPlace) {
  const char* form = WordsOf(answer.Form).Form;
  switch (verdict.Kind) {
    case VerdictKind::Shortest:
      if (!revealPlace) {
        out += std::string("Ответ — одна из кратчайших ") + form +
               "; её место в списке видно на шаге 10.\n";
        return;
      }
      out += std::string("Ответ — кратчайшая ") + form + ", № " + std::to_string(verdict.Place) +
             " из " + std::to_string(shortestCount) + " в списке программы.\n";
      return;
    case VerdictKind::Longer:
      AppendLonger(out, verdict, answer);
      return;
    case VerdictKind::Differs:
      break;
  }
  out += "Ответ задаёт другую функцию.\n";
  for (const DifferingRow& row : verdict.DifferingRows) {
    const char* value = row.FunctionValue ? "1" : "0";
    const char* other = row.FunctionValue ? "0" : "1";
    out += "Строка " + std::to_string(row.Row) + " (" + RowBits(row.Row, answer.VarCount) +
           "): функция " + value + ", ответ " + other + ".\n";
  }
}

}  // namespace mincard
