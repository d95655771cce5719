// What the session's tests share: a function from its column of values, and a walk of
// the steps up to one.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "entry/function_column.h"
#include "session/session.h"

namespace mincard {

inline BooleanFunction Column(std::string_view bits) {
  return *ReadFunctionColumn(bits).Function;
}

inline void Walk(Session& session, Step to) {
  while (session.CurrentStep() != to) ASSERT_TRUE(session.Next().StepRan);
}

}  // namespace mincard
