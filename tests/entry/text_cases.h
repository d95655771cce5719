// The cases of the function text tests: a text that reads as a function, and a text
// refused with its message and place.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "entry/function_column.h"
#include "entry/function_text.h"

namespace mincard::testing {

struct GoodCase {
  std::string text;
  int maxVars;
  int currentVars;
  int vars;            // expected
  std::string column;  // expected, row 0 first
};

inline void ExpectReads(const GoodCase& c, const FunctionTextResult& result) {
  ASSERT_TRUE(result.Function) << c.text << ": " << result.Error.Message.Russian << " at "
                               << result.Error.Position;
  EXPECT_EQ(result.Function->VarCount(), c.vars) << c.text;
  EXPECT_EQ(ColumnText(*result.Function), c.column) << c.text;
  for (std::size_t r = std::size_t{1} << result.Function->VarCount(); r < 256; ++r) {
    ASSERT_FALSE(result.Function->Ones()[r]) << c.text << " row " << r;
  }
}

struct BadCase {
  std::string text;
  int maxVars;
  std::string message;
  std::size_t position;  // in code points
};

}  // namespace mincard::testing
