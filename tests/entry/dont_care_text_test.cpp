// Row lists with don't-care rows, d(…) after the ones or zeros, and a list of
// don't-care rows alone: what each notation gives, and what each mistake is called and
// where it is marked.
#include <gtest/gtest.h>

#include <string>

#include "entry/function_text.h"
#include "text_cases.h"

namespace mincard {
namespace {

using testing::BadCase;
using testing::ExpectReads;
using testing::GoodCase;

// d(…) after a list of ones or zeros lists the rows where the value does not matter.
TEST(FunctionText, DontCareRowLists) {
  const GoodCase cases[] = {
      {"m(1,3,5) + d(0,7)", 5, 3, 3, "-101010-"},
      {"Σm(1,3,5) + Σd(0,7)", 5, 3, 3, "-101010-"},
      {"∑m(1, 3, 5)+∑d(0, 7)", 5, 3, 3, "-101010-"},
      {"Σ(1,3,5) + d(0,7)", 5, 3, 3, "-101010-"},
      {"f = m(1,3,5) + D(0) + d(7)", 5, 3, 3, "-101010-"},
      {"m(1,3) + d(0) + d(2)", 5, 2, 2, "-1-1"},
      {"m(1) + d()", 5, 2, 2, "0100"},
      {"m() + d(0-3)", 5, 2, 2, "----"},
      {"Σd(1)", 5, 2, 2, "0-00"},
      // the rows of M(…) are 0, those of d(…) don't-care, the others 1
      {"ΠM(0,2) + d(5)", 5, 3, 3, "01011-11"},
      {"M(0,2) + Πd(5)", 5, 3, 3, "01011-11"},
      {"∏(0, 2) + Σd(5)", 5, 3, 3, "01011-11"},
      // a don't-care row past the current table widens it
      {"m(1) + d(9)", 5, 2, 4, "010000000-000000"},
  };
  for (const GoodCase& c : cases) {
    ExpectReads(c, ParseFunctionText(c.text, c.maxVars, c.currentVars));
    ExpectReads(c, ParseRowList(c.text, c.maxVars, c.currentVars));
  }
  // The rows that the list names as 1 or as 0, for a reader that adds don't-care rows.
  EXPECT_EQ(ParseRowList("m(1,3) + d(0)", 5, 2).Listed, BooleanFunction::Rows(0b1010));
  EXPECT_EQ(ParseRowList("M(0,2) + d(5)", 5, 3).Listed, BooleanFunction::Rows(0b101));
  EXPECT_EQ(ParseFunctionText("A & B", 5, 2).Listed, BooleanFunction::Rows());
}

TEST(FunctionText, DontCareRowListMistakes) {
  const BadCase cases[] = {
      {"m(1,3) + d(3)", 5,
       "строка 3 указана и в m(…), и в d(…): на ней функция либо равна 1, либо её значение не "
       "важно",
       11},
      {"Σm(0-7) + Σd(2-3)", 5,
       "строка 2 указана и в m(…), и в d(…): на ней функция либо равна 1, либо её значение не "
       "важно",
       13},
      {"M(0,2) + d(1-2)", 5,
       "строка 2 указана и в M(…), и в d(…): на ней функция либо равна 0, либо её значение не "
       "важно",
       11},
      {"m(1) +", 5, "после «+» нужен список строк, где значение функции не важно: d(0, 7)", 5},
      {"m(1) + A", 5, "после «+» нужен список строк, где значение функции не важно: d(0, 7)", 7},
      {"m(1) + m(2)", 5,
       "второй список «m»: строки, где функция равна 1 или 0, перечисляются одним списком, а "
       "после «+» — строки, где её значение не важно: d(0, 7)",
       7},
      {"Σd(1) + Σm(2)", 5,
       "второй список «Σm»: строки, где функция равна 1 или 0, перечисляются одним списком, а "
       "после «+» — строки, где её значение не важно: d(0, 7)",
       8},
      {"m(1) + d 3", 5, "после «d» нужна скобка с номерами строк: d(0, 7)", 9},
      {"m(1) + d(3", 5, "список строк не закрыт: нет «)»", 8},
      {"m(1) + d(32)", 5, "строки 32 нет: номера строк от 0 до 31 (не больше 5 переменных)", 9},
      {"1, 3 + d(0)", 5, "в списке строк допустимы номера, запятые и дефисы, а не «+»", 5},
  };
  for (const BadCase& c : cases) {
    const FunctionTextResult result = ParseFunctionText(c.text, c.maxVars, 4);
    EXPECT_FALSE(result.Function) << c.text;
    EXPECT_EQ(result.Error.Message.Russian, c.message) << c.text;
    EXPECT_EQ(result.Error.Position, c.position) << c.text;
  }
}

// A list of don't-care rows alone, as mincard-cli's --dc takes it.
TEST(FunctionText, DontCareRowsAlone) {
  const struct {
    std::string text;
    BooleanFunction::Rows rows;
    int vars;
  } good[] = {
      {"0, 7", 0b10000001, 3},        {"d(0,7)", 0b10000001, 3},
      {"Σd(0, 7)", 0b10000001, 3},    {"d = Σ(0,7)", 0b10000001, 3},
      {"D(0) + d(7)", 0b10000001, 3}, {"∏(0-1)", 0b11, 1},
      {"9", 0b1000000000, 4},         {"0", 0b1, 1},
  };
  for (const auto& c : good) {
    const DontCareRowsReading reading = ParseDontCareRows(c.text, 5);
    ASSERT_TRUE(reading.Rows) << c.text << ": " << reading.Error.Message.Russian;
    EXPECT_EQ(*reading.Rows, c.rows) << c.text;
    EXPECT_EQ(reading.VarCount, c.vars) << c.text;
  }
  const BadCase bad[] = {
      {"m(1)", 5, "здесь перечисляются строки, где значение функции не важно: d(0, 7) или 0, 7", 0},
      {" ", 5, "пустой текст: введите номера строк, например 0, 7", 1},
      {"d(1", 5, "список строк не закрыт: нет «)»", 1},
      {"0, x", 5, "в списке строк допустимы номера, запятые и дефисы, а не «x»", 3},
      {"40", 5, "строки 40 нет: номера строк от 0 до 31 (не больше 5 переменных)", 0},
  };
  for (const BadCase& c : bad) {
    const DontCareRowsReading reading = ParseDontCareRows(c.text, c.maxVars);
    EXPECT_FALSE(reading.Rows) << c.text;
    EXPECT_EQ(reading.Error.Message.Russian, c.message) << c.text;
    EXPECT_EQ(reading.Error.Position, c.position) << c.text;
  }
}

}  // namespace
}  // namespace mincard
