// The English of the readers, the answers for the constants, the verdict notes and the
// exercise sheets: a table of messages as an English reader sees them, their Russian
// beside them unchanged, and whole texts with no Cyrillic in them.
#include <gtest/gtest.h>

#include <string>

#include "cyrillic.h"
#include "engine/answer_check.h"
#include "engine/answer_text.h"
#include "engine/method.h"
#include "engine/verdict_text.h"
#include "entry/exercise_set.h"
#include "entry/exercise_sheet.h"
#include "entry/function_column.h"
#include "entry/function_text.h"
#include "entry/normal_form_text.h"

namespace mincard {
namespace {

using testing::HasCyrillic;

// Holds user-visible messages to exact text in Russian and English, so changing a word in either
// language fails here. The reader tests feed a faulty text to one of the parsers through a single
// dispatcher and compare the error it returns. The verdict tests go through the whole chain: a
// function is read from its column, the method lists its shortest answers, a typed answer is
// parsed and checked against them, and the notes are built from that check. The constants make a
// round trip from printed answer to parser, and the exercise sheets are drawn once and printed in
// both languages, so that only the wording can differ.
enum class Reader { Function, RowList, DontCares, Dnf, Cnf };

// Sends the text to the parser that the case names and keeps only its error, so one table can
// cover parsers with different result types. The function and row-list readers also take a current
// variable count, fixed at 4 here; the cases vary only the upper limit.
TextError Refusal(Reader reader, const std::string& text, int maxVars) {
  switch (reader) {
    case Reader::Function:
      return ParseFunctionText(text, maxVars, 4).Error;
    case Reader::RowList:
      return ParseRowList(text, maxVars, 4).Error;
    case Reader::DontCares:
      return ParseDontCareRows(text, maxVars).Error;
    case Reader::Dnf:
      return ParseNormalFormText(text, NormalForm::Dnf, maxVars).Error;
    case Reader::Cnf:
      return ParseNormalFormText(text, NormalForm::Cnf, maxVars).Error;
  }
  // Each enumerator returns inside the switch, so this line serves only a value outside the enum
  // and gives the function a return on that path too. A new reader needs its own case above, or
  // its rows in the table would be compared with an empty error.
  return {};
}

TEST(EnglishTexts, ReadersNameEachMistakeInBothLanguages) {
  const struct {
    Reader reader;
    std::string text;
    // The limit shows up in the messages. With 5 the letters run from A to E and the rows from 0
    // to 2^5 - 1 = 31, which is why m(32) is the first row number refused; with 8 the letters run
    // to H.
    int maxVars;
    const char* russian;
    const char* english;
  } cases[] = {
      {Reader::Function, "", 5, "пустой текст: введите формулу или номера строк",
       "empty text: type a formula or row numbers"},
      {Reader::Function, "A & F", 5, "переменная «F» недопустима: буквы от A до E",
       "variable “F” is not allowed: the letters are A to E"},
      {Reader::Function, "A v m", 8,
       "«m» не переменная: переменные — буквы от A до H, «или» — буква v",
       "“m” is not a variable: the variables are the letters A to H, and “or” is the letter v"},
      {Reader::Function, "A & (B v C", 5, "скобка «(» не закрыта",
       "the parenthesis “(” is not closed"},
      {Reader::Function, "A & B)", 5, "лишняя «)»: нет парной «(»",
       "an extra “)”: no “(” pairs with it"},
      {Reader::Function, "A &", 5, "после «&» нет операнда", "no operand after “&”"},
      {Reader::Function, "'A", 5, "«'» ставится после переменной, константы или скобки",
       "“'” goes after a variable, a constant or a parenthesis"},
      {Reader::Function, "A # B", 5, "неизвестный знак «#»", "unknown sign “#”"},
      {Reader::Function, "A & 2", 5,
       "число «2» в формуле: из чисел допустимы только константы 0 и 1 (номера строк пишутся "
       "списком: m(1, 3, 5-7))",
       "number “2” in a formula: the only numbers allowed are the constants 0 and 1 (rows are "
       "written as a list: m(1, 3, 5-7))"},
      {Reader::Function, "A \xff", 5,
       "текст не в кодировке UTF-8: здесь недопустимая последовательность байтов",
       "the text is not UTF-8: an invalid sequence of bytes here"},
      // an argument holding a place mark keeps it
      {Reader::Function, "A %1 B", 5, "неизвестный знак «%»", "unknown sign “%”"},
      {Reader::Function, "m(32)", 5,
       "строки 32 нет: номера строк от 0 до 31 (не больше 5 переменных)",
       "there is no row 32: rows are numbered 0 to 31 (variables: at most 5)"},
      {Reader::Function, "Σm(7-5)", 5, "диапазон 7-5 убывает: пишите 5-7",
       "the range 7-5 runs downwards: write 5-7"},
      {Reader::Function, "ΣM(1)", 5,
       "в знаке «ΣM» смешаны два вида списка: Σm(…) — строки, где функция равна 1, ΠM(…) — где "
       "она равна 0",
       "the mark “ΣM” mixes two kinds of list: Σm(…) lists the rows where the function is 1, "
       "ΠM(…) those where it is 0"},
      {Reader::Function, "M(1) + d(1)", 5,
       "строка 1 указана и в M(…), и в d(…): на ней функция либо равна 0, либо её значение не "
       "важно",
       "row 1 is both in M(…) and in d(…): the function is either 0 there or its value does not "
       "matter"},
      {Reader::RowList, " ", 5, "пустой текст: введите номера строк, например 1, 3, 5-7",
       "empty text: type row numbers, such as 1, 3, 5-7"},
      {Reader::RowList, "A & B", 5, "в списке строк допустимы номера, запятые и дефисы, а не «A»",
       "a row list holds numbers, commas and dashes, not “A”"},
      {Reader::DontCares, "m(1)", 5,
       "здесь перечисляются строки, где значение функции не важно: d(0, 7) или 0, 7",
       "list here the rows where the function's value does not matter: d(0, 7) or 0, 7"},
      {Reader::Dnf, "", 3, "пустой текст: введите ДНФ, например ^A&B v C",
       "empty text: type a DNF, such as ^A&B v C"},
      {Reader::Cnf, "", 3, "пустой текст: введите КНФ, например (A v ^B)&C",
       "empty text: type a CNF, such as (A v ^B)&C"},
      {Reader::Dnf, "A&^A", 3, "в одной конъюнкции и A, и ¬A: она всегда равна 0",
       "one conjunction holds both A and ¬A: it is always 0"},
      {Reader::Cnf, "(B v B)", 3, "буква B дважды в одной дизъюнкции",
       "letter B twice in one clause"},
      {Reader::Dnf, "A v B & (C v A)", 3,
       "скобка внутри конъюнкции: это уже не ДНФ, раскройте скобки",
       "a parenthesis inside a conjunction: this is no longer a DNF; multiply it out"},
      {Reader::Cnf, "(A & B)", 3, "внутри скобки КНФ буквы соединяются знаком «или», а здесь «&»",
       "inside a clause of a CNF the letters are joined by “or”, not by “&”"},
      {Reader::Dnf, "A B ^ C", 3, "исключающее или не входит в нормальную форму",
       "exclusive or has no place in a normal form"},
  };
  for (const auto& c : cases) {
    const TextError error = Refusal(c.reader, c.text, c.maxVars);
    EXPECT_EQ(error.Message.Russian, c.russian) << c.text;
    EXPECT_EQ(error.Message.English, c.english) << c.text;
    // In() must pick the same text as the English field: callers that choose by language and those
    // that read the field see one message.
    EXPECT_EQ(error.Message.In(Language::English), c.english) << c.text;
  }
}

TEST(EnglishTexts, ConstantsAreAnsweredAndReadInBothLanguages) {
  // A constant has no conjunctions, so its kind alone decides the text. The zero is marked as a
  // CNF and the one keeps the default form, yet both are worded the same way, as "F = ...".
  const Answer one{AnswerKind::ConstantOne, 3, {}};
  const Answer zero{AnswerKind::ConstantZero, 3, {}, NormalForm::Cnf};
  EXPECT_EQ(AnswerText(one, Language::English), "F = 1 (identically true)");
  EXPECT_EQ(AnswerText(zero, Language::English), "F = 0 (identically false)");
  EXPECT_EQ(AnswerText(one, Language::Russian), "F = 1 (тождественная истина)");
  EXPECT_EQ(AnswerText(zero), "F = 0 (тождественная ложь)");  // the lists and mincard-cli
  // Mask 11 says that both letters are present and row 10 gives their values, so this is A&^B.
  // Such an answer is written in letters and signs without words, and the language must make no
  // difference to it.
  const Answer other{AnswerKind::Disjunction, 2, {{.Row = 0b10, .Mask = 0b11}}};
  EXPECT_EQ(AnswerText(other, Language::English), AnswerText(other));

  for (const Language language : {Language::Russian, Language::English}) {
    for (const Answer& constant : {one, zero}) {
      // The space in front and the line break behind stand for a line pasted from a printout: the
      // readers must accept the constant's sentence with blanks around it, in either language.
      const std::string text = " " + AnswerText(constant, language) + "\n";
      const FunctionTextResult function = ParseFunctionText(text, 5, 3);
      ASSERT_TRUE(function.Function) << text;
      // A constant names no letters, so the width of the table comes from the current variable
      // count passed above: 3 variables give 2^3 = 8 equal values.
      EXPECT_EQ(ColumnText(*function.Function),
                constant.Kind == AnswerKind::ConstantOne ? "11111111" : "00000000");
      // The zero was built as a CNF but is read here as a DNF. Only the kind is compared, since a
      // constant is accepted whichever form is asked for.
      const NormalFormReading form = ParseNormalFormText(text, NormalForm::Dnf, 3);
      ASSERT_TRUE(form.Form) << text;
      EXPECT_EQ(form.Form->Kind, constant.Kind) << text;
    }
  }
}

// Runs a fresh method to its end and returns its list of answers. The form is left at the method's
// default, and the tests below treat the result as DNFs; a CNF needs a call that takes the form.
// Restart sets the number of variables before the function is handed over, and the loop is empty
// because Next does the work and returns false once no step is left.
std::vector<Answer> Shortest(const BooleanFunction& function) {
  Method method;
  method.Restart(static_cast<std::uint8_t>(function.VarCount()));
  method.SetFunction(function);
  while (method.Next()) {
  }
  return method.Outcome().List.Answers();
}

TEST(EnglishTexts, VerdictNotesInBothLanguages) {
  // The ones are rows 0, 1, 2, 5, 6 and 7. Two DNFs of three two-letter terms are shortest, each
  // costing 3 * (2 * 3 + 2) = 24. The first case costs 35: its three-letter term is 3 * 3 + 2 = 11
  // and its three two-letter terms are 8 each.
  const BooleanFunction f = *ReadFunctionColumn("11100111").Function;
  const std::vector<Answer> shortest = Shortest(f);
  const struct {
    const char* answer;
    // The same shortest answer appears in the table with true and with false: the first gives its
    // number in the list, the second must hold the number back and point to step 10 instead.
    bool revealPlace;
    const char* russian;
    const char* english;
  } cases[] = {
      {"^A&^B&C v ^A&^B v B&^C v A&C", true,
       "Ответ равен функции, но это не кратчайшая ДНФ: стоимость 35, у кратчайших 24 (3 за "
       "букву, 2 за конъюнкцию).\n"
       "Конъюнкция «^A&^B& C» обходится без буквы A или C.\n"
       "Конъюнкцию «^A&^B& C» можно опустить: её единицы покрыты остальными.\n",
       "The answer is the function, but not a shortest DNF: it costs 35, the shortest cost 24 (3 "
       "per letter, 2 per conjunction).\n"
       "The conjunction “^A&^B& C” does without the letter A or C.\n"
       "The conjunction “^A&^B& C” can be left out: its ones are covered by the others.\n"},
      {"^A&^C v ^B&C v A&B", true, "Ответ — кратчайшая ДНФ, № 1 из 2 в списке программы.\n",
       "The answer is a shortest DNF, no. 1 of 2 in the program's list.\n"},
      {"^A&^C v ^B&C v A&B", false,
       "Ответ — одна из кратчайших ДНФ; её место в списке видно на шаге 10.\n",
       "The answer is one of the shortest DNFs; its place in the list shows at step 10.\n"},
      {"A", true,
       "Ответ задаёт другую функцию.\nСтрока 0 (000): функция 1, ответ 0.\n"
       "Строка 1 (001): функция 1, ответ 0.\nСтрока 2 (010): функция 1, ответ 0.\n"
       "Строка 4 (100): функция 0, ответ 1.\n",
       "The answer is another function.\nRow 0 (000): the function is 1, the answer 0.\n"
       "Row 1 (001): the function is 1, the answer 0.\nRow 2 (010): the function is 1, the "
       "answer 0.\nRow 4 (100): the function is 0, the answer 1.\n"},
  };
  for (const auto& c : cases) {
    // The parse result is dereferenced at once, so each answer in the table has to be a readable
    // DNF of three variables.
    const Answer answer = *ParseNormalFormText(c.answer, NormalForm::Dnf, 3).Form;
    // The check compares the answer with the whole list, and the size of that list supplies the
    // "of 2" in the note. The expected "no. 1" therefore also depends on the order in which the
    // method lists its answers.
    const Message notes =
        VerdictNotes(CheckAnswer(f, answer, shortest), answer, shortest.size(), c.revealPlace);
    EXPECT_EQ(notes.Russian, c.russian) << c.answer;
    EXPECT_EQ(notes.English, c.english) << c.answer;
  }
}

// Against the forms that a stopped search found, whose least cost is not proven: an
// answer is longer than them, or no longer; another function is told as always.
TEST(EnglishTexts, UnprovenVerdictNotesInBothLanguages) {
  const BooleanFunction f = *ReadFunctionColumn("11100111").Function;
  const Answer shortest = Shortest(f).front();
  // Plays the best form of a search that stopped early: it equals the function but costs 35, so a
  // typed answer costing 24 beats it.
  const Answer longer =
      *ParseNormalFormText("^A&^B&C v ^A&^B v B&^C v A&C", NormalForm::Dnf, 3).Form;
  const struct {
    const char* answer;
    // Refers to one of the two answers above, which must outlive the table. The third case types
    // the terms of the found form in another order and still gets the unproven wording, because
    // equal cost proves nothing while the search is unfinished.
    const Answer& found;
    const char* russian;
    const char* english;
  } cases[] = {
      {"^A&^B&C v ^A&^B v B&^C v A&C", shortest,
       "Ответ равен функции, но длиннее кратчайших найденных ДНФ: стоимость 35, у найденных 24 (3 "
       "за букву, 2 за конъюнкцию).\n"
       "Конъюнкция «^A&^B& C» обходится без буквы A или C.\n"
       "Конъюнкцию «^A&^B& C» можно опустить: её единицы покрыты остальными.\n",
       "The answer is the function, but longer than the shortest DNFs found: it costs 35, those "
       "found 24 (3 per letter, 2 per conjunction).\n"
       "The conjunction “^A&^B& C” does without the letter A or C.\n"
       "The conjunction “^A&^B& C” can be left out: its ones are covered by the others.\n"},
      {"^A&^C v ^B&C v A&B", longer,
       "Ответ равен функции и не длиннее кратчайших найденных форм (стоимость 24), но поиск "
       "остановлен раньше, чем доказал, что короче нет.\n",
       "The answer is the function and no longer than the shortest forms found (it costs 24), but "
       "the search stopped before it proved that none is shorter.\n"},
      {"A&B v ^B&C v ^A&^C", shortest,
       "Ответ равен функции и не длиннее кратчайших найденных форм (стоимость 24), но поиск "
       "остановлен раньше, чем доказал, что короче нет.\n",
       "The answer is the function and no longer than the shortest forms found (it costs 24), but "
       "the search stopped before it proved that none is shorter.\n"},
      {"B&^C", shortest,
       "Ответ задаёт другую функцию.\nСтрока 0 (000): функция 1, ответ 0.\n"
       "Строка 1 (001): функция 1, ответ 0.\nСтрока 5 (101): функция 1, ответ 0.\n"
       "Строка 7 (111): функция 1, ответ 0.\n",
       "The answer is another function.\nRow 0 (000): the function is 1, the answer 0.\n"
       "Row 1 (001): the function is 1, the answer 0.\nRow 5 (101): the function is 1, the "
       "answer 0.\nRow 7 (111): the function is 1, the answer 0.\n"},
  };
  for (const auto& c : cases) {
    const Answer answer = *ParseNormalFormText(c.answer, NormalForm::Dnf, 3).Form;
    const Message notes =
        UnprovenVerdictNotes(CheckAnswer(f, answer, std::span(&c.found, 1)), answer);
    EXPECT_EQ(notes.Russian, c.russian) << c.answer;
    EXPECT_EQ(notes.English, c.english) << c.answer;
  }
}

// A term on don't-care rows alone is said to be one, not to have its rows covered.
TEST(EnglishTexts, NoteOfATermOnDontCareRowsAloneInBothLanguages) {
  // Rows 1, 2, 3 and 6 are ones, 0 and 7 are zeros, 4 and 5 are don't-care. In the DNF, ^A&C
  // covers rows 1 and 3 and B&^C covers 2 and 6, which leaves A&^B only rows 4 and 5. In the CNF,
  // (B v C) is 0 on rows 0 and 4 and (^A v ^C) on 5 and 7, so (^A v B), 0 on rows 4 and 5, adds no
  // zero of the function.
  const BooleanFunction f = *ReadFunctionColumn("0111--10").Function;
  const struct {
    NormalForm form;
    const char* answer;
    const char* russian;
    const char* english;
  } cases[] = {
      {NormalForm::Dnf, "^A&C v B&^C v A&^B",
       "Конъюнкцию «A&^B» можно опустить: она не покрывает ни одной строки, где функция равна 1, "
       "только безразличные строки.\n",
       "The conjunction “A&^B” can be left out: it covers no row where the function is 1, only "
       "don't-care rows.\n"},
      {NormalForm::Cnf, "(B v C)(^A v ^C)(^A v B)",
       "Дизъюнкцию «(^A v  B)» можно опустить: она не покрывает ни одной строки, где функция "
       "равна 0, только безразличные строки.\n",
       "The clause “(^A v  B)” can be left out: it covers no row where the function is 0, only "
       "don't-care rows.\n"},
  };
  for (const auto& c : cases) {
    Method method;
    // The form is passed along because the table holds both kinds: the typed answer has to be
    // checked against shortest answers of its own form.
    const std::vector<Answer> shortest = ShortestAnswers(method, f, c.form);
    const Answer answer = *ParseNormalFormText(c.answer, c.form, 3).Form;
    const Message notes =
        VerdictNotes(CheckAnswer(f, answer, shortest), answer, shortest.size(), true);
    // the first note gives the costs, the second is the term's
    const auto second = [](const std::string& text) { return text.substr(text.find('\n') + 1); };
    EXPECT_EQ(second(notes.Russian), c.russian) << c.answer;
    EXPECT_EQ(second(notes.English), c.english) << c.answer;
  }
}

TEST(EnglishTexts, ExerciseSheetsInEnglishHoldTheSameFunctionsAndNoCyrillic) {
  ExerciseRequest request;
  request.Count = 4;
  request.VarCount = 4;
  request.DontCares = true;
  request.Form = NormalForm::Cnf;
  request.Seed = 21;
  // Both sheets are printed from this one set, so a difference between them can come only from the
  // printing, not from the draw.
  const ExerciseSet set = DrawExercises(request);
  const std::string russian = ExerciseSheetText(set, Language::Russian);
  const std::string english = ExerciseSheetText(set, Language::English);
  EXPECT_FALSE(HasCyrillic(english)) << english;
  EXPECT_EQ(english.substr(0, english.find('\n')),
            "Exercise sheet: 4 functions of 4 variables, seed 21");
  EXPECT_NE(english.find("\nFind every shortest CNF of each function (- marks a row where the "
                         "function's value does not matter).\n"),
            std::string::npos);
  EXPECT_EQ(russian.substr(0, russian.find('\n')),
            "Листок заданий: 4 функции 4 переменных, зерно 21");
  // Past the headings both sheets are the same lines: the functions, then the key after
  // its heading.
  const auto parts = [](const std::string& sheet, const std::string& keyHeading) {
    // The functions start at item 1, which skips the heading and the task sentence that differ by
    // language. The key starts after its heading; the 2 added to the heading's length steps over
    // the line breaks on both sides of it.
    const std::size_t first = sheet.find("\n1. "), key = sheet.find("\n" + keyHeading + "\n");
    EXPECT_NE(key, std::string::npos) << sheet;
    return std::pair(sheet.substr(first, key - first), sheet.substr(key + keyHeading.size() + 2));
  };
  EXPECT_EQ(parts(english, ExerciseKeyHeading().English),
            parts(russian, ExerciseKeyHeading().Russian));
  // The comparison above takes the heading from the same call that it tests, so its wording is
  // pinned separately here.
  EXPECT_EQ(ExerciseKeyHeading().Russian, "Ответы");

  const std::string latex = ExerciseSheetLatex(set, Language::English);
  EXPECT_FALSE(HasCyrillic(latex)) << latex;
  EXPECT_NE(latex.find("\\usepackage[english]{babel}"), std::string::npos);
  // T2A is the Cyrillic font encoding of LaTeX, which an English sheet has no use for.
  EXPECT_EQ(latex.find("T2A"), std::string::npos);
  EXPECT_NE(ExerciseSheetLatex(set, Language::Russian).find("\\usepackage[russian]{babel}"),
            std::string::npos);

  // A count of one must give the singular "function" in the heading. The other settings stay as
  // they were, and the text is cut at the first comma, before the seed.
  request.Count = 1;
  const std::string one = ExerciseSheetText(DrawExercises(request), Language::English);
  EXPECT_EQ(one.substr(0, one.find(',')), "Exercise sheet: 1 function of 4 variables");
}

}  // namespace
}  // namespace mincard
