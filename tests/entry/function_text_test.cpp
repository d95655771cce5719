// Functions typed as formulas and row lists: what each notation gives, and what each
// mistake is called and where it is marked.
#include "entry/function_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/answer_text.h"
#include "engine/method.h"
#include "entry/function_column.h"
#include "entry/sample_function.h"
#include "text_cases.h"

namespace mincard {
namespace {

using testing::BadCase;
using testing::ExpectReads;
using testing::GoodCase;

// Joins the given number of copies of part; a count of 0 or less gives an empty string. Long
// expected columns are written by their period this way: Repeat("01", 16) is the 32-row column of
// E among five variables.
std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// The column is indexed by the row number, with A as its highest bit and C as its lowest. Row 2 is
// 010, where A is 0 and B is 1, so the formula gives 1; row 6 is 110, where both not A and C fail,
// so it gives 0.
TEST(FunctionText, EveryNotationOfOneFormula) {
  // (not A and B) or C on rows 000 .. 111.
  const std::string column = "01110101";
  for (const char* text : {
           "^A&B v C",         "^A& B v  C",   "A'B + C",       "A’B + C",
           "A′B + C",          "!A & B | C",   "~A*B + C",      "¬A∧B ∨ C",
           "¬A·B ∨ C",         "¬A⋅B ∨ C",     "¬A∙B ∨ C",      "not A and B or C",
           "NOT a AND b Or c", "^a&b v c",     "^A&B V C",      "!A && B || C",
           "notA andB orC",    "f = ^A&B v C", "F=!A B+C",      " \t^A\u00A0&B v C ",
           "(^A)(B) v (C)",    "^A B v C",     "(A v 0)'B v C", "^A&B v C&1",
       }) {
    // The 5 is the highest number of variables allowed and the 4 is the current count. The
    // expected 3 shows that a formula with letters takes its count from its highest letter, here
    // C, and not from the current table.
    ExpectReads({text, 5, 4, 3, column}, ParseFunctionText(text, 5, 4));
  }
}

TEST(FunctionText, PrecedenceConstantsAndVariableCount) {
  // Each entry holds the text, the limit, the current count, then the expected count and column.
  // In "A v B ^ C" the xor gives 0110 for rows 0 to 3, and A turns rows 4 to 7 into 1, hence
  // 01101111. In "(A v B)(C v D)'" the postfix mark negates just the second parenthesis.
  const GoodCase cases[] = {
      {"A·B", 5, 4, 2, "0001"},
      {"AB", 5, 4, 2, "0001"},
      {"A B", 5, 4, 2, "0001"},
      {"a(b)", 5, 4, 2, "0001"},
      // and before xor, xor before or; the binary operators group from the left
      {"A ⊕ B C", 5, 4, 3, "00011110"},
      {"A v B ^ C", 5, 4, 3, "01101111"},
      {"A ^ B v C & D", 5, 4, 4, "0001111111110001"},
      {"a xor b xor c", 5, 4, 3, "01101001"},
      {"(A v B)(C v D)'", 5, 4, 4, "0000100010001000"},
      {"(A + B) C", 5, 4, 3, "00010101"},
      // a ^ after an operand is xor, anywhere else the negation
      {"A ^B", 5, 4, 2, "0110"},
      {"(A)^B", 5, 4, 2, "0110"},
      {"A'^B", 5, 4, 2, "1001"},
      {"^^A", 5, 4, 1, "01"},
      {"A !B", 5, 4, 2, "0010"},
      {"A¬B", 5, 4, 2, "0010"},
      {"!(A)'", 5, 4, 1, "01"},
      {"~A''", 5, 4, 1, "10"},
      // the issue's own example, with a combining macron over C; and an overline
      {"f = ¬A·B ∨ A·C̄", 5, 4, 3, "00111010"},
      {"A̅ ∨ B", 5, 4, 2, "1101"},
      // the highest letter sets the count, whatever the current one is
      {"B", 5, 4, 2, "0101"},
      {"E", 5, 1, 5, Repeat("01", 16)},
      {"h", 8, 2, 8, Repeat("01", 128)},
      {"A & H'", 8, 8, 8, Repeat("0", 128) + Repeat("10", 64)},
      // constants alone keep the current count
      {"1", 5, 3, 3, "11111111"},
      {"0", 5, 2, 2, "0000"},
      {"1 & 0 v 1", 5, 1, 1, "11"},
      {"0'", 5, 2, 2, "1111"},
      {"A ^ 1", 5, 4, 1, "10"},
      {"A & 0", 5, 4, 1, "00"},
  };
  for (const GoodCase& c : cases)
    ExpectReads(c, ParseFunctionText(c.text, c.maxVars, c.currentVars));
}

TEST(FunctionText, RowLists) {
  // A list names a set of rows, so order, repeats and overlaps don't matter: "m(3,3,1-3)" gives
  // rows 1, 2 and 3, or 0111. Numbers are decimal even with leading zeros, so "007, 2" means rows
  // 7 and 2. An empty m() is the constant 0 on the current table. Row 5 needs a table of eight
  // rows, so a current count of 2 becomes 3.
  const GoodCase cases[] = {
      {"m(1,3,5-7)", 5, 3, 3, "01010111"},
      {"Σm(1,3,5,7)", 5, 3, 3, "01010101"},
      {"∑ m ( 1 , 3 )", 5, 2, 2, "0101"},
      {"Σ(1, 3)", 5, 2, 2, "0101"},
      {"f = m()", 5, 2, 2, "0000"},
      {"1, 3, 5-7", 5, 3, 3, "01010111"},
      {"1, 3, 5–7", 5, 3, 3, "01010111"},
      {"1,3,5 — 7", 5, 3, 3, "01010111"},
      {"5−7, 1,3", 5, 3, 3, "01010111"},
      {"m(3,3,1-3)", 5, 2, 2, "0111"},
      {"007, 2", 5, 3, 3, "00100001"},
      {"0-1", 5, 2, 2, "1100"},
      {"0, 1", 5, 1, 1, "11"},
      // a row past the current table widens it; a small list keeps the current count
      {"m(5)", 5, 2, 3, "00000100"},
      {"m(5)", 5, 4, 4, "0000010000000000"},
      {"1,2", 5, 1, 2, "0110"},
      {"m(0-31)", 5, 1, 5, Repeat("1", 32)},
      {"255", 8, 1, 8, Repeat("0", 255) + "1"},
  };
  for (const GoodCase& c : cases)
    ExpectReads(c, ParseFunctionText(c.text, c.maxVars, c.currentVars));

  // Read as a row list alone, a lone 0 or 1 is a row, not a constant.
  ExpectReads({"1", 5, 2, 2, "0100"}, ParseRowList("1", 5, 2));
  // Row 0 is the first character of the column, so the list 0 gives 1000. ParseFunctionText reads
  // the same text as a constant and gives 0000 for two variables.
  ExpectReads({"0", 5, 2, 2, "1000"}, ParseRowList("0", 5, 2));
  ExpectReads({"m(1)", 5, 2, 2, "0100"}, ParseRowList("m(1)", 5, 2));
  ExpectReads({"1", 5, 2, 2, "1111"}, ParseFunctionText("1", 5, 2));
}

// M(...) lists the rows where the function is 0, as textbooks list maxterms; the
// number of variables follows as it does for m(...).
TEST(FunctionText, ZeroRowLists) {
  // Each column is the complement of what m(...) gives for the same rows: M(1-6) leaves a 1 in
  // rows 0 and 7, and the empty M() leaves the table full of 1s. So the case of this letter
  // carries meaning, unlike that of a variable.
  const GoodCase cases[] = {
      {"M(0)", 5, 1, 1, "01"},
      {"M(0,2)", 5, 2, 2, "0101"},
      {"ΠM(0, 2)", 5, 2, 2, "0101"},
      {"∏M(0,2)", 5, 2, 2, "0101"},
      {"∏ M ( 0 , 2 )", 5, 2, 2, "0101"},
      {"Π(0, 2)", 5, 2, 2, "0101"},
      {"f = ΠM(1-6)", 5, 3, 3, "10000001"},
      {"M()", 5, 2, 2, "1111"},
      {"M(5)", 5, 2, 3, "11111011"},
      {"M(1)", 5, 4, 4, "1011111111111111"},
  };
  for (const GoodCase& c : cases) {
    ExpectReads(c, ParseFunctionText(c.text, c.maxVars, c.currentVars));
    ExpectReads(c, ParseRowList(c.text, c.maxVars, c.currentVars));
  }
}

// Σ goes with m and its rows of 1, Π with M and its rows of 0, so a crossed pair has no single
// meaning and neither sign may win. The mark falls on the sign that opens the text, not on the
// letter after it.
TEST(FunctionText, AMarkMixingOnesAndZerosIsRefused) {
  for (const char* text : {"ΣM(1)", "∑ M(1)", "Πm(1)", "∏m(1)"}) {
    const FunctionTextResult result = ParseFunctionText(text, 5, 2);
    EXPECT_FALSE(result.Function) << text;
    EXPECT_NE(result.Error.Message.Russian.find("смешаны два вида списка"), std::string::npos)
        << text << ": " << result.Error.Message.Russian;
    EXPECT_EQ(result.Error.Position, 0u) << text;
  }
}

// A letter with macron in one character (as text copied from documents arrives) reads
// as the letter followed by a combining macron.
TEST(FunctionText, PrecomposedAndDecomposedMacronsAgree) {
  const struct {
    const char* precomposed;
    const char* decomposed;
    int vars;
    std::string column;
  } cases[] = {
      {"Ā", "A\u0304", 1, "10"},
      {"ā", "a\u0304", 1, "10"},
      {"ĀB v Ē", "A\u0304B v E\u0304", 5, "10101010111111111010101010101010"},
      {"ē & ā", "e\u0304 & a\u0304", 5, "10101010101010100000000000000000"},
      {"Ḡ", "G\u0304", 7, Repeat("10", 64)},
      {"ḡ'", "g\u0304'", 7, Repeat("01", 64)},
      {"ĀĀ", "A\u0304A\u0304", 1, "10"},
      {"(Ā)' v B", "(A\u0304)' v B", 2, "0111"},
  };
  for (const auto& c : cases) {
    for (const char* text : {c.precomposed, c.decomposed}) {
      ExpectReads({text, 8, 1, c.vars, c.column}, ParseFunctionText(text, 8, 1));
    }
  }
  const FunctionTextResult tooHigh = ParseFunctionText("Ē", 3, 1);
  EXPECT_FALSE(tooHigh.Function);
  EXPECT_EQ(tooHigh.Error.Message.Russian, "переменная «Ē» недопустима: буквы от A до C");
}

TEST(FunctionText, TheProgramsOwnAnswersReadBackAsTheirFunction) {
  const BooleanFunction functions[] = {SampleFunction(1),
                                       SampleFunction(2),
                                       SampleFunction(3),
                                       SampleFunction(4),
                                       SampleFunction(5),
                                       BooleanFunction(2),
                                       BooleanFunction(3, BooleanFunction::Rows().set())};
  for (const BooleanFunction& function : functions) {
    const int n = function.VarCount();
    const std::string bits = ColumnText(function);
    Method method;
    method.Restart(static_cast<std::uint8_t>(n));
    method.SetFunction(function);
    // Next does the work inside the loop condition, so the body stays empty. The list of answers
    // is read after Next has returned false.
    while (method.Next()) {
    }
    // With an empty list the loop below would check nothing and the test would still pass, so this
    // stops it first.
    ASSERT_FALSE(method.Outcome().List.Answers().empty()) << n;
    for (const Answer& listed : method.Outcome().List.Answers()) {
      const std::string answer = AnswerText(listed);
      const FunctionTextResult result = ParseFunctionText(answer, 5, n);
      ASSERT_TRUE(result.Function) << answer << ": " << result.Error.Message.Russian;
      // An answer may leave out the last variables when they don't matter, and then it reads as a
      // narrower function. Widening it to n gives a column as long as bits, so the two can be
      // compared.
      EXPECT_EQ(ColumnText(WidenedFunction(*result.Function, n)), bits) << answer;
    }
  }
}

TEST(FunctionText, WidenedWithVariablesThatChangeNothing) {
  const BooleanFunction f = *ParseFunctionText("^A v B", 5, 1).Function;
  EXPECT_EQ(ColumnText(f), "1101");
  // The added variable C is the lowest bit of the row number, so each row turns into two equal
  // neighbours: 1101 becomes 11 11 00 11.
  EXPECT_EQ(ColumnText(WidenedFunction(f, 3)), "11110011");
  EXPECT_EQ(ColumnText(WidenedFunction(f, 1)), "1101");  // never narrower than the function
}

TEST(FunctionText, MistakesAreNamedAndMarked) {
  const std::string deep = std::string(1001, '(') + "A" + std::string(1001, ')');
  // Positions count code points from 0, not bytes: in "¬A ∧ f" the f stands at 5, though eight
  // bytes come before it. Blank text is marked at its end, but a missing operand at the sign that
  // lacks it, so "A &" gives 2. The first letter of "А & B" is Cyrillic; retyped in Latin, the
  // text would be a valid formula. The NUL case passes a length of 3 because a string built from
  // the bare literal would end after A.
  const BadCase cases[] = {
      {"", 5, "пустой текст: введите формулу или номера строк", 0},
      {"   ", 5, "пустой текст: введите формулу или номера строк", 3},
      {"f = ", 5, "пустой текст: введите формулу или номера строк", 4},
      // letters
      {"A & F", 5, "переменная «F» недопустима: буквы от A до E", 4},
      {"¬A ∧ f", 5, "переменная «f» недопустима: буквы от A до E", 5},
      {"A & I", 8, "«I» не переменная: переменные — буквы от A до H, «или» — буква v", 4},
      {"A v m", 5, "«m» не переменная: переменные — буквы от A до E, «или» — буква v", 4},
      {"А & B", 5, "русская буква «А»: переменные — латинские буквы от A до E", 0},
      // parentheses
      {"A & (B v C", 5, "скобка «(» не закрыта", 4},
      {"((A) v (B)", 5, "скобка «(» не закрыта", 0},
      {"A & B)", 5, "лишняя «)»: нет парной «(»", 5},
      {"()", 5, "пустые скобки «()»", 0},
      {"(A &)", 5, "перед «)» нет операнда", 4},
      {deep, 5, "скобки вложены глубже 1000 уровней", 1000},
      // operators without operands
      {"A & & B", 5, "перед «&» нет операнда", 4},
      {"& A", 5, "перед «&» нет операнда", 0},
      {"A v ⊕ B", 5, "перед «⊕» нет операнда", 4},
      {"A &", 5, "после «&» нет операнда", 2},
      {"A and", 5, "после «and» нет операнда", 2},
      {"A v ¬", 5, "после «¬» нет операнда", 4},
      {"'A", 5, "«'» ставится после переменной, константы или скобки", 0},
      {"A & 'B", 5, "«'» ставится после переменной, константы или скобки", 4},
      // characters a formula has no use for
      {"A # B", 5, "неизвестный знак «#»", 2},
      {"A\aB", 5, "неизвестный знак «\\x07»", 1},
      // format characters and odd blanks are shown escaped, not as they would act
      {"A&\u202EB", 5, "неизвестный знак «\\u202E»", 2},
      {"A \u061C B", 5, "неизвестный знак «\\u061C»", 2},
      {"A\u200BB", 5, "неизвестный знак «\\u200B»", 1},
      {"A \u2003 B", 5, "неизвестный знак «\\u2003»", 2},
      {"A v \U000E0001B", 5, "неизвестный знак «\\U000E0001»", 4},
      {"A → B", 5, "неизвестный знак «→»", 2},
      {"A 😀", 5, "неизвестный знак «😀»", 2},

      {"A - B", 5, "знак «-» в формуле: отрицание пишется ^A, !A, ¬A или A'", 2},
      {"A & 2", 5,
       "число «2» в формуле: из чисел допустимы только константы 0 и 1 (номера строк пишутся "
       "списком: m(1, 3, 5-7))",
       4},
      {"A, B", 5, "запятая в формуле: запятые разделяют номера строк (1, 3, 5-7)", 1},
      {"A = B", 5, "знак «=» допустим только в начале: f = …", 2},
      // row lists
      {"m(1,3", 5, "список строк не закрыт: нет «)»", 1},
      {"m(", 5, "список строк не закрыт: нет «)»", 1},
      {"m(1,3,", 5, "после запятой нет номера строки", 5},
      {"m(1,3,)", 5, "после запятой нет номера строки", 5},
      {"1, 3,", 5, "после запятой нет номера строки", 4},
      {"m(1,,3)", 5, "между запятыми нет номера строки", 4},
      {"m(,1)", 5, "перед запятой нет номера строки", 2},
      {"Σm(7-5)", 5, "диапазон 7-5 убывает: пишите 5-7", 3},
      {"m(1 3)", 5, "между номерами строк нужна запятая", 4},
      {"m(32)", 5, "строки 32 нет: номера строк от 0 до 31 (не больше 5 переменных)", 2},
      {"1, 256", 8, "строки 256 нет: номера строк от 0 до 255 (не больше 8 переменных)", 3},
      {"3-99999999999999999999999999", 5,
       "строки 999999999999999999999999… нет: номера строк от 0 до 31 (не больше 5 переменных)", 2},
      {"1, 3, 5-", 5, "после «-» нет номера строки: диапазон пишется 5-7", 7},
      {"5 –, 7", 5, "после «–» нет номера строки: диапазон пишется 5-7", 2},
      {"m(-1)", 5, "перед «-» нет номера строки: номера строк от 0 до 31", 2},
      {"1, x", 5, "в списке строк допустимы номера, запятые и дефисы, а не «x»", 3},
      {"2 & A", 5, "в списке строк допустимы номера, запятые и дефисы, а не «&»", 2},
      {"1, \u2066", 5, "в списке строк допустимы номера, запятые и дефисы, а не «\\u2066»", 3},
      {"m(1) \uFEFF", 5, "после списка строк лишний текст «\\uFEFF»", 5},
      {"m(1) v A", 5, "после списка строк лишний текст «v A»", 5},
      {"m(1))", 5, "после списка строк лишний текст «)»", 4},
      {"m 1, 3", 5, "после «m» нужна скобка с номерами строк: m(1, 3, 5-7)", 2},
      {"Σ", 5, "после «Σ» нужна скобка с номерами строк: m(1, 3, 5-7)", 1},
      // bytes that are not UTF-8: the position is that of the first bad sequence
      {"A & \xff", 5, "текст не в кодировке UTF-8: здесь недопустимая последовательность байтов",
       4},
      {"\xC0\x80", 5, "текст не в кодировке UTF-8: здесь недопустимая последовательность байтов",
       0},
      {"\xED\xA0\x80", 5,
       "текст не в кодировке UTF-8: здесь недопустимая последовательность байтов", 0},
      {"¬A\xE2\x88", 5, "текст не в кодировке UTF-8: здесь недопустимая последовательность байтов",
       2},
      {"\xF4\x90\x80\x80", 5,
       "текст не в кодировке UTF-8: здесь недопустимая последовательность байтов", 0},
      {std::string("A\0B", 3), 5, "неизвестный знак «\\x00»", 1},
  };
  for (const BadCase& c : cases) {
    const FunctionTextResult result = ParseFunctionText(c.text, c.maxVars, 4);
    EXPECT_FALSE(result.Function) << c.text;
    EXPECT_EQ(result.Error.Message.Russian, c.message) << c.text;
    EXPECT_EQ(result.Error.Position, c.position) << c.text;
  }
}

TEST(FunctionText, RowListAloneRefusesAFormula) {
  // ParseRowList does not fall back to a formula: it stops at the first character that is no part
  // of a list, here A at position 0, and quotes it.
  const FunctionTextResult formula = ParseRowList("A & B", 8, 4);
  EXPECT_FALSE(formula.Function);
  EXPECT_EQ(formula.Error.Message.Russian,
            "в списке строк допустимы номера, запятые и дефисы, а не «A»");
  EXPECT_EQ(formula.Error.Position, 0u);
  const FunctionTextResult empty = ParseRowList(" ", 8, 4);
  EXPECT_EQ(empty.Error.Message.Russian, "пустой текст: введите номера строк, например 1, 3, 5-7");
}

TEST(FunctionText, DeepAndLongTextsAreRead) {
  // This is the deepest nesting accepted; MistakesAreNamedAndMarked refuses one level more. The
  // two tests hold the limit from both sides, so they have to change together.
  const std::string nested = std::string(1000, '(') + "A" + std::string(1000, ')');
  // The first field is just a short label here. ExpectReads uses it in failure messages, while the
  // long text goes to the parser separately.
  ExpectReads({"1000 parentheses", 5, 4, 1, "01"}, ParseFunctionText(nested, 5, 4));

  // Half a million negations, and a hundred thousand terms: read without recursion.
  ExpectReads({"negations", 5, 4, 1, "01"},
              ParseFunctionText(std::string(500000, '!') + "A", 5, 4));
  // Negations cancel in pairs: 500000 of them leave A as it is, column 01, and 500001 leave one
  // over, column 10.
  ExpectReads({"negations", 5, 4, 1, "10"},
              ParseFunctionText(std::string(500001, '~') + "A", 5, 4));
  std::string terms = "E";
  // Repeating a term doesn't change an or, so the expected column is that of E v A&B&^C: 01 over
  // and over, except that rows 24 to 27, where A, B and C are 1, 1 and 0, hold 1.
  for (int i = 0; i < 100000; ++i) terms += " v A&B&^C";
  ExpectReads({"terms", 5, 4, 5, "01010101010101010101010111110101"},
              ParseFunctionText(terms, 5, 4));
  std::string rows = "0";
  for (int i = 0; i < 100000; ++i) rows += ", 3-5";
  ExpectReads({"rows", 5, 3, 3, "10011100"}, ParseFunctionText(rows, 5, 3));
}

}  // namespace
}  // namespace mincard
