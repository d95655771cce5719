// The texts of the function-number command: its prompt and the reading of the answer.
#pragma once

#include <QString>
#include <cstdint>

namespace mincard {

// Two lines: the count of variables and the range 1 .. top.
QString FunctionNumberPrompt(unsigned varCount, std::uint64_t top);

// The answer as a signed 64-bit decimal number (blanks and one sign may come first);
// 1 when it is none or lies above top. Zero and negative numbers stand as they are.
std::int64_t ReadFunctionNumber(const QString& text, std::uint64_t top);

}  // namespace mincard
