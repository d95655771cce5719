// The exact search against the enumeration of every combination, on every function of
// four variables.
#include <gtest/gtest.h>

#include <string>

#include "card_fixture.h"
#include "engine/exact_search.h"

namespace mincard {
namespace {

TEST(ExactSearchSlow, AgreesWithEnumerationOnEveryFourVariableFunction) {
  for (std::uint32_t number = 0; number < 65536; ++number) {
    std::string column;
    for (int i = 15; i >= 0; --i) column += (number >> i & 1) ? '1' : '0';
    const Method method = testing::MethodAfter(column, 9);
    const AnswerOutcome exact = ListAnswersExact(method.GetCard());
    const AnswerOutcome all = ListAnswersExhaustive(method.GetCard());
    ASSERT_EQ(exact.List.Answers(), all.List.Answers()) << number;
    ASSERT_EQ(exact.List.AnswerKeys(), all.List.AnswerKeys()) << number;
  }
}

}  // namespace
}  // namespace mincard
