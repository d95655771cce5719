// The tokens of a formula: letters, constants, the signs of not, and, xor and or in
// each of their spellings, parentheses. The formula reader and the reader of normal
// forms both read their text through it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "entry/text_reading.h"
#include "texts/reader_phrases.h"

namespace mincard::formula {

enum class Kind { Letter, Constant, Not, Caret, Postfix, And, Xor, Or, Open, Close, End, Bad };

struct Token {
  Kind Type = Kind::End;
  std::size_t Pos = 0;
  std::size_t Length = 0;
  int Value = 0;             // the letter's index or the constant
  bool Negated = false;      // a letter written with its macron in one character: Ā
  mincard::Message Message;  // what is wrong with a Bad token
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
      token.Type = Kind::Bad;
      token.Message = Fill(index < kMaxTextVars ? kBadLetter : kNotAVariable,
                           {Quoted(text_.substr(pos_, 1)), LetterRange(limits_)});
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
    token.Message = Fill(kNumberInFormula, {Quoted(TextOf(token))});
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
    const Message shown = Quoted(TextOf(token));
    if (c == U',') {
      token.Message = kCommaInFormula;
    } else if (c == U'=') {
      token.Message = kEqualsInFormula;
    } else if (IsDash(c)) {
      token.Message = Fill(kDashInFormula, {shown});
    } else if (IsCyrillic(c)) {
      token.Message = Fill(kCyrillicLetter, {shown, LetterRange(limits_)});
    } else {
      token.Message = Fill(kUnknownSign, {shown});
    }
  }

  std::u32string_view text_;
  std::size_t pos_;
  TextLimits limits_;
};

}  // namespace mincard::formula
