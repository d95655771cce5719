// The texts of the function-number command: its prompt and the reading of the answer.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace mincard {

// Two lines: the count of variables and the range 1 .. top.
QString FunctionNumberPrompt(unsigned varCount, std::uint64_t top);

// The answer read: the number, or one line saying why there is none.
struct FunctionNumberReading {
  std::optional<std::uint64_t> Number;
  QString Error;
};

// The answer as a whole decimal number from 0 to top; blanks around it and one plus
// sign before it are allowed, nothing else.
FunctionNumberReading ReadFunctionNumber(const QString& text, std::uint64_t top);

}  // namespace mincard
