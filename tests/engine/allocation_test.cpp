// Steps 1 to 9 work in the card's fixed tables and allocate nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "card_fixture.h"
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
        std::string("01111111111111111111111111111110"), std::string("01"), SampleColumn(7),
        SampleColumn(8)}) {
    Method method;
    method.Restart(static_cast<std::uint8_t>(testing::VarCountOf(column)));
    method.SetFunction(ColumnBits(column));
    const long before = allocations;
    for (std::uint32_t k = 1; k <= 9; ++k) method.RunStep(k);
    EXPECT_EQ(allocations, before) << column;
    method.RunStep(10);
    if (!method.Outcome().List.Answers().empty()) {
      EXPECT_GT(allocations.load(), before) << "the counter sees step 10's answer list";
    }
  }
}

}  // namespace
}  // namespace mincard
