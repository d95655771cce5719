// The headings of an exercise sheet in both languages, as text and as LaTeX.
#pragma once

#include "texts/message.h"

namespace mincard {

inline constexpr CountedPhrase kSheetFunctions{"%1 функция", "%1 функции", "%1 функций",
                                               "%1 function", "%1 functions"};

// After a count of functions: "of 4 variables".
inline constexpr CountedPhrase kSheetOfVariables{"%1 переменной", "%1 переменных", "%1 переменных",
                                                 "of %1 variable", "of %1 variables"};

// %1 the functions and their variables, %2 the seed
inline constexpr Phrase kTextHeading{"Листок заданий: %1, зерно %2\n",
                                     "Exercise sheet: %1, seed %2\n"};

inline constexpr Phrase kTextAgain{"Тот же листок: %1\n", "The same sheet again: %1\n"};

inline constexpr Phrase kKeyHeading{"Ответы", "Answers"};

inline constexpr Phrase kLatexHeading{"\\section*{Листок заданий: %1}\n",
                                      "\\section*{Exercise sheet: %1}\n"};

// %1 the seed, %2 the command in LaTeX
inline constexpr Phrase kLatexAgain{"Зерно %1, тот же листок: %2\n\n",
                                    "Seed %1, the same sheet again: %2\n\n"};

inline constexpr Phrase kLatexColumn{" Столбец значений дан от строки 0.\n",
                                     " Each column of values starts at row 0.\n"};

inline constexpr Phrase kLatexKeyHeading{"\\section*{Ответы}\n", "\\section*{Answers}\n"};

// The preamble's language packages: the Cyrillic fonts and the Russian rules of
// hyphenation, or the English ones. cmap, before the fonts, maps their letters to
// Unicode, so that the text copied from the PDF file reads as it prints.
inline constexpr Phrase kLatexLanguage{
    "\\usepackage{cmap}\n\\usepackage[T2A]{fontenc}\n\\usepackage[russian]{babel}\n",
    "\\usepackage{cmap}\n\\usepackage[T1]{fontenc}\n\\usepackage[english]{babel}\n"};

// The task, for each form, without and with don't-care rows.
inline constexpr Phrase kSheetTasks[2][2] = {
    {{"Найдите все кратчайшие ДНФ каждой функции.", "Find every shortest DNF of each function."},
     {"Найдите все кратчайшие ДНФ каждой функции (- — значение функции не важно).",
      "Find every shortest DNF of each function (- marks a row where the function's value does "
      "not matter)."}},
    {{"Найдите все кратчайшие КНФ каждой функции.", "Find every shortest CNF of each function."},
     {"Найдите все кратчайшие КНФ каждой функции (- — значение функции не важно).",
      "Find every shortest CNF of each function (- marks a row where the function's value does "
      "not matter)."}},
};

}  // namespace mincard
