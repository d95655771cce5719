/*
 * Pins the layout that later steps rely on: which conjunction each card column stands for, how
 * columns relate as sets of letters, and what a card holds after step 1 and after a restart. Cards
 * come from running the method on short columns, while the order and set tables are read straight
 * from ColumnTablesOf and compared with definitions recomputed here from the masks. Column 0 holds
 * row states rather than a conjunction, so the loops over columns start at 1.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "engine/build_card.h"
#include "engine/column_order.h"
#include "engine/masks.h"

namespace mincard {
namespace {

using testing::MethodAfter;

std::string ColumnLetters(const Card& card) {
  std::string text;
  for (int c = 1; c < card.CombCount; ++c) {
    if (c > 1) text += ' ';
    text += MaskLetters(card.ColumnOrder[c].Mask, card.TopBit);
  }
  return text;
}

// The highest mask bit is letter A, so among sets of equal size letter order means falling mask
// values. With three variables AB, AC and BC are 6, 5 and 3.
TEST(CardLayout, ColumnsAreShorterSetsFirstThenLetterOrder) {
  const struct {
    const char* column;
    const char* letters;
  } cases[] = {
      {"01", "A"},
      {"0110", "A B AB"},
      {"11100110", "A B C AB AC BC ABC"},
      {"1110110000110111", "A B C D AB AC AD BC BD CD ABC ABD ACD BCD ABCD"},
      {"00110011001100110000000011110111",
       "A B C D E AB AC AD AE BC BD BE CD CE DE ABC ABD ABE ACD ACE ADE BCD BCE BDE CDE ABCD "
       "ABCE ABDE ACDE BCDE ABCDE"},
  };
  for (const auto& c : cases) {
    const Method method = MethodAfter(c.column, 1);
    EXPECT_EQ(ColumnLetters(method.GetCard()), c.letters) << c.column;
    EXPECT_EQ(method.GetCard().ColumnOrder[0].Mask, 0);
  }
}

TEST(CardLayout, ColumnEntriesHoldLiteralsAndMask) {
  const Method threeVars = MethodAfter("11100110", 1);
  const Card& three = threeVars.GetCard();
  // Columns 1 to 3 are the single letters A, B and C, so column 4 is AB: two literals, mask 4 + 2
  // = 6.
  EXPECT_EQ(three.ColumnOrder[4].Literals, 2);
  EXPECT_EQ(three.ColumnOrder[4].Mask, 6);
  EXPECT_EQ(three.ColumnOrder[8].Mask, 0);  // past the card
  const Method oneVar = MethodAfter("01", 1);
  const Card& one = oneVar.GetCard();
  EXPECT_EQ(one.TopBit, 1);
  EXPECT_EQ(one.CombCount, 2);
  EXPECT_EQ(one.ColumnOrder[1].Mask, 1);
}

TEST(CardLayout, EveryColumnOrderHoldsEachMaskOnceInAscendingOrder) {
  for (int n = 1; n <= 8; ++n) {
    const ColumnTables& tables = ColumnTablesOf(n);
    // Sized for 256 masks whatever n is, so a mask too large for n variables is counted and
    // reported too.
    std::vector<int> seen(256, 0);
    for (int c = 1; c < (1 << n); ++c) {
      const ColumnEntry entry = tables.Order[c];
      ++seen[entry.Mask];
      EXPECT_EQ(entry.Literals, std::popcount(entry.Mask)) << n << " " << c;
      if (c > 1) {
        // Strictly -1 for each neighbouring pair, which rules out equal neighbours as well as a
        // wrong order.
        EXPECT_EQ(CompareColumns(tables.Order[c - 1], entry), -1) << n << " " << c;
      }
    }
    for (int m = 0; m < 256; ++m)
      EXPECT_EQ(seen[m], m > 0 && m < (1 << n) ? 1 : 0) << n << " " << m;
    for (int c = 1 << n; c < 256; ++c) EXPECT_EQ(tables.Order[c].Mask, 0) << n << " " << c;
  }
}

// The looked-up column sets against their definitions, on every mask of n variables;
// no set holds a column past the card.
TEST(CardLayout, ColumnSetsWithinAMaskAndAboveAColumn) {
  for (int n : {1, 3, 6, 7, 8}) {
    const ColumnTables& tables = ColumnTablesOf(n);
    const int count = 1 << n;
    // Past the card the table entry is mask 0, which would pass for a subset of everything; -1
    // keeps such a column apart from real masks.
    const auto maskOf = [&](int c) { return c < count ? tables.Order[c].Mask : -1; };
    for (int c = 1; c < 256; ++c) {
      for (int m = 0; m < count; ++m) {
        ASSERT_EQ(tables.Within[m].Test(c), c < count && (maskOf(c) & ~m) == 0)
            << n << " " << m << " " << c;
      }
      for (int d = 1; d < 256 && c < count; ++d) {
        // Above holds proper supersets only, so the column itself is excluded. With three
        // variables, column A (mask 4) has AB, AC and ABC above it. The test d < count is needed
        // because -1 has all bits set and would contain every mask.
        const bool above = d < count && maskOf(d) != maskOf(c) && (maskOf(c) & ~maskOf(d)) == 0;
        ASSERT_EQ(tables.Above[c].Test(d), above) << n << " " << c << " " << d;
      }
    }
  }
}

TEST(CardLayout, CompareColumns) {
  EXPECT_EQ(CompareColumns({1, 4}, {2, 6}), -1);
  EXPECT_EQ(CompareColumns({2, 6}, {1, 4}), 1);
  EXPECT_EQ(CompareColumns({2, 6}, {2, 5}), -1);  // AB before AC
  EXPECT_EQ(CompareColumns({2, 5}, {2, 6}), 1);
  EXPECT_EQ(CompareColumns({2, 5}, {2, 5}), 0);
}

TEST(MaskHelpers, TextsAndTests) {
  EXPECT_EQ(RowPattern(5, 7), "101");
  // Only the masked bits are written, highest first: row 011 under mask 110 gives 0 and 1.
  EXPECT_EQ(RowPattern(3, 6), "01");
  EXPECT_EQ(RowPattern(0, 1), "0");
  EXPECT_EQ(RowPattern(1, 1), "1");
  EXPECT_EQ(RowPattern(7, 0), "");
  EXPECT_EQ(RowPattern(0b10110101, 0xFF), "10110101");
  EXPECT_EQ(MaskLetters(7, 4), "ABC");
  EXPECT_EQ(MaskLetters(5, 4), "AC");
  EXPECT_EQ(MaskLetters(0xFF, 128), "ABCDEFGH");
  EXPECT_TRUE(SameConjunction(0, 0, 7));
  EXPECT_TRUE(SameConjunction(7, 5, 5));
  EXPECT_FALSE(SameConjunction(7, 5, 4));
  // The mask comes first, then two rows: 101 and 100 differ only in the lowest bit, which mask 110
  // ignores.
  EXPECT_TRUE(SameConjunction(6, 5, 4));
  EXPECT_TRUE(IsSubMask(4, 6));
  EXPECT_FALSE(IsSubMask(6, 4));
}

TEST(CardLayout, RowStatesFollowTheFunctionBitsOfTheCardsRows) {
  Method method;
  method.Restart(2);
  FunctionBits values;
  values.set(1).set(2).set(4).set(255);  // rows 4 and 255 lie past a card of two variables
  method.SetFunction(values);
  method.RunStep(1);
  const Card& card = method.GetCard();
  EXPECT_EQ(card.CardState[0][0], csZeroPending);
  EXPECT_EQ(card.CardState[1][0], csLive);
  EXPECT_EQ(card.CardState[2][0], csLive);
  EXPECT_EQ(card.CardState[3][0], csZeroPending);
  for (int r = 0; r < 256; ++r) {
    // Column 0 of the card's four rows was checked above; past the card it must be untouched as
    // well.
    for (int c = r < 4 ? 1 : 0; c < 256; ++c) ASSERT_EQ(card.CardState[r][c], csLive);
  }
}

TEST(CardLayout, RestartClearsEveryByteOfTheCard) {
  // With no one rows, every row of this card has left its initial state before the restart.
  Method method = MethodAfter("00000000", 3);
  method.Restart(3);
  for (const auto& row : method.GetCard().CardState) {
    for (std::uint8_t code : row) ASSERT_EQ(code, csLive);
  }
  EXPECT_EQ(method.Step(), 0);
}

}  // namespace
}  // namespace mincard
