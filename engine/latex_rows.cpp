#include "engine/latex_rows.h"

#include <array>
#include <utility>

namespace mincard {

namespace {

// The widths in em of what the answers and the row lists hold, longest first where one
// begins another; the rest of a command's name is read as nothing.
constexpr std::array<std::pair<std::string_view, double>, 11> kWidths{{
    {" \\lor ", 1.12},    // the sign, 0.67, and a medium space each side
    {" \\land ", 1.12},   //
    {" \\cdot ", 0.73},   //
    {" + ", 1.23},        //
    {"\\overline", 0.0},  // the bar; its letter follows in braces
    {"\\text{--}", 0.5},  // a range's dash
    {"\\sum ", 1.44},     // in a display
    {"\\quad ", 1.0},     //
    {"\\,", 0.17},        //
    {", ", 0.45},         // the comma and its thin space
    {"{}", 0.0},          //
}};

// A capital as wide as H, the widest of them; a digit; a parenthesis; the m of m(…)
// and the d of d(…).
constexpr double kLetter = 0.83;
constexpr double kDigit = 0.5;
constexpr double kParenthesis = 0.39;
constexpr double kSmallM = 0.88;
constexpr double kSmallD = 0.52;

}  // namespace

double LatexWidth(std::string_view math) {
  double width = 0;
  while (!math.empty()) {
    bool known = false;
    for (const auto& [text, em] : kWidths) {
      if (!math.starts_with(text)) continue;
      width += em;
      math.remove_prefix(text.size());
      known = true;
      break;
    }
    if (known) continue;
    const char c = math.front();
    math.remove_prefix(1);
    if (c >= 'A' && c <= 'Z') {
      width += kLetter;
    } else if (c >= '0' && c <= '9') {
      width += kDigit;
    } else if (c == '(' || c == ')') {
      width += kParenthesis;
    } else if (c == 'm') {
      width += kSmallM;
    } else if (c == 'd') {
      width += kSmallD;
    }
  }
  return width;
}

void LatexRows::Add(std::string_view text) {
  out_ += text;
  used_ += LatexWidth(text);
}

void LatexRows::AddAfterSign(std::string_view sign, std::string_view term) {
  if (!Fits(LatexWidth(sign) + LatexWidth(term))) {
    NewRow();
    out_ += "{}";  // the sign between terms, spaced as a sign, at the row's start
  }
  Add(sign);
  Add(term);
}

void LatexRows::AddAfterComma(std::string_view item) {
  out_ += ',';
  used_ += LatexWidth(", ");
  if (Fits(LatexWidth(item))) {
    out_ += ' ';
  } else {
    NewRow();
  }
  Add(item);
}

void LatexRows::NewRow() {
  out_ += " \\\\\n&\\quad ";
  used_ = LatexWidth("\\quad ");
}

}  // namespace mincard
