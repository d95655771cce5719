// How mincard-cli reads the values of its options.
#pragma once

#include <charconv>
#include <string_view>

#include "cli/options.h"

namespace mincard::cli {

// Seconds from 0 to 1000000 as a decimal number, with an optional fraction and exponent.
bool ParseSeconds(std::string_view text, double& seconds);

// dnf or cnf.
bool ParseForm(std::string_view text, NormalForm& form);

// text, latex or pla.
bool ParseFormat(std::string_view text, AnswerFormat& format);

// A whole number as std::from_chars reads it, from low to high.
template <class Number>
bool ParseWithin(std::string_view text, Number low, Number high, Number& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc{} && ptr == end && value >= low && value <= high;
}

}  // namespace mincard::cli
