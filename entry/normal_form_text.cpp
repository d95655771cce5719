// The normal form read term by term: a term is a run of letters joined by the inner
// sign (and in a DNF, or in a CNF), the terms are joined by the outer one.
#include "entry/normal_form_text.h"

#include <algorithm>
#include <bit>

#include "engine/answer_text.h"
#include "entry/formula_lexer.h"
#include "entry/text_reading.h"
#include "entry/utf8.h"

namespace mincard {

namespace {

using namespace formula;

NormalFormReading Refused(std::string message, std::size_t position) {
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
    if (token_.Type == Kind::Constant) return ReadConstant();
    for (;;) {
      if (!ReadTerm()) return failure_;
      if (token_.Type == Kind::End) break;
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
  const char* TermName() const { return IsCnf() ? "дизъюнкции" : "конъюнкции"; }
  bool IsInnerSign(Kind kind) const { return kind == (IsCnf() ? Kind::Or : Kind::And); }
  bool IsOuterSign(Kind kind) const { return kind == (IsCnf() ? Kind::And : Kind::Or); }
  static bool StartsOperand(Kind kind) {
    return kind == Kind::Letter || kind == Kind::Not || kind == Kind::Caret || kind == Kind::Open;
  }

  // The whole text a lone 0 or 1.
  NormalFormReading ReadConstant() {
    answer_.Kind = token_.Value ? AnswerKind::ConstantOne : AnswerKind::ConstantZero;
    const Token constant = token_;
    token_ = lexer_.Next();
    if (token_.Type != Kind::End) {
      return Fail("константа внутри формы: форма из одной константы пишется 0 или 1", constant.Pos);
    }
    NormalFormReading reading;
    reading.Form = std::move(answer_);
    return reading;
  }

  // One term: its letters in parentheses, or bare. A CNF's bare term is one letter, or
  // the whole text when it is a single clause.
  bool ReadTerm() {
    current_ = {};
    if (token_.Type == Kind::Open) {
      const Token open = token_;
      token_ = lexer_.Next();
      if (!ReadLetters()) return false;
      if (token_.Type != Kind::Close) {
        if (token_.Type == Kind::End) return FailBool("скобка «(» не закрыта", open.Pos);
        return FailBool(InsideTerm(), token_.Pos);
      }
      token_ = lexer_.Next();
    } else {
      const std::size_t start = token_.Pos;
      if (!ReadLetters()) return false;
      const bool wholeText = answer_.Conjunctions.empty() && token_.Type == Kind::End;
      if (IsCnf() && std::popcount(current_.Mask) > 1 && !wholeText) {
        return FailBool(BareClause(), start);
      }
    }
    answer_.Conjunctions.push_back(current_);
    return true;
  }

  // Letters joined by the inner sign, and in a DNF side by side.
  bool ReadLetters() {
    for (;;) {
      if (!ReadLetter()) return false;
      if (IsInnerSign(token_.Type)) {
        token_ = lexer_.Next();
      } else if (IsCnf() || !StartsOperand(token_.Type)) {
        return true;
      }
      if (token_.Type == Kind::Open) return FailBool(ParenthesesInTerm(), token_.Pos);
    }
  }

  // Any prefix nots, the letter, any postfix nots.
  bool ReadLetter() {
    bool negated = false;
    for (; token_.Type == Kind::Not || token_.Type == Kind::Caret; token_ = lexer_.Next()) {
      negated = !negated;
    }
    if (token_.Type == Kind::Bad) return FailBool(std::move(token_.Message), token_.Pos);
    if (token_.Type == Kind::Open) {
      return FailBool(
          negated ? "отрицание в нормальной форме стоит только над буквой" : ParenthesesInTerm(),
          token_.Pos);
    }
    if (token_.Type == Kind::Constant) {
      return FailBool("константа внутри формы: форма из одной константы пишется 0 или 1",
                      token_.Pos);
    }
    if (token_.Type != Kind::Letter) {
      const std::string what =
          token_.Type == Kind::End ? "текст кончился" : "стоит " + Quoted(lexer_.TextOf(token_));
      return FailBool("здесь нужна буква: " + what, token_.Pos);
    }
    const Token letter = token_;
    negated = negated != letter.Negated;
    for (token_ = lexer_.Next(); token_.Type == Kind::Postfix; token_ = lexer_.Next()) {
      negated = !negated;
    }
    if (token_.Type == Kind::Xor || token_.Type == Kind::Caret) {
      return FailBool("исключающее или не входит в нормальную форму", token_.Pos);
    }
    const auto bit = static_cast<std::uint8_t>(1u << (varCount_ - 1 - letter.Value));
    const std::string name(1, static_cast<char>('A' + letter.Value));
    if (current_.Mask & bit) {
      const bool plainBefore = (current_.Row & bit) != 0;
      const bool same = plainBefore == (negated == IsCnf());
      return FailBool(same ? "буква " + name + " дважды в одной " + TermName()
                           : std::string("в одной ") + TermName() + " и " + name + ", и ¬" + name +
                                 (IsCnf() ? ": она всегда равна 1" : ": она всегда равна 0"),
                      letter.Pos);
    }
    current_.Mask |= bit;
    // A CNF keeps each clause as the conjunction of its letters inverted.
    if (negated == IsCnf()) current_.Row |= bit;
    return true;
  }

  std::string AfterTerm() const {
    if (token_.Type == Kind::Bad) return token_.Message;
    if (token_.Type == Kind::Close) return "лишняя «)»: нет парной «(»";
    return IsCnf()
               ? "дизъюнкции в КНФ соединяются знаком «и», а здесь " + Quoted(lexer_.TextOf(token_))
               : "конъюнкции в ДНФ соединяются знаком «или», а здесь " +
                     Quoted(lexer_.TextOf(token_));
  }
  std::string InsideTerm() const {
    if (token_.Type == Kind::Bad) return token_.Message;
    return IsCnf() ? "внутри скобки КНФ буквы соединяются знаком «или», а здесь " +
                         Quoted(lexer_.TextOf(token_))
                   : "внутри скобки ДНФ буквы соединяются знаком «и», а здесь " +
                         Quoted(lexer_.TextOf(token_));
  }
  static std::string BareClause() {
    return "«и» связывает сильнее «или»: заключите каждую дизъюнкцию КНФ в скобки";
  }
  std::string ParenthesesInTerm() const {
    return IsCnf() ? "скобка внутри дизъюнкции: это уже не КНФ"
                   : "скобка внутри конъюнкции: это уже не ДНФ, раскройте скобки";
  }

  NormalFormReading Fail(std::string message, std::size_t position) {
    return Refused(std::move(message), position);
  }
  bool FailBool(std::string message, std::size_t position) {
    failure_ = Refused(std::move(message), position);
    return false;
  }

  Lexer lexer_;
  NormalForm form_;
  int varCount_;
  Token token_;
  Answer answer_;
  Conjunction current_;
  NormalFormReading failure_;
};

// The program's own sentence for a constant, copied back.
std::optional<AnswerKind> ConstantSentence(std::string_view utf8) {
  const std::size_t first = utf8.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  utf8 = utf8.substr(first, utf8.find_last_not_of(" \t\r\n") + 1 - first);
  if (utf8 == kConstantOneAnswer) return AnswerKind::ConstantOne;
  if (utf8 == kConstantZeroAnswer) return AnswerKind::ConstantZero;
  return std::nullopt;
}

}  // namespace

NormalFormReading ParseNormalFormText(std::string_view utf8, NormalForm form, int varCount) {
  TextLimits limits;
  limits.MaxVars = std::clamp(varCount, 1, kMaxTextVars);
  limits.CurrentVars = limits.MaxVars;
  if (const auto constant = ConstantSentence(utf8)) {
    NormalFormReading reading;
    reading.Form = Answer{*constant, static_cast<std::uint8_t>(limits.MaxVars), {}, form};
    return reading;
  }
  const DecodedText decoded = DecodeUtf8(utf8);
  const std::u32string_view text = decoded.CodePoints;
  if (!decoded.Valid) {
    return Refused("текст не в кодировке UTF-8: здесь недопустимая последовательность байтов",
                   text.size());
  }
  const std::size_t pos = SkipName(text);
  if (pos == text.size()) {
    return Refused(form == NormalForm::Cnf ? "пустой текст: введите КНФ, например (A v ^B)&C"
                                           : "пустой текст: введите ДНФ, например ^A&B v C",
                   text.size());
  }
  return NormalFormReader(text, pos, limits, form).Read();
}

}  // namespace mincard
