// Steps 1 to 9 work in the card's fixed tables and allocate nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "card_fixture.h"
#include "engine/answer_text.h"
#include "entry/function_number.h"
#include "entry/sample_function.h"

namespace {
// Atomic, so that the compiler reads it anew around each call.
std::atomic<long> allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// These operators pair with malloc and free on purpose; once they are inlined, GCC
// takes the pairing for a mistake.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace mincard {
namespace {

TEST(Allocation, StepsOneToNineAllocateNothing) {
  for (const std::string& column :
       {std::string("1110110000110111"), std::string("00110011001100110000000011110111"),
        std::string("01111111111111111111111111111110"), std::string("01"),
        ColumnText(SampleFunction(7)), ColumnText(SampleFunction(8)),
        std::string("0101010101------"), std::string("-1-0--1-0-1-10-1-1-0-10---1-0-10"),
        std::string("----")}) {
    const BooleanFunction function = ReadFunctionColumn(column).Function.value();
    Method method;
    method.Restart(static_cast<std::uint8_t>(function.VarCount()));
    method.SetFunction(function);
    const long before = allocations;
    for (int k = 1; k <= 9; ++k) method.RunStep(StepNumbered(k));
    EXPECT_EQ(allocations, before) << column;
    method.RunStep(Step::ListAnswers);
    if (method.Outcome().List.Size() > 0) {
      EXPECT_GT(allocations.load(), before) << "the counter sees step 10's answer list";
    }
  }
}

TEST(Allocation, ARunOfFunctionsReusesTheMemoryOfTheFirstRun) {
  // Once a method has listed the answers of a run of functions, listing them again
  // takes memory for hardly any of them: the buffers of the steps, the search and the
  // list are kept. (A cleared deque of answers keeps one block of its memory, so a
  // function with many answers takes some anew.)
  Method method;
  Answer answer;
  std::string text;
  text.reserve(4096);
  int functions = 0;
  const auto run = [&] {
    for (std::uint64_t number = 0; number < 65536; number += 7, ++functions) {
      method.Restart(4);
      method.SetFunction(FunctionWithNumber(4, number));
      while (method.Next()) {
      }
      const AnswerList& list = method.Outcome().List;
      for (std::size_t i = 0; i < list.Size(); ++i) {
        list.Read(i, answer);
        text.clear();
        AppendAnswerText(text, answer);
      }
    }
  };
  run();
  const long before = allocations;
  functions = 0;
  run();
  EXPECT_LT(allocations - before, functions / 20) << "of " << functions << " functions";
}

}  // namespace
}  // namespace mincard
