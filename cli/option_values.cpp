#include "cli/option_values.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace mincard::cli {

namespace {

// A number written as std::from_chars reads one: an optional minus, digits with an
// optional fraction, and an optional exponent.
bool IsDecimal(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

}  // namespace

// Read with strtod, not std::from_chars: the library's from_chars for floating point needs
// the maths library, whose loading took 0.3 to 0.4 ms more of the 3.4 ms that a trivial
// run takes from start to exit (measured). The program never sets a locale, so strtod
// reads the point as the C locale does.
bool ParseSeconds(std::string_view text, double& seconds) {
  if (!IsDecimal(text)) return false;
  const std::string copy(text);
  errno = 0;
  seconds = std::strtod(copy.c_str(), nullptr);
  return errno != ERANGE && seconds >= 0 && seconds <= 1e6;
}

bool ParseForm(std::string_view text, NormalForm& form) {
  if (text != "dnf" && text != "cnf") return false;
  form = text == "dnf" ? NormalForm::Dnf : NormalForm::Cnf;
  return true;
}

bool ParseFormat(std::string_view text, AnswerFormat& format) {
  if (text != "text" && text != "latex" && text != "pla") return false;
  format = text == "text"    ? AnswerFormat::Text
           : text == "latex" ? AnswerFormat::Latex
                             : AnswerFormat::Pla;
  return true;
}

}  // namespace mincard::cli
