// The shortest CNFs of f as the tests expect them, from the shortest DNFs of not-f: the
// function's column negated, and an answer's text turned into its dual.
#pragma once

#include <string>

namespace mincard::testing {

// The column of not-f: its ones and zeros swapped, its don't-care rows kept.
inline std::string NegatedColumn(std::string column) {
  for (char& c : column) c = c == '0' ? '1' : c == '1' ? '0' : c;
  return column;
}

// The CNF text that a DNF text of not-f stands for, written from that text alone: each
// conjunction in parentheses with the signs of its letters swapped and " v " for "&";
// the constants swap.
inline std::string DualText(const std::string& dnf) {
  const std::string one = "F = 1 (тождественная истина)", zero = "F = 0 (тождественная ложь)";
  if (dnf == one) return zero;
  if (dnf == zero) return one;
  std::string cnf = "(";
  for (std::size_t i = 0; i < dnf.size();) {
    if (dnf.compare(i, 3, " v ") == 0) {
      cnf += ")&(";
      i += 3;
    } else if (dnf[i] == '&') {
      cnf += " v ";
      ++i;
    } else {
      cnf += dnf[i] == '^' ? ' ' : '^';
      cnf += dnf[i + 1];
      i += 2;
    }
  }
  return cnf + ")";
}

}  // namespace mincard::testing
