/*
 * Finds Cyrillic literals in C++ source that neither stand directly in a translating call nor sit
 * in a brace list beside an English text, and Cyrillic lines in form files marked as not for
 * translation. Scanner walks the source once: Step looks at one character and passes comments,
 * words and literals to a method that moves the position past them. A stack of open brackets tells
 * Literal where a text stands; commas and closing brackets settle what each list member was, and
 * Close decides on the texts held back.
 */
#include "shown_text_scan.h"

#include <cctype>
#include <set>

namespace mincard {
namespace {

bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The calls whose string arguments the translation tools collect.
const std::set<std::string_view> kTranslatingCalls = {"tr",
                                                      "translate",
                                                      "QT_TR_NOOP",
                                                      "QT_TR_N_NOOP",
                                                      "QT_TRANSLATE_NOOP",
                                                      "QT_TRANSLATE_N_NOOP",
                                                      "QT_TRANSLATE_NOOP3"};

// One open bracket: the call it belongs to, and for a brace list what its members are.
struct Bracket {
  char Open = '(';
  std::string Owner;  // the identifier just before "(" or "{"
  // The Member fields describe the member being read and start afresh after each comma;
  // AllMembersStrings and HasEnglishMember sum up the members already ended.
  bool MemberIsStrings = true;
  bool MemberHasLiteral = false;
  bool AllMembersStrings = true;
  bool HasEnglishMember = false;
  bool MemberHasCyrillic = false;
  std::vector<UntranslatedText> Waiting;  // Russian members, accepted if the list pairs them
};

class Scanner {
 public:
  explicit Scanner(std::string_view code) : code_(code) {}

  // The order is that of the decisions, not of the lines: texts in braces are added when their
  // brace closes, after those in round brackets inside it.
  std::vector<UntranslatedText> Run() {
    while (pos_ < code_.size()) Step();
    return found_;
  }

 private:
  void Step() {
    const char c = code_[pos_];
    if (c == '\n') ++line_;
    if (code_.substr(pos_, 2) == "//") return SkipPast("\n", false);
    if (code_.substr(pos_, 2) == "/*") return SkipPast("*/", true);
    if (c == '"' || (c == 'R' && code_.substr(pos_, 2) == "R\"")) return Literal();
    // A quote right after a hexadecimal digit is a digit separator, as in 1'000, and opens no
    // character literal.
    if (c == '\'' && !(pos_ > 0 && std::isxdigit(static_cast<unsigned char>(code_[pos_ - 1]))))
      return CharLiteral();
    if (IsIdentifierChar(c)) return Identifier();
    if (c == '(' || c == '{' || c == '[') {
      Bracket bracket;
      bracket.Open = c;
      if (c != '[') bracket.Owner = last_identifier_;
      stack_.push_back(std::move(bracket));
      last_identifier_.clear();
    } else if (c == ')' || c == '}' || c == ']') {
      Close();
      last_identifier_.clear();
    } else if (c == ',') {
      EndMember();
      last_identifier_.clear();
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      // Any other sign, such as "=" or ";", shows that this is no plain list of strings. That is
      // how the Cyrillic literals of a function body, also held in braces, come to be reported.
      if (!stack_.empty()) stack_.back().MemberIsStrings = false;
      if (c != ':') last_identifier_.clear();  // QCoreApplication::translate keeps its name
    }
    ++pos_;
  }

  void SkipPast(std::string_view end, bool countLines) {
    const std::size_t stop = code_.find(end, pos_ + 2);
    const std::size_t next = stop == std::string_view::npos ? code_.size() : stop + end.size();
    if (countLines)
      for (std::size_t i = pos_; i < next; ++i) line_ += code_[i] == '\n';
    pos_ = end == "\n" ? next - 1 : next;  // the line end is counted by Step
    // A comment on the last line without a line end: the step back above would leave its last
    // character to be read as code.
    if (end == "\n" && stop == std::string_view::npos) pos_ = code_.size();
  }

  void Identifier() {
    const std::size_t start = pos_;
    while (pos_ < code_.size() && IsIdentifierChar(code_[pos_])) ++pos_;
    const std::string_view word = code_.substr(start, pos_ - start);
    // A prefix of a literal: u8"", u"", U"", L"", and their raw forms.
    if (pos_ < code_.size() && (code_[pos_] == '"' || code_[pos_] == '\'') &&
        (word == "u8" || word == "u" || word == "U" || word == "L" || word == "u8R" ||
         word == "uR" || word == "UR" || word == "LR" || word == "R")) {
      // For u8R the position goes back onto the R, where Literal expects a raw string to begin;
      // for u8 it stays on the quote.
      pos_ = start + word.size() - (word.back() == 'R' ? 1 : 0);
      if (code_[pos_] == '\'') return CharLiteral();
      return Literal();
    }
    last_identifier_ = std::string(word);
    if (!stack_.empty()) stack_.back().MemberIsStrings = false;
  }

  // A backslash takes the next character with it, so the quote inside '\'' does not end the
  // literal.
  void CharLiteral() {
    ++pos_;
    while (pos_ < code_.size() && code_[pos_] != '\'') pos_ += code_[pos_] == '\\' ? 2 : 1;
    ++pos_;
    if (!stack_.empty()) stack_.back().MemberIsStrings = false;
  }

  void Literal() {
    const std::size_t start = pos_;
    // Kept from before the reading, since a raw string can span lines and is reported where it
    // begins.
    const int line = line_;
    if (code_[pos_] == 'R') {
      const std::size_t open = code_.find('(', pos_);
      // The closing mark repeats the delimiter: R"x( ends only at )x", so a plain )" inside does
      // not end it.
      const std::string close = ")" + std::string(code_.substr(pos_ + 2, open - pos_ - 2)) + "\"";
      const std::size_t end = code_.find(close, open);
      pos_ = end == std::string_view::npos ? code_.size() : end + close.size();
    } else {
      ++pos_;
      while (pos_ < code_.size() && code_[pos_] != '"' && code_[pos_] != '\n')
        pos_ += code_[pos_] == '\\' ? 2 : 1;
      ++pos_;
    }
    // An escape or an unclosed literal can carry the position past the end of the code, hence the
    // second bound.
    for (std::size_t i = start; i < pos_ && i < code_.size(); ++i) line_ += code_[i] == '\n';
    const std::string_view literal = code_.substr(start, pos_ - start);
    last_identifier_.clear();
    if (stack_.empty()) {
      if (HasCyrillic(literal)) found_.push_back({line, std::string(literal)});
      return;
    }
    Bracket& bracket = stack_.back();
    bracket.MemberHasLiteral = true;
    if (!HasCyrillic(literal)) return;
    bracket.MemberHasCyrillic = true;
    // Only the innermost bracket counts: a literal in tr(QString("...")) belongs to QString and is
    // reported.
    if (bracket.Open == '(' && kTranslatingCalls.contains(bracket.Owner)) return;
    if (bracket.Open == '{')
      bracket.Waiting.push_back({line, std::string(literal)});
    else
      found_.push_back({line, std::string(literal)});
  }

  void EndMember() {
    if (stack_.empty()) return;
    Bracket& bracket = stack_.back();
    // An empty member, as after a trailing comma, is passed over and does not spoil the list.
    if (bracket.MemberHasLiteral || !bracket.MemberIsStrings) {
      const bool strings = bracket.MemberIsStrings && bracket.MemberHasLiteral;
      bracket.AllMembersStrings = bracket.AllMembersStrings && strings;
      if (strings && !bracket.MemberHasCyrillic) bracket.HasEnglishMember = true;
    }
    bracket.MemberIsStrings = true;
    bracket.MemberHasLiteral = false;
    bracket.MemberHasCyrillic = false;
  }

  void Close() {
    if (stack_.empty()) return;
    // No comma follows the last member, so it is ended here, before the list is judged.
    EndMember();
    Bracket bracket = std::move(stack_.back());
    stack_.pop_back();
    // {"Да", "Yes"} is accepted. {"Да", 1} is reported because a member is no string, and {"Да",
    // "Нет"} because none is English.
    if (!(bracket.AllMembersStrings && bracket.HasEnglishMember))
      found_.insert(found_.end(), bracket.Waiting.begin(), bracket.Waiting.end());
    // The closed bracket was part of a member of the outer one, which is therefore no plain
    // string.
    if (!stack_.empty()) stack_.back().MemberIsStrings = false;
  }

  // A view only: the caller's text must outlive the scanner. The literals found are copied out of
  // it.
  std::string_view code_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::string last_identifier_;
  std::vector<Bracket> stack_;
  std::vector<UntranslatedText> found_;
};

}  // namespace

bool HasCyrillic(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    // U+0400 to U+04FF in UTF-8 run from D0 80 to D3 BF; "Д", for example, is D0 94.
    if (lead >= 0xD0 && lead <= 0xD3 && next >= 0x80 && next <= 0xBF) return true;
    if (text.substr(i, 4) == "\\u04") return true;
  }
  return false;
}

std::vector<UntranslatedText> FindUntranslatedLiterals(std::string_view code) {
  return Scanner(code).Run();
}

std::vector<int> FindUntranslatedFormTexts(std::string_view form) {
  std::vector<int> lines;
  int line = 1;
  std::size_t start = 0;
  while (start < form.size()) {
    // The last line may lack a line end; find then gives npos, which the minimum turns into the
    // end of the text.
    const std::size_t end = std::min(form.find('\n', start), form.size());
    const std::string_view text = form.substr(start, end - start);
    // Both must stand on the same line. Cyrillic text without the mark is left alone, as the
    // translation tools collect it.
    if (text.find("notr=\"true\"") != std::string_view::npos && HasCyrillic(text))
      lines.push_back(line);
    ++line;
    start = end + 1;
  }
  return lines;
}

}  // namespace mincard
