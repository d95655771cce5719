// The program's own function file: what it writes, every function read back as it was
// saved, and each broken file refused with its reason and line.
#include "entry/function_file.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/random.h"
#include "entry/random_function.h"

namespace mincard {
namespace {

TEST(FunctionFile, TheTextItWrites) {
  // The column is the number in binary with row 0 as the highest bit: 27030 is 0x6996, so the
  // signs are 0110 1001 1001 0110. The number goes last, after the form.
  FunctionFile numbered{FunctionWithNumber(4, 27030), NormalForm::Dnf, 27030};
  EXPECT_EQ(FunctionFileText(numbered),
            "mincard function 1\nvariables 4\ncolumn 0110100110010110\nform dnf\nnumber 27030\n");
  // With a don't-care in the column and no number set, the text has no number line at all, rather
  // than an empty one.
  FunctionFile column{ReadFunctionColumn("01-1").Function.value(), NormalForm::Cnf, {}};
  EXPECT_EQ(FunctionFileText(column), "mincard function 1\nvariables 2\ncolumn 01-1\nform cnf\n");
}

TEST(FunctionFile, EverySavedFunctionReadsBackAsItWas) {
  RandomGenerator random;
  int saved = 0;
  for (int vars = 1; vars <= 8; ++vars) {
    for (int k = 0; k < 50; ++k) {
      FunctionFile file;
      // Odd k asks for don't-cares and even k for none. The form below goes by k % 3, so within
      // the 50 rounds both forms meet both kinds of function.
      file.Function =
          k % 2 ? RandomFunctionWithDontCares(vars, random) : RandomFunction(vars, random);
      file.Form = k % 3 ? NormalForm::Dnf : NormalForm::Cnf;
      // A column with don't-cares has no number, so just the even rounds set one. Five variables
      // give 32 rows, which keeps the numbers here below 2^32.
      if (vars <= 5 && k % 2 == 0) file.Number = FunctionNumber(file.Function);
      const FunctionFileReading back = ReadFunctionFile(FunctionFileText(file));
      ASSERT_TRUE(back.File) << FunctionFileText(file) << back.Error.Message.English;
      EXPECT_EQ(*back.File, file) << FunctionFileText(file);
      ++saved;
    }
  }
  // Eight sizes of 50 functions each; the count shows that the loops ran in full.
  EXPECT_EQ(saved, 400);
}

// What an editor or a hand may do to a file that still reads: comments, blanks, Windows
// line ends, a byte order mark, keys in another order, no form.
TEST(FunctionFile, ReadsAFileWrittenByHand) {
  // The column stands before variables here, so its length can be checked only once both keys are
  // known. A tab parts key from value, and blanks at either end of a line do not count.
  const FunctionFileReading reading = ReadFunctionFile(
      "\xEF\xBB\xBFmincard function 1\r\n# homework 3\r\n\r\n  column\t0-11 \r\nvariables 2\r\n");
  ASSERT_TRUE(reading.File) << reading.Error.Message.English;
  EXPECT_EQ(ColumnText(reading.File->Function), "0-11");
  // A file without a form line reads as Dnf.
  EXPECT_EQ(reading.File->Form, NormalForm::Dnf);
  EXPECT_EQ(reading.File->Number, std::nullopt);
}

TEST(FunctionFile, ABrokenFileIsRefusedWithItsReasonAndLine) {
  const std::string head = "mincard function 1\n";
  const struct {
    std::string text;
    int line;
    const char* message;
  } cases[] = {
      {"", 1, "the file does not begin with “mincard function 1”: it is not a function file"},
      {".i 2\n.o 1\n", 1, "it is not a function file"},
      {"mincard function\n", 1, "it is not a function file"},
      {"mincard function 0\n", 1, "it is not a function file"},
      {"mincard functions 1\n", 1, "it is not a function file"},
      {"mincard function 2\nvariables 2\n", 1,
       "the file is of version 2 and this program reads version 1; a newer program is needed"},
      {head + "variables 2\n", 0, "the file has no line column"},
      {head + "column 0110\n", 0, "the file has no line variables"},
      {head + "variables 2\ncolumn 0110\ncolour red\n", 4,
       "unknown key “colour”; a function file holds variables, column, form, number"},
      {head + "variables 2\nvariables 2\n", 3, "the key variables is given twice"},
      {head + "variables\n", 2, "the key variables has no value"},
      {head + "variables 9\ncolumn 01\n", 2, "the number of variables “9” is out of range"},
      {head + "variables two\ncolumn 01\n", 2, "the number of variables “two” is out of range"},
      {head + "variables 2\ncolumn 01x1\n", 3, "the column “01x1” holds “x”"},
      {head + "variables 2\ncolumn 011\n", 3, "the column has 3 signs, and 2 variables need 4"},
      {head + "variables 2\ncolumn 0110\nform sop\n", 4, "the form “sop” is unknown"},
      {head + "variables 2\ncolumn 0110\nnumber 7\n", 4,
       "the number “7” is not that of the column, which is 6"},
      {head + "variables 2\ncolumn 0110\nnumber 16\n", 4,
       "the number “16” does not fit; allowed are whole numbers from 0 to 15"},
      {head + "variables 2\ncolumn 01-0\nnumber 4\n", 4,
       "the number “4” is given for a column that has none"},
      {head + "variables 2\ncolumn 0110\n\x1b]0;x\x07 1\n", 4, "unknown key “\\x1B]0;x\\x07”"},
  };
  // The checks are EXPECTs, so one failing case does not hide the ones after it.
  for (const auto& c : cases) {
    const FunctionFileReading reading = ReadFunctionFile(c.text);
    EXPECT_FALSE(reading.File) << c.text;
    EXPECT_EQ(reading.Error.Line, c.line) << c.text;
    EXPECT_NE(reading.Error.Message.English.find(c.message), std::string::npos)
        << c.text << ": " << reading.Error.Message.English;
    EXPECT_FALSE(reading.Error.Message.Russian.empty()) << c.text;
  }
}

}  // namespace
}  // namespace mincard
