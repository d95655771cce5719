// The notes on a student's answer in both languages, one a line, which mincard-cli, the
// window and the page show under the verdict.
#pragma once

#include "texts/message.h"

namespace mincard {

// The sentences that name the form or its terms, one set for each form.
struct VerdictPhrases {
  Phrase OneOfShortest;
  Phrase ShortestAt;   // %1 the place, %2 the count
  Phrase Longer;       // %1 the cost, %2 the least cost
  Phrase ShorterTerm;  // %1 the term, %2 the letters it does without
  Phrase RedundantTerm;
  Phrase DontCareTerm;  // %1 the term, on don't-care rows alone
  Phrase NoneRedundant;
  Phrase LongerThanFound;  // %1 the cost, %2 the least cost that a stopped search found
};

inline constexpr VerdictPhrases kDnfVerdictPhrases{
    {"Ответ — одна из кратчайших ДНФ; её место в списке видно на шаге 10.\n",
     "The answer is one of the shortest DNFs; its place in the list shows at step 10.\n"},
    {"Ответ — кратчайшая ДНФ, № %1 из %2 в списке программы.\n",
     "The answer is a shortest DNF, no. %1 of %2 in the program's list.\n"},
    {"Ответ равен функции, но это не кратчайшая ДНФ: стоимость %1, у кратчайших %2 (3 за букву, 2 "
     "за конъюнкцию).\n",
     "The answer is the function, but not a shortest DNF: it costs %1, the shortest cost %2 (3 "
     "per letter, 2 per conjunction).\n"},
    {"Конъюнкция %1 обходится без буквы %2.\n", "The conjunction %1 does without the letter %2.\n"},
    {"Конъюнкцию %1 можно опустить: её единицы покрыты остальными.\n",
     "The conjunction %1 can be left out: its ones are covered by the others.\n"},
    {"Конъюнкцию %1 можно опустить: она не покрывает ни одной строки, где функция равна 1, "
     "только безразличные строки.\n",
     "The conjunction %1 can be left out: it covers no row where the function is 1, only "
     "don't-care rows.\n"},
    {"Ни одна буква и ни одна конъюнкция не лишние, но другой их выбор короче.\n",
     "No letter and no conjunction is redundant, but another choice of them is shorter.\n"},
    {"Ответ равен функции, но длиннее кратчайших найденных ДНФ: стоимость %1, у найденных %2 (3 "
     "за букву, 2 за конъюнкцию).\n",
     "The answer is the function, but longer than the shortest DNFs found: it costs %1, those "
     "found %2 (3 per letter, 2 per conjunction).\n"},
};

inline constexpr VerdictPhrases kCnfVerdictPhrases{
    {"Ответ — одна из кратчайших КНФ; её место в списке видно на шаге 10.\n",
     "The answer is one of the shortest CNFs; its place in the list shows at step 10.\n"},
    {"Ответ — кратчайшая КНФ, № %1 из %2 в списке программы.\n",
     "The answer is a shortest CNF, no. %1 of %2 in the program's list.\n"},
    {"Ответ равен функции, но это не кратчайшая КНФ: стоимость %1, у кратчайших %2 (3 за букву, 2 "
     "за дизъюнкцию).\n",
     "The answer is the function, but not a shortest CNF: it costs %1, the shortest cost %2 (3 "
     "per letter, 2 per clause).\n"},
    {"Дизъюнкция %1 обходится без буквы %2.\n", "The clause %1 does without the letter %2.\n"},
    {"Дизъюнкцию %1 можно опустить: её нули покрыты остальными.\n",
     "The clause %1 can be left out: its zeros are covered by the others.\n"},
    {"Дизъюнкцию %1 можно опустить: она не покрывает ни одной строки, где функция равна 0, "
     "только безразличные строки.\n",
     "The clause %1 can be left out: it covers no row where the function is 0, only "
     "don't-care rows.\n"},
    {"Ни одна буква и ни одна дизъюнкция не лишние, но другой их выбор короче.\n",
     "No letter and no clause is redundant, but another choice of them is shorter.\n"},
    {"Ответ равен функции, но длиннее кратчайших найденных КНФ: стоимость %1, у найденных %2 (3 "
     "за букву, 2 за дизъюнкцию).\n",
     "The answer is the function, but longer than the shortest CNFs found: it costs %1, those "
     "found %2 (3 per letter, 2 per clause).\n"},
};

// While the shortest forms that the answer is compared with are being searched for.
inline constexpr Phrase kJudging{"Ответ равен функции; ищу кратчайшие формы, чтобы сравнить…\n",
                                 "The answer is the function; searching for the shortest forms "
                                 "to compare it with…\n"};

// After a search that stopped before it proved the least cost. %1 the answer's cost
inline constexpr Phrase kAsShortAsFound{
    "Ответ равен функции и не длиннее кратчайших найденных форм (стоимость %1), но поиск "
    "остановлен раньше, чем доказал, что короче нет.\n",
    "The answer is the function and no longer than the shortest forms found (it costs %1), but "
    "the search stopped before it proved that none is shorter.\n"};
// After a search that a limit or a cancel stopped once it knew the least cost. %1 the cost
inline constexpr Phrase kShortestUnlisted{
    "Ответ — одна из кратчайших форм (стоимость %1), но её нет среди тех, что поиск успел найти.\n",
    "The answer is one of the shortest forms (it costs %1), though not among those the search "
    "found before it stopped.\n"};
inline constexpr Phrase kNoneFound{
    "Ответ равен функции; поиск остановлен раньше, чем нашёл хоть одну кратчайшую форму, и длина "
    "ответа не оценена.\n",
    "The answer is the function; the search stopped before it found any shortest form, so the "
    "answer's length is not judged.\n"};

inline constexpr Phrase kQuotedTerm{"«%1»", "“%1”"};

inline constexpr Phrase kOr{" или ", " or "};

inline constexpr Phrase kDiffers{"Ответ задаёт другую функцию.\n",
                                 "The answer is another function.\n"};

// %1 the row, %2 its bits, %3 the function's value, %4 the answer's
inline constexpr Phrase kDifferingRow{"Строка %1 (%2): функция %3, ответ %4.\n",
                                      "Row %1 (%2): the function is %3, the answer %4.\n"};

}  // namespace mincard
