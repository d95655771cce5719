#include "entry/answer_notation.h"

#include "engine/answer_text.h"

namespace mincard {

namespace {

// How a notation writes a letter's negation and the operators: inside a conjunction and
// between conjunctions, inside a clause and between clauses. An empty sign is
// juxtaposition.
struct Signs {
  std::string_view Not;  // before the letter, or after it when NotAfter
  bool NotAfter;
  std::string_view And;
  std::string_view Or;
  std::string_view ClauseAnd;
  bool Composed = false;  // Ā, Ē, Ḡ in one character each
};

constexpr Signs kPrimeSigns{"'", true, "", " + ", ""};
constexpr Signs kLogicSigns{"¬", false, "∧", " ∨ ", " ∧ "};
constexpr Signs kCSigns{"!", false, "&", " | ", " & "};
// A bar is a combining macron after its letter, or the letter with its macron in one
// character where Unicode has one, as text in its composed form writes it.
constexpr Signs kBarSigns{"\u0304", true, "", " ∨ ", "", true};

constexpr struct {
  std::string_view Name;
  Notation Value;
} kNames[] = {{"card", Notation::Card},
              {"prime", Notation::Prime},
              {"bar", Notation::Bar},
              {"logic", Notation::Logic},
              {"c", Notation::C}};

void AppendLetter(std::string& out, char letter, bool negated, const Signs& signs) {
  if (negated && signs.Composed && (letter == 'A' || letter == 'E' || letter == 'G')) {
    out += letter == 'A' ? "Ā" : letter == 'E' ? "Ē" : "Ḡ";
    return;
  }
  if (negated && !signs.NotAfter) out += signs.Not;
  out += letter;
  if (negated && signs.NotAfter) out += signs.Not;
}

// The letters of the term from A down, joined by the sign; a letter is plain where its
// bit in the row is plainBit.
void AppendLetters(std::string& out, const Conjunction& term, std::uint8_t top, bool plainBit,
                   std::string_view join, const Signs& signs) {
  bool first = true;
  char letter = 'A';
  for (unsigned bit = top; bit != 0; bit >>= 1, ++letter) {
    if ((term.Mask & bit) == 0) continue;
    if (!first) out += join;
    AppendLetter(out, letter, ((term.Row & bit) != 0) != plainBit, signs);
    first = false;
  }
}

// A conjunction, or the clause of a CNF: its conjunction's letters inverted, joined by
// "or", in parentheses.
void AppendTerm(std::string& out, const Conjunction& term, std::uint8_t top, NormalForm form,
                const Signs& signs) {
  if (form == NormalForm::Dnf) {
    AppendLetters(out, term, top, true, signs.And, signs);
    return;
  }
  out += '(';
  AppendLetters(out, term, top, false, signs.Or, signs);
  out += ')';
}

const Signs& SignsOf(Notation notation) {
  return notation == Notation::Prime   ? kPrimeSigns
         : notation == Notation::Logic ? kLogicSigns
         : notation == Notation::C     ? kCSigns
                                       : kBarSigns;
}

}  // namespace

std::optional<Notation> NotationNamed(std::string_view name) {
  for (const auto& n : kNames) {
    if (n.Name == name) return n.Value;
  }
  return std::nullopt;
}

std::string_view NameOf(Notation notation) {
  for (const auto& n : kNames) {
    if (n.Value == notation) return n.Name;
  }
  return {};
}

std::string_view TermSeparator(Notation notation, NormalForm form) {
  const bool dnf = form == NormalForm::Dnf;
  if (notation == Notation::Card)
    return dnf ? kAnswerSeparator : std::string_view(&kClauseSeparator, 1);
  const Signs& signs = SignsOf(notation);
  return dnf ? signs.Or : signs.ClauseAnd;
}

void AppendAnswerIn(std::string& out, const Answer& answer, Notation notation) {
  if (notation == Notation::Card || answer.Kind != AnswerKind::Disjunction) {
    if (notation == Notation::Card) {
      AppendAnswerText(out, answer);
    } else {
      out += answer.Kind == AnswerKind::ConstantOne ? '1' : '0';
    }
    return;
  }
  const Signs& signs = SignsOf(notation);
  const std::uint8_t top = TopBitOf(answer);
  const bool dnf = answer.Form == NormalForm::Dnf;
  for (std::size_t i = 0; i < answer.Conjunctions.size(); ++i) {
    if (i > 0) out += dnf ? signs.Or : signs.ClauseAnd;
    AppendTerm(out, answer.Conjunctions[i], top, answer.Form, signs);
  }
}

std::string AnswerIn(const Answer& answer, Notation notation) {
  std::string out;
  AppendAnswerIn(out, answer, notation);
  return out;
}

std::vector<std::string> TermsIn(const Answer& answer, Notation notation) {
  std::vector<std::string> terms;
  if (answer.Kind != AnswerKind::Disjunction) return terms;
  const std::uint8_t top = TopBitOf(answer);
  for (const Conjunction& c : answer.Conjunctions) {
    if (notation == Notation::Card) {
      terms.push_back(TermText(answer.Form, c.Mask, c.Row, top));
    } else {
      AppendTerm(terms.emplace_back(), c, top, answer.Form, SignsOf(notation));
    }
  }
  return terms;
}

LatexSigns LatexSignsOf(Notation notation) {
  return notation == Notation::Prime ? LatexSigns::Algebra : LatexSigns::Logic;
}

}  // namespace mincard
