// The normal form read term by term: a term is a run of letters joined by the inner
// sign (and in a DNF, or in a CNF), the terms are joined by the outer one.
#include "entry/normal_form_text.h"

#include <algorithm>
#include <bit>

#include "entry/formula_lexer.h"
#include "entry/text_reading.h"
#include "entry/utf8.h"
#include "texts/reader_phrases.h"

namespace mincard {

namespace {

using namespace formula;

const FormReadingPhrases& PhrasesOf(NormalForm form) {
  return form == NormalForm::Cnf ? kCnfReadingPhrases : kDnfReadingPhrases;
}

NormalFormReading Refused(Message message, std::size_t position) {
  NormalFormReading reading;
  reading.Error = {std::move(message), position};
  return reading;
}

class NormalFormReader {
 public:
  NormalFormReader(std::u32string_view text, std::size_t pos, const TextLimits& limits,
                   NormalForm form)
      : lexer_(text, pos, limits), form_(form), varCount_(limits.MaxVars) {
    answer_.VarCount = static_cast<std::uint8_t>(varCount_);
    answer_.Form = form;
    token_ = lexer_.Next();
  }

  NormalFormReading Read() {
    // A constant is accepted only as the first token and only alone; ReadLetter refuses one met
    // later, so "A v 1" fails at the 1.
    if (token_.Type == Kind::Constant) return ReadConstant();
    for (;;) {
      if (!ReadTerm()) return failure_;
      if (token_.Type == Kind::End) break;
      // An outer sign commits the loop to another term, so the trailing sign of the DNF "A v" ends
      // in ReadLetter with kLetterAtEnd.
      if (IsOuterSign(token_.Type)) {
        token_ = lexer_.Next();
      } else if (!(IsCnf() && StartsOperand(token_.Type))) {  // (A v B)(C v D)
        return Fail(AfterTerm(), token_.Pos);
      }
    }
    NormalFormReading reading;
    reading.Form = std::move(answer_);
    return reading;
  }

 private:
  bool IsCnf() const { return form_ == NormalForm::Cnf; }
  bool IsInnerSign(Kind kind) const { return kind == (IsCnf() ? Kind::Or : Kind::And); }
  bool IsOuterSign(Kind kind) const { return kind == (IsCnf() ? Kind::And : Kind::Or); }
  static bool StartsOperand(Kind kind) {
    return kind == Kind::Letter || kind == Kind::Not || kind == Kind::Caret || kind == Kind::Open;
  }

  // The whole text a lone 0 or 1.
  NormalFormReading ReadConstant() {
    answer_.Kind = token_.Value ? AnswerKind::ConstantOne : AnswerKind::ConstantZero;
    // Copied before token_ moves on, so that the refusal points at the constant and not at what
    // follows it.
    const Token constant = token_;
    token_ = lexer_.Next();
    if (token_.Type != Kind::End) {
      return Fail(kConstantInside, constant.Pos);
    }
    NormalFormReading reading;
    reading.Form = std::move(answer_);
    return reading;
  }

  // One term: operands joined by the inner sign, and in a DNF side by side, each a
  // letter or operands in parentheses. Parentheses only group: ((A)), (A)&B and (A&B)(C)
  // read as A, A&B and A&B&C. A CNF's bare term is one letter, or the whole text when it
  // is a single clause.
  bool ReadTerm() {
    current_ = {};
    const std::size_t start = token_.Pos;
    bool enclosed = token_.Type == Kind::Open;
    if (enclosed) {
      if (!ReadGroup(true)) return false;
      enclosed = !Continues();
      if (!enclosed && !ReadOperands()) return false;
    } else if (!ReadOperands()) {
      return false;
    }
    const bool wholeText = answer_.Conjunctions.empty() && token_.Type == Kind::End;
    if (IsCnf() && !enclosed && std::popcount(current_.Mask) > 1 && !wholeText) {
      return FailBool(kBareClause, start);
    }
    answer_.Conjunctions.push_back(current_);
    return true;
  }

  // Past an inner sign, or before an operand that a DNF sets beside the last one: true
  // when the term goes on.
  bool Continues() {
    if (IsInnerSign(token_.Type)) {
      token_ = lexer_.Next();
      return true;
    }
    return !IsCnf() && StartsOperand(token_.Type);
  }

  bool ReadOperands() {
    do {
      if (!ReadOperand()) return false;
    } while (Continues());
    return true;
  }

  // A letter, or operands in parentheses.
  bool ReadOperand() {
    bool negated = false;
    for (; token_.Type == Kind::Not || token_.Type == Kind::Caret; token_ = lexer_.Next()) {
      negated = !negated;
    }
    if (token_.Type != Kind::Open) return ReadLetter(negated);
    if (negated) return FailBool(kNegatedParenthesis, token_.Pos);
    return ReadGroup(false);
  }

  // The parenthesis at the token and the operands in it. Another sign inside than the
  // inner one makes a term's own parentheses hold more than a term (said at that sign),
  // or a parenthesis inside a term that is no longer the form (said at the parenthesis).
  // A negation stands over a letter alone, as after a letter a caret is xor.
  bool ReadGroup(bool termsOwn) {
    const Token open = token_;
    if (++depth_ > kMaxParenthesisDepth) {
      return FailBool(Fill(kTooDeep, {std::to_string(kMaxParenthesisDepth)}), open.Pos);
    }
    token_ = lexer_.Next();
    if (!ReadOperands()) return false;
    if (token_.Type == Kind::Close) {
      --depth_;
      token_ = lexer_.Next();
      if (token_.Type == Kind::Postfix) return FailBool(kNegatedParenthesis, token_.Pos);
      if (token_.Type == Kind::Xor || token_.Type == Kind::Caret) {
        return FailBool(kXorInForm, token_.Pos);
      }
      return true;
    }
    if (token_.Type == Kind::End) return FailBool(kUnclosedParenthesis, open.Pos);
    if (token_.Type == Kind::Bad) return FailBool(std::move(token_.Message), token_.Pos);
    if (termsOwn) return FailBool(InsideTerm(), token_.Pos);
    return FailBool(PhrasesOf(form_).ParenthesesInTerm, open.Pos);
  }

  // The letter after the prefix nots, and any postfix nots.
  bool ReadLetter(bool negated) {
    if (token_.Type == Kind::Bad) return FailBool(std::move(token_.Message), token_.Pos);
    if (token_.Type == Kind::Constant) {
      return FailBool(kConstantInside, token_.Pos);
    }
    if (token_.Type != Kind::Letter) {
      return FailBool(token_.Type == Kind::End
                          ? Message(kLetterAtEnd)
                          : Fill(kLetterNeeded, {Quoted(lexer_.TextOf(token_))}),
                      token_.Pos);
    }
    const Token letter = token_;
    negated = negated != letter.Negated;
    for (token_ = lexer_.Next(); token_.Type == Kind::Postfix; token_ = lexer_.Next()) {
      negated = !negated;
    }
    if (token_.Type == Kind::Xor || token_.Type == Kind::Caret) {
      return FailBool(kXorInForm, token_.Pos);
    }
    const auto bit = static_cast<std::uint8_t>(1u << (varCount_ - 1 - letter.Value));
    const std::string name(1, static_cast<char>('A' + letter.Value));
    if (current_.Mask & bit) {
      const bool plainBefore = (current_.Row & bit) != 0;
      const bool same = plainBefore == (negated == IsCnf());
      const FormReadingPhrases& phrases = PhrasesOf(form_);
      return FailBool(Fill(same ? phrases.LetterTwice : phrases.BothSigns, {name}), letter.Pos);
    }
    current_.Mask |= bit;
    // A CNF keeps each clause as the conjunction of its letters inverted.
    if (negated == IsCnf()) current_.Row |= bit;
    return true;
  }

  Message AfterTerm() const {
    if (token_.Type == Kind::Bad) return token_.Message;
    if (token_.Type == Kind::Close) return kExtraClose;
    return Fill(PhrasesOf(form_).AfterTerm, {Quoted(lexer_.TextOf(token_))});
  }
  Message InsideTerm() const {
    return Fill(PhrasesOf(form_).InsideTerm, {Quoted(lexer_.TextOf(token_))});
  }

  NormalFormReading Fail(Message message, std::size_t position) {
    return Refused(std::move(message), position);
  }
  bool FailBool(Message message, std::size_t position) {
    failure_ = Refused(std::move(message), position);
    return false;
  }

  Lexer lexer_;
  NormalForm form_;
  int varCount_;
  Token token_;
  Answer answer_;
  Conjunction current_;
  std::size_t depth_ = 0;  // the parentheses open around the token
  NormalFormReading failure_;
};

}  // namespace

NormalFormReading ParseNormalFormText(std::string_view utf8, NormalForm form, int varCount) {
  TextLimits limits;
  // A count out of range is pulled to the nearer limit, and the answer carries this count even
  // when the text uses fewer letters.
  limits.MaxVars = std::clamp(varCount, 1, kMaxTextVars);
  limits.CurrentVars = limits.MaxVars;
  // Tried first, on the raw text: the reader below would take the 1 of "F = 1 (identically true)"
  // as a constant and refuse the parenthesis after it.
  if (const std::optional<bool> constant = ConstantSentence(utf8)) {
    NormalFormReading reading;
    reading.Form = Answer{*constant ? AnswerKind::ConstantOne : AnswerKind::ConstantZero,
                          static_cast<std::uint8_t>(limits.MaxVars),
                          {},
                          form};
    return reading;
  }
  const DecodedText decoded = DecodeUtf8(utf8);
  const std::u32string_view text = decoded.CodePoints;
  if (!decoded.Valid) {
    return Refused(kNotUtf8, text.size());
  }
  const std::size_t pos = SkipName(text);
  if (pos == text.size()) {
    return Refused(PhrasesOf(form).Empty, text.size());
  }
  return NormalFormReader(text, pos, limits, form).Read();
}

}  // namespace mincard
