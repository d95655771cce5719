// What the readers of functions say in both languages when a text cannot be read: a
// formula, a list of rows, a student's normal form: what is wrong, to which the reader
// adds where.
#pragma once

#include "texts/message.h"

namespace mincard {

// What the readers of formulas, row lists and normal forms say alike.
inline constexpr Phrase kNotUtf8{
    "текст не в кодировке UTF-8: здесь недопустимая последовательность байтов",
    "the text is not UTF-8: an invalid sequence of bytes here"};

// Has no place to fill: the text names the sign itself, so it reads the same wherever the
// parenthesis stands.
inline constexpr Phrase kUnclosedParenthesis{"скобка «(» не закрыта",
                                             "the parenthesis “(” is not closed"};

inline constexpr Phrase kExtraClose{"лишняя «)»: нет парной «(»",
                                    "an extra “)”: no “(” pairs with it"};

// What is wrong with a token that no formula holds.
inline constexpr Phrase kBadLetter{"переменная %1 недопустима: буквы %2",
                                   "variable %1 is not allowed: the letters are %2"};

// %1 is the text that was read, %2 the allowed letters. The letter v is named apart because it is
// the sign for "or", so it cannot serve as a variable.
inline constexpr Phrase kNotAVariable{
    "%1 не переменная: переменные — буквы %2, «или» — буква v",
    "%1 is not a variable: the variables are the letters %2, and “or” is the letter v"};

// %1 is the number. The example in the text shows the list form, since a bare 5 in a formula is
// most likely meant as a row.
inline constexpr Phrase kNumberInFormula{
    "число %1 в формуле: из чисел допустимы только константы 0 и 1 (номера строк пишутся "
    "списком: m(1, 3, 5-7))",
    "number %1 in a formula: the only numbers allowed are the constants 0 and 1 (rows are "
    "written as a list: m(1, 3, 5-7))"};

inline constexpr Phrase kCommaInFormula{
    "запятая в формуле: запятые разделяют номера строк (1, 3, 5-7)",
    "a comma in a formula: commas separate row numbers (1, 3, 5-7)"};

// The sign may only introduce the formula, as in f = A&B.
inline constexpr Phrase kEqualsInFormula{"знак «=» допустим только в начале: f = …",
                                         "“=” is allowed only at the start: f = …"};

// %1 is the dash as written. A dash has a meaning between row numbers, as in 5-7, but it is no
// negation, so the text gives the four spellings that are.
inline constexpr Phrase kDashInFormula{"знак %1 в формуле: отрицание пишется ^A, !A, ¬A или A'",
                                       "%1 in a formula: write the negation ^A, !A, ¬A or A'"};

// Names the alphabet because the Cyrillic А and the Latin A look the same on screen: quoting the
// letter alone would not show what is wrong.
inline constexpr Phrase kCyrillicLetter{
    "русская буква %1: переменные — латинские буквы %2",
    "Cyrillic letter %1: the variables are the Latin letters %2"};

inline constexpr Phrase kUnknownSign{"неизвестный знак %1", "unknown sign %1"};

// The noun is fixed, not chosen by Counted, so the limit put into %1 must suit "уровней" and
// "levels"; a limit of 1 would read wrongly.
inline constexpr Phrase kTooDeep{"скобки вложены глубже %1 уровней",
                                 "parentheses nested deeper than %1 levels"};

inline constexpr Phrase kEmptyParentheses{"пустые скобки «()»", "empty parentheses “()”"};

inline constexpr Phrase kNoOperandBeforeClose{"перед «)» нет операнда", "no operand before “)”"};

// %1 is a sign written after its operand, such as the negation mark in A'.
inline constexpr Phrase kPostfixPlace{"%1 ставится после переменной, константы или скобки",
                                      "%1 goes after a variable, a constant or a parenthesis"};

// %1 is the sign whose right side is missing, as & in "A &"; the next phrase serves the left side,
// as in "& A".
inline constexpr Phrase kNoOperandAfter{"после %1 нет операнда", "no operand after %1"};

inline constexpr Phrase kNoOperandBefore{"перед %1 нет операнда", "no operand before %1"};

inline constexpr Phrase kExtraText{"после списка строк лишний текст %1",
                                   "extra text %1 after the row list"};

// In m(1, 3) + d(0, 7) the function is 1 on rows 1 and 3, free on 0 and 7, and 0 on the rest.
inline constexpr Phrase kAfterPlus{
    "после «+» нужен список строк, где значение функции не важно: d(0, 7)",
    "“+” must be followed by a list of the rows where the function's value does not matter: "
    "d(0, 7)"};

// Unlike the phrase for a list after "+", this one also offers the bare numbers, with no d(…)
// around them.
inline constexpr Phrase kDontCaresOnly{
    "здесь перечисляются строки, где значение функции не важно: d(0, 7) или 0, 7",
    "list here the rows where the function's value does not matter: d(0, 7) or 0, 7"};

// %1 is the second list's mark: m(1) + m(3) has to be written m(1, 3).
inline constexpr Phrase kSecondList{
    "второй список %1: строки, где функция равна 1 или 0, перечисляются одним списком, а после "
    "«+» — строки, где её значение не важно: d(0, 7)",
    "a second list %1: the rows where the function is 1 or 0 go in one list, and after “+” "
    "the rows where its value does not matter: d(0, 7)"};

// Σ pairs with m and Π with M, so ΣM or Πm leaves the value unclear. With three variables, Σm(1,
// 3) is 1 on two rows, while ΠM(1, 3) is 0 on those two and 1 on the other six.
inline constexpr Phrase kMixedMark{
    "в знаке %1 смешаны два вида списка: Σm(…) — строки, где функция равна 1, ΠM(…) — где она "
    "равна 0",
    "the mark %1 mixes two kinds of list: Σm(…) lists the rows where the function is 1, ΠM(…) "
    "those where it is 0"};

// %2 an example of the list
inline constexpr Phrase kNoParenthesis{"после %1 нужна скобка с номерами строк: %2",
                                       "%1 must be followed by a parenthesis with row numbers: %2"};

inline constexpr Phrase kNotClosed{"список строк не закрыт: нет «)»",
                                   "the row list is not closed: “)” is missing"};

// For numbers that stand side by side, as in "1 3".
inline constexpr Phrase kNoComma{"между номерами строк нужна запятая",
                                 "row numbers must be separated by commas"};

// %1 is the dash as written, as in "5-" with nothing after it.
inline constexpr Phrase kNoRangeEnd{"после %1 нет номера строки: диапазон пишется 5-7",
                                    "no row number after %1: a range is written 5-7"};

// %1 the number as written, %2 the highest row, %3 the most variables
inline constexpr Phrase kNoSuchRow{
    "строки %1 нет: номера строк от 0 до %2 (не больше %3 переменных)",
    "there is no row %1: rows are numbered 0 to %2 (variables: at most %3)"};

// The second half swaps the places on purpose: for 7-5, %1 is 7 and %2 is 5, and the advice reads
// "write 5-7".
inline constexpr Phrase kDescending{"диапазон %1-%2 убывает: пишите %2-%1",
                                    "the range %1-%2 runs downwards: write %2-%1"};

// %2 the mark of the list, m or M, and %3 the value it gives
inline constexpr Phrase kListedTwice{
    "строка %1 указана и в %2(…), и в d(…): на ней функция либо равна %3, либо её значение не "
    "важно",
    "row %1 is both in %2(…) and in d(…): the function is either %3 there or its value does not "
    "matter"};

// This and the next two phrases tell apart where the number is missing: "1, 3,", then "1,, 3",
// then ", 3".
inline constexpr Phrase kNoNumberAfterComma{"после запятой нет номера строки",
                                            "no row number after the comma"};

inline constexpr Phrase kNoNumberBetweenCommas{"между запятыми нет номера строки",
                                               "no row number between the commas"};

inline constexpr Phrase kNoNumberBeforeComma{"перед запятой нет номера строки",
                                             "no row number before the comma"};

// %1 is the dash, %2 the highest row. The row limits are given because "-5" may also be meant as a
// negative number; with four variables the highest row is 15.
inline constexpr Phrase kNoRangeStart{"перед %1 нет номера строки: номера строк от 0 до %2",
                                      "no row number before %1: rows are numbered 0 to %2"};

inline constexpr Phrase kUnexpected{"в списке строк допустимы номера, запятые и дефисы, а не %1",
                                    "a row list holds numbers, commas and dashes, not %1"};

// The three phrases for empty text differ in what they ask for: a formula or rows here, rows alone
// next, and then rows with the don't-care example 0, 7.
inline constexpr Phrase kEmptyText{"пустой текст: введите формулу или номера строк",
                                   "empty text: type a formula or row numbers"};

inline constexpr Phrase kEmptyRowList{"пустой текст: введите номера строк, например 1, 3, 5-7",
                                      "empty text: type row numbers, such as 1, 3, 5-7"};

inline constexpr Phrase kEmptyDontCares{"пустой текст: введите номера строк, например 0, 7",
                                        "empty text: type row numbers, such as 0, 7"};

// The quotation marks differ by language, so a quoted piece should be passed to Fill as a Message
// made from this phrase; a plain string would carry the same marks into both texts.
inline constexpr Phrase kQuoted{"«%1»", "“%1”"};

// %1 is the last letter. The result fits the place for the letters in other phrases: with D,
// kBadLetter ends in "the letters are A to D".
inline constexpr Phrase kLetterRange{"от A до %1", "A to %1"};

// The sentences that name the form or its terms, one set for each form.
struct FormReadingPhrases {
  Phrase Empty;
  Phrase LetterTwice;  // %1 the letter
  // The one argument fills both places, so it must be the bare letter: the phrase adds the ¬
  // itself.
  Phrase BothSigns;    // %1 the letter
  Phrase AfterTerm;    // %1 what stands after the term
  Phrase InsideTerm;   // %1 what stands between two letters
  Phrase ParenthesesInTerm;
};

// The values go to the fields by position and all have one type, so the compiler does not notice
// two swapped lines. Keep the order of the struct.
inline constexpr FormReadingPhrases kDnfReadingPhrases{
    {"пустой текст: введите ДНФ, например ^A&B v C", "empty text: type a DNF, such as ^A&B v C"},
    {"буква %1 дважды в одной конъюнкции", "letter %1 twice in one conjunction"},
    {"в одной конъюнкции и %1, и ¬%1: она всегда равна 0",
     "one conjunction holds both %1 and ¬%1: it is always 0"},
    {"конъюнкции в ДНФ соединяются знаком «или», а здесь %1",
     "the conjunctions of a DNF are joined by “or”, not by %1"},
    {"внутри скобки ДНФ буквы соединяются знаком «и», а здесь %1",
     "inside a parenthesis of a DNF the letters are joined by “and”, not by %1"},
    {"скобка внутри конъюнкции: это уже не ДНФ, раскройте скобки",
     "a parenthesis inside a conjunction: this is no longer a DNF; multiply it out"},
};

// Mirrors the DNF set with "and" and "or" exchanged: A&¬A is always 0, while A v ¬A is always 1.
inline constexpr FormReadingPhrases kCnfReadingPhrases{
    {"пустой текст: введите КНФ, например (A v ^B)&C",
     "empty text: type a CNF, such as (A v ^B)&C"},
    {"буква %1 дважды в одной дизъюнкции", "letter %1 twice in one clause"},
    {"в одной дизъюнкции и %1, и ¬%1: она всегда равна 1",
     "one clause holds both %1 and ¬%1: it is always 1"},
    {"дизъюнкции в КНФ соединяются знаком «и», а здесь %1",
     "the clauses of a CNF are joined by “and”, not by %1"},
    {"внутри скобки КНФ буквы соединяются знаком «или», а здесь %1",
     "inside a clause of a CNF the letters are joined by “or”, not by %1"},
    {"скобка внутри дизъюнкции: это уже не КНФ",
     "a parenthesis inside a clause: this is no longer a CNF"},
};

inline constexpr Phrase kConstantInside{
    "константа внутри формы: форма из одной константы пишется 0 или 1",
    "a constant inside the form: a form of one constant is written 0 or 1"};

// A negated parenthesis has to be opened first: ¬(A&B) becomes ¬A v ¬B, where each negation stands
// over one letter.
inline constexpr Phrase kNegatedParenthesis{
    "отрицание в нормальной форме стоит только над буквой",
    "in a normal form a negation stands over a single letter only"};

// Has no place, since at the end of the text there is nothing to quote; the next phrase quotes
// what stands instead of the letter.
inline constexpr Phrase kLetterAtEnd{"здесь нужна буква: текст кончился",
                                     "a letter is needed here: the text has ended"};

inline constexpr Phrase kLetterNeeded{"здесь нужна буква: стоит %1",
                                      "a letter is needed here, not %1"};

// Such an operation has to be written out: A xor B is A&¬B v ¬A&B as a DNF.
inline constexpr Phrase kXorInForm{"исключающее или не входит в нормальную форму",
                                   "exclusive or has no place in a normal form"};

// Without parentheses, A v B&C means A v (B&C), not (A v B)&C. With A = 1 and C = 0 the first is 1
// and the second 0, so the parentheses change the function.
inline constexpr Phrase kBareClause{
    "«и» связывает сильнее «или»: заключите каждую дизъюнкцию КНФ в скобки",
    "“and” binds tighter than “or”: put each clause of the CNF in parentheses"};

}  // namespace mincard
