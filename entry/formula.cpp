// The formula: read left to right with two stacks (values and pending operators), so
// that neither deep parentheses nor long chains of negations use the call stack.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "entry/formula_lexer.h"
#include "entry/text_reading.h"
#include "texts/reader_phrases.h"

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

using namespace formula;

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
    if (!ops_.empty()) return Failure(kUnclosedParenthesis, ops_.back().Pos);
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
          return Failure(Fill(kTooDeep, {std::to_string(kMaxParenthesisDepth)}), token.Pos);
        }
        ops_.push_back({Op::Open, token.Pos});
        break;
      case Kind::Close:
        if (last_.Type == Kind::Open) return Failure(kEmptyParentheses, last_.Pos);
        return Failure(kNoOperandBeforeClose, token.Pos);
      case Kind::Postfix:
        return Failure(Fill(kPostfixPlace, {Quoted(lexer_.TextOf(token))}), token.Pos);
      case Kind::End:
        return Failure(Fill(kNoOperandAfter, {Quoted(lexer_.TextOf(last_))}), last_.Pos);
      default:
        return Failure(Fill(kNoOperandBefore, {Quoted(lexer_.TextOf(token))}), token.Pos);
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
        if (ops_.empty()) return Failure(kExtraClose, token.Pos);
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
