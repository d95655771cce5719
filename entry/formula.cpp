// The formula: read left to right with two stacks (values and pending operators), so
// that neither deep parentheses nor long chains of negations use the call stack.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "entry/text_reading.h"

namespace mincard {

namespace {

// The columns are worked out over eight variables (row bit 7 is A); the result keeps
// the rows of the function's own variables.
using Column8 = BooleanFunction::Rows;

const std::array<Column8, kMaxTextVars>& LetterColumns() {
  static const std::array<Column8, kMaxTextVars> columns = [] {
    std::array<Column8, kMaxTextVars> all;
    for (int k = 0; k < kMaxTextVars; ++k) {
      for (unsigned r = 0; r < 256; ++r) all[k][r] = (r >> (7 - k)) & 1u;
    }
    return all;
  }();
  return columns;
}

enum class Kind { Letter, Constant, Not, Caret, Postfix, And, Xor, Or, Open, Close, End, Bad };

struct Token {
  Kind Type = Kind::End;
  std::size_t Pos = 0;
  std::size_t Length = 0;
  int Value = 0;         // the letter's index or the constant
  bool Negated = false;  // a letter written with its macron in one character: Ā
  std::string Message;   // what is wrong with a Bad token
};

constexpr bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

constexpr char32_t Lower(char32_t c) {
  return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
}

// The letter a precomposed letter with macron stands for (Ā, ā, Ē, ē, Ḡ, ḡ), read as
// the letter followed by a combining macron; 0 for any other character.
constexpr char32_t MacronBase(char32_t c) {
  switch (c) {
    case U'\u0100':
      return U'A';
    case U'\u0101':
      return U'a';
    case U'\u0112':
      return U'E';
    case U'\u0113':
      return U'e';
    case U'\u1E20':
      return U'G';
    case U'\u1E21':
      return U'g';
    default:
      return 0;
  }
}

constexpr bool IsCyrillic(char32_t c) {
  return c >= 0x400 && c <= 0x4FF;
}

class Lexer {
 public:
  Lexer(std::u32string_view text, std::size_t pos, const TextLimits& limits)
      : text_(text), pos_(pos), limits_(limits) {}

  Token Next() {
    pos_ = SkipBlanks(text_, pos_);
    Token token;
    token.Pos = pos_;
    if (pos_ == text_.size()) return token;
    const char32_t c = text_[pos_];
    if (IsAsciiLetter(c)) {
      Word(token);
    } else if (const char32_t base = MacronBase(c)) {
      Letter(token, base);
      token.Negated = token.Type == Kind::Letter;
    } else if (IsDigit(c)) {
      Constant(token);
    } else {
      Symbol(token, c);
    }
    pos_ = token.Pos + token.Length;
    return token;
  }

  std::u32string_view TextOf(const Token& token) const {
    return text_.substr(token.Pos, token.Length);
  }

 private:
  // not, and, xor, or (any case), a variable letter, or v for or.
  void Word(Token& token) const {
    static constexpr struct {
      std::u32string_view Word;
      Kind Type;
    } kWords[] = {{U"not", Kind::Not}, {U"and", Kind::And}, {U"xor", Kind::Xor}, {U"or", Kind::Or}};
    for (const auto& w : kWords) {
      if (StartsWithWord(w.Word)) {
        token.Type = w.Type;
        token.Length = w.Word.size();
        return;
      }
    }
    Letter(token, text_[pos_]);
  }

  // The one-character token at pos_ read as the ASCII letter c: a variable, or v for or.
  void Letter(Token& token, char32_t letter) const {
    token.Length = 1;
    const char32_t c = Lower(letter);
    const int index = static_cast<int>(c - U'a');
    if (c == U'v') {
      token.Type = Kind::Or;
    } else if (index < limits_.MaxVars) {
      token.Type = Kind::Letter;
      token.Value = index;
    } else {
      const std::string letter = Quoted(text_.substr(pos_, 1));
      token.Type = Kind::Bad;
      token.Message = index < kMaxTextVars
                          ? "переменная " + letter + " недопустима: буквы " + LetterRange(limits_)
                          : letter + " не переменная: переменные — буквы " + LetterRange(limits_) +
                                ", «или» — буква v";
    }
  }

  bool StartsWithWord(std::u32string_view word) const {
    if (text_.size() - pos_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (Lower(text_[pos_ + i]) != word[i]) return false;
    }
    return true;
  }

  void Constant(Token& token) const {
    std::size_t end = pos_;
    while (end < text_.size() && IsDigit(text_[end])) ++end;
    token.Length = end - pos_;
    if (token.Length == 1 && text_[pos_] <= U'1') {
      token.Type = Kind::Constant;
      token.Value = text_[pos_] == U'1';
      return;
    }
    token.Type = Kind::Bad;
    token.Message = "число " + Quoted(TextOf(token)) +
                    " в формуле: из чисел допустимы только константы 0 и 1 (номера строк "
                    "пишутся списком: m(1, 3, 5-7))";
  }

  void Symbol(Token& token, char32_t c) const {
    static constexpr struct {
      char32_t Symbol;
      Kind Type;
    } kSymbols[] = {
        {U'(', Kind::Open},         {U')', Kind::Close},   {U'!', Kind::Not},
        {U'~', Kind::Not},          {U'¬', Kind::Not},     {U'^', Kind::Caret},
        {U'\'', Kind::Postfix},     {U'’', Kind::Postfix}, {U'′', Kind::Postfix},
        {U'\u0304', Kind::Postfix},  // combining macron: C̄
        {U'\u0305', Kind::Postfix},  // combining overline
        {U'&', Kind::And},          {U'*', Kind::And},     {U'·', Kind::And},
        {U'⋅', Kind::And},          {U'∙', Kind::And},     {U'∧', Kind::And},
        {U'|', Kind::Or},           {U'+', Kind::Or},      {U'∨', Kind::Or},
        {U'⊕', Kind::Xor},
    };
    token.Length = 1;
    for (const auto& s : kSymbols) {
      if (s.Symbol != c) continue;
      token.Type = s.Type;
      // && and || read as one sign
      if ((c == U'&' || c == U'|') && pos_ + 1 < text_.size() && text_[pos_ + 1] == c) {
        token.Length = 2;
      }
      return;
    }
    token.Type = Kind::Bad;
    const std::string shown = Quoted(TextOf(token));
    if (c == U',') {
      token.Message = "запятая в формуле: запятые разделяют номера строк (1, 3, 5-7)";
    } else if (c == U'=') {
      token.Message = "знак «=» допустим только в начале: f = …";
    } else if (IsDash(c)) {
      token.Message = "знак " + shown + " в формуле: отрицание пишется ^A, !A, ¬A или A'";
    } else if (IsCyrillic(c)) {
      token.Message =
          "русская буква " + shown + ": переменные — латинские буквы " + LetterRange(limits_);
    } else {
      token.Message = "неизвестный знак " + shown;
    }
  }

  std::u32string_view text_;
  std::size_t pos_;
  TextLimits limits_;
};

// In the order of binding, loosest first; "(" holds back every operator before it.
enum class Op { Open, Or, Xor, And, Not };

struct PendingOp {
  Op Operator;
  std::size_t Pos;
};

class FormulaReader {
 public:
  FormulaReader(std::u32string_view text, std::size_t pos, const TextLimits& limits)
      : lexer_(text, pos, limits), limits_(limits) {}

  FunctionTextResult Read() {
    bool wantOperand = true;
    Token token = lexer_.Next();
    for (;;) {
      if (token.Type == Kind::Bad) return Failure(std::move(token.Message), token.Pos);
      if (wantOperand) {
        if (auto failure = TakeOperandSide(token, wantOperand)) return *std::move(failure);
      } else {
        const Kind kind = token.Type;
        if (kind == Kind::Letter || kind == Kind::Constant || kind == Kind::Not ||
            kind == Kind::Open) {
          Reduce(Op::And);  // juxtaposition: AB, A(B v C), A !B
          ops_.push_back({Op::And, token.Pos});
          wantOperand = true;
          continue;  // the same token, now as an operand
        }
        if (kind == Kind::End) break;
        if (auto failure = TakeOperatorSide(token, wantOperand)) return *std::move(failure);
      }
      token = lexer_.Next();
    }
    Reduce(Op::Open);
    if (!ops_.empty()) return Failure("скобка «(» не закрыта", ops_.back().Pos);
    return Result();
  }

 private:
  // Where a variable, a constant, "(" or a prefix not belongs.
  std::optional<FunctionTextResult> TakeOperandSide(const Token& token, bool& wantOperand) {
    switch (token.Type) {
      case Kind::Letter:
        values_.push_back(LetterColumns()[token.Value]);
        if (token.Negated) values_.back().flip();
        highest_ = std::max(highest_, token.Value);
        wantOperand = false;
        return std::nullopt;
      case Kind::Constant:
        values_.push_back(token.Value ? Column8().set() : Column8());
        wantOperand = false;
        return std::nullopt;
      case Kind::Not:
      case Kind::Caret:
        ops_.push_back({Op::Not, token.Pos});
        break;
      case Kind::Open:
        if (++depth_ > kMaxParenthesisDepth) {
          return Failure(
              "скобки вложены глубже " + std::to_string(kMaxParenthesisDepth) + " уровней",
              token.Pos);
        }
        ops_.push_back({Op::Open, token.Pos});
        break;
      case Kind::Close:
        if (last_.Type == Kind::Open) return Failure("пустые скобки «()»", last_.Pos);
        return Failure("перед «)» нет операнда", token.Pos);
      case Kind::Postfix:
        return Failure(
            Quoted(lexer_.TextOf(token)) + " ставится после переменной, константы или скобки",
            token.Pos);
      case Kind::End:
        return Failure("после " + Quoted(lexer_.TextOf(last_)) + " нет операнда", last_.Pos);
      default:
        return Failure("перед " + Quoted(lexer_.TextOf(token)) + " нет операнда", token.Pos);
    }
    last_ = token;
    return std::nullopt;
  }

  // Where a binary operator, ")" or a postfix not belongs.
  std::optional<FunctionTextResult> TakeOperatorSide(const Token& token, bool& wantOperand) {
    Op op = Op::Or;
    switch (token.Type) {
      case Kind::Postfix:
        values_.back().flip();
        return std::nullopt;
      case Kind::Close:
        Reduce(Op::Open);
        if (ops_.empty()) return Failure("лишняя «)»: нет парной «(»", token.Pos);
        ops_.pop_back();
        --depth_;
        return std::nullopt;
      case Kind::And:
        op = Op::And;
        break;
      case Kind::Caret:
      case Kind::Xor:
        op = Op::Xor;
        break;
      default:
        break;
    }
    Reduce(op);
    ops_.push_back({op, token.Pos});
    last_ = token;
    wantOperand = true;
    return std::nullopt;
  }

  // Applies the pending operators that bind at least as tightly as op (all of them up
  // to the innermost "(" for Op::Open).
  void Reduce(Op op) {
    while (!ops_.empty() && ops_.back().Operator != Op::Open && ops_.back().Operator >= op) {
      const Op top = ops_.back().Operator;
      ops_.pop_back();
      if (top == Op::Not) {
        values_.back().flip();
        continue;
      }
      const Column8 right = values_.back();
      values_.pop_back();
      Column8& left = values_.back();
      if (top == Op::And) left &= right;
      if (top == Op::Xor) left ^= right;
      if (top == Op::Or) left |= right;
    }
  }

  FunctionTextResult Result() const {
    FunctionTextResult result;
    BooleanFunction& f = result.Function.emplace(highest_ < 0 ? limits_.CurrentVars : highest_ + 1);
    const int shift = kMaxTextVars - f.VarCount();
    for (int r = 0; r < f.RowCount(); ++r)
      f.SetValue(r, values_.back()[static_cast<std::size_t>(r) << shift]);
    return result;
  }

  Lexer lexer_;
  TextLimits limits_;
  std::vector<Column8> values_;
  std::vector<PendingOp> ops_;
  std::size_t depth_ = 0;
  int highest_ = -1;  // the index of the highest letter read
  Token last_;        // the last operator or "(" read, for a missing operand
};

}  // namespace

FunctionTextResult ReadFormula(std::u32string_view text, std::size_t pos,
                               const TextLimits& limits) {
  return FormulaReader(text, pos, limits).Read();
}

}  // namespace mincard
