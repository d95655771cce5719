// The PLA reader on the sets that each type gives and on broken files, and the writer
// read back on many answers.
#include "entry/pla.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/method.h"
#include "entry/function_column.h"
#include "entry/random.h"
#include "entry/random_function.h"

namespace mincard {
namespace {

std::string Columns(const PlaReading& reading) {
  std::string columns;
  for (const BooleanFunction& f : reading.Outputs) columns += ColumnText(f) + ' ';
  return columns;
}

TEST(Pla, EachTypeGivesItsSets) {
  const struct {
    const char* text;
    const char* columns;  // each output's column, row 0 first
  } cases[] = {
      // fd by default: 1 ones, - don't-care, 0 and ~ nothing; the rest zeros
      {".i 2\n.o 2\n01 1-\n1- 01\n.e\n", "0100 0-11 "},
      {".i 2\n.o 1\n.type f\n0- -\n11 1\n", "0001 "},
      // r alone: the rest are ones
      {".i 2\n.o 1\n.type r\n0- 0\n", "0011 "},
      {".i 2\n.o 1\n.type dr\n0- 0\n11 -\n", "001- "},
      // f and r: the rest does not matter
      {".i 2\n.o 1\n.type fr\n00 1\n1- 0\n", "1-00 "},
      {".i 3\n.o 1\n.type fdr\n000 1\n1-- 0\n01- -\n", "1---0000 "},
      // a don't-care row stays so when a cube also gives it as a one
      {".i 2\n.o 1\n-1 1\n11 -\n", "010- "},
      // blanks between the signs, comments, Windows line ends, a byte order mark, names
      {"\xEF\xBB\xBF# made by hand\r\n.i 3\r\n.o 1\r\n.ilb x y z\r\n.ob out\r\n.p 1\r\n1 0 - "
       "1\r\n.end\r\n"
       "this is not read",
       "00001100 "},
      // the sizes alone: a function that is 0 everywhere
      {".i 1\n.o 3\n", "00 00 00 "},
  };
  for (const auto& c : cases) {
    const PlaReading reading = ReadPla(c.text);
    EXPECT_EQ(Columns(reading), c.columns) << c.text << reading.Error.Message.English;
  }
  // Eight inputs, the first of them the top bit of a row.
  EXPECT_EQ(Columns(ReadPla(".i 8\n.o 1\n1111111- 1\n")), std::string(254, '0') + "11 ");
  EXPECT_EQ(Columns(ReadPla(".i 8\n.o 1\n-0000000 1\n")),
            "1" + std::string(127, '0') + "1" + std::string(127, '0') + " ");
}

TEST(Pla, ABrokenFileIsRefusedWithItsReasonAndLine) {
  const struct {
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"", 0, "the file has no line .i"},
      {".i 2\n", 0, "the file has no line .o"},
      {"01 1\n", 1, "a cube before .i and .o: their numbers come first"},
      {".i 9\n", 1, ".i “9” does not fit; allowed are whole numbers from 1 to 8"},
      {".i 0\n", 1, ".i “0” does not fit"},
      {".i 2 3\n", 1, ".i “2 3” does not fit"},
      {".i\n", 1, "the key .i has no value"},
      {".i 2\n.o 65537\n", 2, ".o “65537” does not fit; allowed are whole numbers from 1 to 65536"},
      {".i 2\n.i 2\n", 2, ".i is given twice"},
      {".i 2\n.o 1\n.type fx\n", 3, ".type “fx” is not read; allowed are f, fd, r, fr, dr and fdr"},
      {".i 2\n.o 1\n.mv 3 2 2 2\n", 3, "the keyword “.mv” is not read"},
      {".i 2\n.o 1\n01 1\n.p 1\n", 4, ".p after the cubes: it must come before them"},
      {".i 2\n.o 1\n011\n0 1 1 1\n", 4,
       "the cube “0 1 1 1” has 4 signs, and .i 2 with .o 1 need 3"},
      {".i 2\n.o 1\n2- 1\n", 3, "the inputs of the cube “2- 1” hold “2”; allowed are 0, 1 and -"},
      {".i 2\n.o 1\n0- x\n", 3, "the outputs of the cube “0- x” hold “x”"},
      {".i 2\n.o 1\n.type fr\n0- 1\n-1 0\n", 5, "row 1 of output 1 is both in the on-set"},
      {".i 2\n.o 1\n.ilb A\n01 1\n", 3, ".ilb names 1, and .i says 2"},
      {".i 2\n.o 2\n.ob f\n", 3, ".ob names 1, and .o says 2"},
      {".i 2\n.o 1\n.p 2\n01 1\n.e\n", 3, ".p says 2, and the file holds 1 cubes"},
      {".i 2\n.o 1\n\x1b[2J\n", 3, "has 4 signs"},
  };
  for (const auto& c : cases) {
    const PlaReading reading = ReadPla(c.text);
    EXPECT_TRUE(reading.Outputs.empty()) << c.text;
    EXPECT_EQ(reading.Error.Line, c.line) << c.text;
    EXPECT_NE(reading.Error.Message.English.find(c.message), std::string::npos)
        << c.text << ": " << reading.Error.Message.English;
    EXPECT_FALSE(reading.Error.Message.Russian.empty());
  }
  // What the terminal would act on is shown as an escape.
  EXPECT_NE(ReadPla(".i 2\n.o 1\n\x1b[2J\n").Error.Message.English.find("\\x1B"),
            std::string::npos);
}

TEST(Pla, TheWritersFilesOfFewAnswers) {
  const Answer dnf{AnswerKind::Disjunction, 3, {{2, 6}, {5, 5}}};           // ^A&B v A&C
  const Answer cnf{AnswerKind::Disjunction, 2, {{2, 2}}, NormalForm::Cnf};  // (^A)
  EXPECT_EQ(AnswerPla(dnf), ".i 3\n.o 1\n.ilb A B C\n.ob f\n.type f\n.p 2\n01- 1\n1-1 1\n.e\n");
  EXPECT_EQ(AnswerPla(cnf), ".i 2\n.o 1\n.ilb A B\n.ob f\n.type fr\n.p 3\n1- 0\n00 1\n01 1\n.e\n");
  EXPECT_EQ(AnswerPla({AnswerKind::ConstantOne, 2, {}}),
            ".i 2\n.o 1\n.ilb A B\n.ob f\n.type f\n.p 1\n-- 1\n.e\n");
  EXPECT_EQ(AnswerPla({AnswerKind::ConstantZero, 1, {}}),
            ".i 1\n.o 1\n.ilb A\n.ob f\n.type fr\n.p 1\n- 0\n.e\n");
}

// Every answer written as a PLA reads back as a function defined on every row, equal to
// the function on its defined rows.
TEST(Pla, EveryAnswerReadsBackAsTheFunction) {
  Method method;
  RandomGenerator random;
  for (NormalForm form : {NormalForm::Dnf, NormalForm::Cnf}) {
    method.SetForm(form);
    for (int vars = 1; vars <= 7; ++vars) {
      for (int k = 0; k < (vars <= 5 ? 300 : 10); ++k) {
        const BooleanFunction function =
            k % 2 ? RandomFunctionWithDontCares(vars, random) : RandomFunction(vars, random);
        method.Restart(static_cast<std::uint8_t>(vars));
        method.SetFunction(function);
        while (method.Next()) {
        }
        Answer answer;
        method.Outcome().List.Read(0, answer);
        const PlaReading back = ReadPla(AnswerPla(answer));
        ASSERT_EQ(back.Outputs.size(), 1u) << back.Error.Message.English;
        const BooleanFunction& read = back.Outputs[0];
        ASSERT_EQ(read.VarCount(), vars);
        EXPECT_TRUE(read.DontCares().none()) << AnswerPla(answer);
        for (int row = 0; row < function.RowCount(); ++row) {
          if (function.IsDontCare(row)) continue;
          ASSERT_EQ(read.IsOne(row), function.IsOne(row)) << AnswerPla(answer) << row;
        }
      }
    }
  }
}

// A function written as a PLA reads back as the same function, its don't-care rows too.
TEST(Pla, EveryFunctionReadsBackAsItself) {
  EXPECT_EQ(FunctionPla(*ReadFunctionColumn("01-0").Function),
            ".i 2\n.o 1\n.ilb A B\n.ob f\n.type fd\n.p 2\n01 1\n10 -\n.e\n");
  EXPECT_EQ(FunctionPla(*ReadFunctionColumn("00").Function),
            ".i 1\n.o 1\n.ilb A\n.ob f\n.type fd\n.p 1\n- 0\n.e\n");
  RandomGenerator random;
  for (int vars = 1; vars <= 8; ++vars) {
    for (int k = 0; k < 40; ++k) {
      const BooleanFunction function =
          k % 2 ? RandomFunctionWithDontCares(vars, random) : RandomFunction(vars, random);
      const PlaReading back = ReadPla(FunctionPla(function));
      ASSERT_EQ(back.Outputs.size(), 1u) << back.Error.Message.English;
      EXPECT_EQ(back.Outputs[0], function) << FunctionPla(function);
    }
  }
}

}  // namespace
}  // namespace mincard
