// The words of the method's steps in both languages: the explanation shown after each of
// the steps 0 to 9, for a DNF and for a CNF, line by line; the notes on don't-care rows
// that follow some of them; and the words around the answers of the last step. The
// window, mincard-cli and the page all take them from here.
#pragma once

#include <array>
#include <cstddef>

#include "engine/normal_form.h"
#include "texts/message.h"

namespace mincard {

// The steps that have an explanation: 0 to 9; the last step shows the answers instead.
inline constexpr int kExplainedSteps = 10;

// The lines of one step's explanation; the unused places are empty.
struct StepPhrase {
  std::array<Phrase, 4> Lines;

  constexpr std::size_t LineCount() const {
    std::size_t count = 0;
    while (count < Lines.size() && !Lines[count].Russian.empty()) ++count;
    return count;
  }
};

using StepPhraseTable = std::array<StepPhrase, kExplainedSteps>;

inline constexpr StepPhraseTable kDnfStepPhrases = {{
    {{{{"Задаём значения функции (это выполняется автоматически).",
        "We set the values of the function (this is done automatically)."}}}},
    {{{{"Заполняем таблицу.", "We fill in the table."}}}},
    {{{{"Вычёркнем \"нулевую\" строку, а также все вхождения всех конъюнкций этой строки.",
        "We strike out a \"zero\" row, and with it every occurrence of every conjunction of that "
        "row."}}}},
    {{{{"Вычёркиваем все \"нулевые\" строки и  все вхождения всех конъюнкций этих строк.",
        "We strike out all the \"zero\" rows and every occurrence of every conjunction of those "
        "rows."}}}},
    {{{{"В таблице остались конъюнкции, которые могут входить в минимальную ДНФ.",
        "The table now holds only the conjunctions that may enter a minimal DNF."},
       {"Ответ можно получить только перебором возможных вариантов.",
        "The answer can be found only by trying the possible choices."},
       {"Следующие шаги позволят уменьшить количество вариантов.",
        "The next steps cut down the number of choices."}}}},
    {{{{"В незачёркнутой строке оставим только самые короткие конъюнкции.",
        "In a row that is not struck out we keep only the shortest conjunctions."},
       {"\"Длинная\" конъюнкция равна \"короткой\" конъюнкции, умноженной на что-то, например:  "
        "A·B·C = (A·C)·B",
        "A \"long\" conjunction is a \"short\" conjunction multiplied by something, for example:  "
        "A·B·C = (A·C)·B"}}}},
    {{{{"Во всех незачёркнутых строках вычеркнем \"длинные\" конъюнкции. ",
        "In every row that is not struck out we strike out the \"long\" conjunctions."}}}},
    {{{{"Пометим конъюнкции, оставшиеся единственными на своих строках.",
        "We mark the conjunctions that are left alone in their rows."},
       {"Эти конъюнкции обязательно входят в любой вариант ответа.",
        "These conjunctions are part of every answer."}}}},
    {{{{"Выбросим все конъюнкции, находящиеся на строках, в которых встречаются помеченные "
        "конъюнкции",
        "We drop every conjunction that stands in a row holding a marked conjunction."}}}},
    {{{{"Теперь осталось выбрать конъюнкции так, чтобы на каждой незачёркнутой строке была по "
        "крайней мере одна выбранная конъюнкция.",
        "Now it remains to choose conjunctions so that every row that is not struck out holds at "
        "least one chosen conjunction."}}}},
}};

// The card of a CNF is that of the negation: its cells are the function's disjunctions,
// and it strikes the rows where the function is 1.
inline constexpr StepPhraseTable kCnfStepPhrases = {{
    {{{{"Задаём значения функции (это выполняется автоматически).",
        "We set the values of the function (this is done automatically)."}}}},
    {{{{"Заполняем таблицу. Для КНФ в клетках стоят дизъюнкции: буква с отрицанием там, где в "
        "номере строки 1, без отрицания — где 0.",
        "We fill in the table. For a CNF the cells hold disjunctions: a letter is negated where "
        "the row number has 1, and plain where it has 0."}}}},
    {{{{"Вычёркнем \"единичную\" строку, а также все вхождения всех дизъюнкций этой строки.",
        "We strike out a \"one\" row, and with it every occurrence of every disjunction of that "
        "row."}}}},
    {{{{"Вычёркиваем все \"единичные\" строки и все вхождения всех дизъюнкций этих строк.",
        "We strike out all the \"one\" rows and every occurrence of every disjunction of those "
        "rows."}}}},
    {{{{"В таблице остались дизъюнкции, которые могут входить в минимальную КНФ.",
        "The table now holds only the disjunctions that may enter a minimal CNF."},
       {"Каждая из них равна 0 на своей \"нулевой\" строке.",
        "Each of them is 0 on its own \"zero\" row."},
       {"Ответ можно получить только перебором возможных вариантов.",
        "The answer can be found only by trying the possible choices."},
       {"Следующие шаги позволят уменьшить количество вариантов.",
        "The next steps cut down the number of choices."}}}},
    {{{{"В незачёркнутой (\"нулевой\") строке оставим только самые короткие дизъюнкции.",
        "In a row that is not struck out (a \"zero\" row) we keep only the shortest "
        "disjunctions."},
       {"\"Длинная\" дизъюнкция равна \"короткой\" дизъюнкции, сложенной с чем-то, например:  "
        "A+B+C = (A+C)+B",
        "A \"long\" disjunction is a \"short\" disjunction with something added, for example:  "
        "A+B+C = (A+C)+B"}}}},
    {{{{"Во всех незачёркнутых (\"нулевых\") строках вычеркнем \"длинные\" дизъюнкции.",
        "In every row that is not struck out (every \"zero\" row) we strike out the \"long\" "
        "disjunctions."}}}},
    {{{{"Пометим дизъюнкции, оставшиеся единственными на своих строках.",
        "We mark the disjunctions that are left alone in their rows."},
       {"Эти дизъюнкции обязательно входят в любой вариант ответа.",
        "These disjunctions are part of every answer."}}}},
    {{{{"Выбросим все дизъюнкции, находящиеся на строках, в которых встречаются помеченные "
        "дизъюнкции",
        "We drop every disjunction that stands in a row holding a marked disjunction."}}}},
    {{{{"Теперь осталось выбрать дизъюнкции так, чтобы на каждой незачёркнутой (\"нулевой\") "
        "строке была по крайней мере одна выбранная дизъюнкция.",
        "Now it remains to choose disjunctions so that every row that is not struck out (every "
        "\"zero\" row) holds at least one chosen disjunction."}}}},
}};

// What a step does with the don't-care rows, said after its explanation when the
// function has some; empty for a step that treats them as the other rows.
using DontCareNoteTable = std::array<Phrase, kExplainedSteps>;

inline constexpr Phrase kTruthTableDontCareNote{
    "Знак \"-\" отмечает безразличную строку: значение функции на ней не задано (его вводят "
    "знаком -, x или *).",
    "The sign \"-\" marks a don't-care row: the function's value there is not given (it is "
    "typed as -, x or *)."};
inline constexpr Phrase kDnfStrikeDontCareNote{
    "Безразличные строки не вычёркиваются: их конъюнкции остаются, если их не вычеркнула "
    "\"нулевая\" строка, и через них могут расти конъюнкции строк, где функция равна 1.",
    "The don't-care rows are not struck out: their conjunctions stay unless a \"zero\" row "
    "struck them out, and through them the conjunctions of the rows where the function is 1 "
    "can grow."};

inline constexpr DontCareNoteTable kDnfDontCareNotes = {{
    kTruthTableDontCareNote,
    {"Безразличные строки отмечены своим знаком. Покрывать их не нужно, но их конъюнкции могут "
     "войти в ответ.",
     "The don't-care rows are marked with a sign of their own. They need not be covered, but "
     "their conjunctions may enter the answer."},
    kDnfStrikeDontCareNote,
    kDnfStrikeDontCareNote,
    {},
    {},
    {},
    {"Безразличные строки уходят: их оставшиеся конъюнкции помечены знаком безразличных строк. "
     "Покрывать эти строки не нужно, и уникальных конъюнкций на них не ищут.",
     "The don't-care rows drop out: their remaining conjunctions are marked with the sign of the "
     "don't-care rows. These rows need not be covered, and no unique conjunctions are looked for "
     "on them."},
    {},
    {},
}};

// In a CNF the card's cells are disjunctions, the rows where the function is 1 are struck
// and those where it is 0 are covered.
inline constexpr Phrase kCnfStrikeDontCareNote{
    "Безразличные строки не вычёркиваются: их дизъюнкции остаются, если их не вычеркнула "
    "\"единичная\" строка, и через них могут расти дизъюнкции строк, где функция равна 0.",
    "The don't-care rows are not struck out: their disjunctions stay unless a \"one\" row "
    "struck them out, and through them the disjunctions of the rows where the function is 0 "
    "can grow."};

inline constexpr DontCareNoteTable kCnfDontCareNotes = {{
    kTruthTableDontCareNote,
    {"Безразличные строки отмечены своим знаком. Покрывать их не нужно, но их дизъюнкции могут "
     "войти в ответ.",
     "The don't-care rows are marked with a sign of their own. They need not be covered, but "
     "their disjunctions may enter the answer."},
    kCnfStrikeDontCareNote,
    kCnfStrikeDontCareNote,
    {},
    {},
    {},
    {"Безразличные строки уходят: их оставшиеся дизъюнкции помечены знаком безразличных строк. "
     "Покрывать эти строки не нужно, и уникальных дизъюнкций на них не ищут.",
     "The don't-care rows drop out: their remaining disjunctions are marked with the sign of the "
     "don't-care rows. These rows need not be covered, and no unique disjunctions are looked for "
     "on them."},
    {},
    {},
}};

// The notes of the form's steps.
constexpr const DontCareNoteTable& DontCareNotes(NormalForm form) {
  return form == NormalForm::Dnf ? kDnfDontCareNotes : kCnfDontCareNotes;
}

// A marked cell of the card, named: its category's caption (%1), the number of the step
// that made the mark (%2) and that step's headline (%3).
inline constexpr Phrase kMarkOfStep{"%1 — шаг %2: %3", "%1 — step %2: %3"};

}  // namespace mincard
