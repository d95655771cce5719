// The exact search against the enumeration of every combination, on every function of
// four variables.
#include <gtest/gtest.h>

#include <string>

#include "card_fixture.h"
#include "engine/exact_search.h"
#include "entry/function_number.h"

namespace mincard {
namespace {

TEST(ExactSearchSlow, AgreesWithEnumerationOnEveryFourVariableFunction) {
  for (std::uint32_t number = 0; number < 65536; ++number) {
    Method method = testing::MethodAfter(testing::NumberedColumn(4, number), 9);
    const AnswerOutcome exact = testing::ExactOutcome(method);
    const AnswerOutcome all = ListAnswersExhaustive(method.GetCard());
    ASSERT_EQ(exact.List.Answers(), all.List.Answers()) << number;
  }
}

}  // namespace
}  // namespace mincard
