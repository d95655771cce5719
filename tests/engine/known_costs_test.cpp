// The table of least costs that the search keeps: found, replaced, forgotten on Clear,
// and still found after it grows past its first slots.
#include "engine/known_costs.h"

#include <gtest/gtest.h>

#include <string>

namespace mincard {
namespace {

// KeepKey comes first and its result is what Put stores under. Callers pass temporary strings that
// are gone before Find runs, so an entry has to rest on the kept key.
void Put(KnownCosts& table, const std::string& key, int cost, bool exact) {
  table.Put(table.KeepKey(key), {cost, exact});
}

TEST(KnownCosts, FindsReplacesAndForgets) {
  KnownCosts table;
  EXPECT_EQ(table.Find("a"), nullptr);
  Put(table, "a", 3, false);
  // The explicit length keeps the zero byte and the b; built from the literal alone the key would
  // be "a" and would replace the cost 3 just stored.
  Put(table, std::string("a\0b", 3), 4, true);
  ASSERT_NE(table.Find("a"), nullptr);
  EXPECT_EQ(table.Find("a")->Cost, 3);
  EXPECT_FALSE(table.Find("a")->Exact);
  EXPECT_EQ(table.Find(std::string("a\0b", 3))->Cost, 4);
  EXPECT_EQ(table.Find("ab"), nullptr) << "keys are compared byte by byte";
  Put(table, "a", 5, true);
  EXPECT_EQ(table.Find("a")->Cost, 5);
  EXPECT_TRUE(table.Find("a")->Exact);
  table.Clear();
  EXPECT_EQ(table.Find("a"), nullptr);
  EXPECT_EQ(table.Find(std::string("a\0b", 3)), nullptr);
}

TEST(KnownCosts, KeepsEveryKeyAsItGrowsAfterAClear) {
  KnownCosts table;
  for (int i = 0; i < 50; ++i) Put(table, "old" + std::to_string(i), i, true);
  table.Clear();
  for (int i = 0; i < 1000; ++i) Put(table, "key" + std::to_string(i), i, i % 2 == 0);
  // Looked up only after all 1000 are in, so entries stored before the table grew are checked too.
  for (int i = 0; i < 1000; ++i) {
    const KnownCosts::Known* known = table.Find("key" + std::to_string(i));
    ASSERT_NE(known, nullptr) << i;
    EXPECT_EQ(known->Cost, i);
    EXPECT_EQ(known->Exact, i % 2 == 0);
  }
  // Growing must not bring back an entry stored before Clear.
  EXPECT_EQ(table.Find("old7"), nullptr);
}

}  // namespace
}  // namespace mincard
