// The captions of the card's cell categories in both languages: the display settings
// head each category's panel with its caption, and the card's tooltips and the legend
// beside the card name the marks by them. In the order of the categories' codes, from
// the zero rows' cells to the candidates, then the don't-care rows.
#pragma once

#include <array>

#include "texts/message.h"

namespace mincard {

inline constexpr int kMarkCaptionCount = 9;
using MarkCaptionTable = std::array<Phrase, kMarkCaptionCount>;

inline constexpr Phrase kDontCareRowsCaption{"Безразличные строки", "Don't-care rows"};

inline constexpr MarkCaptionTable kDnfMarkCaptions = {{
    {"Конъюнкции, стоящие на \"нулевых\" строках", "Conjunctions on \"zero\" rows"},
    {"Конъюнкции, имеющиеся на \"нулевых\" строках", "Conjunctions also found on \"zero\" rows"},
    {"\"Длинные\" конъюнкции", "\"Long\" conjunctions"},
    {"Уникальные конъюнкции", "Unique conjunctions"},
    {"Уникальные конъюнкции (на других строках)", "Unique conjunctions (on other rows)"},
    {"Скрытые уникальными конъюнкциями", "Hidden by unique conjunctions"},
    // Two blanks, as the window always had.
    {"Неуникальные конъюнкции  на других строках", "Non-unique conjunctions (on other rows)"},
    {"Неуникальные конъюнкции", "Non-unique conjunctions"},
    kDontCareRowsCaption,
}};

// The card of a CNF holds disjunctions and strikes the rows where the function is 1.
inline constexpr MarkCaptionTable kCnfMarkCaptions = {{
    {"Дизъюнкции, стоящие на \"единичных\" строках", "Disjunctions on \"one\" rows"},
    {"Дизъюнкции, имеющиеся на \"единичных\" строках", "Disjunctions also found on \"one\" rows"},
    {"\"Длинные\" дизъюнкции", "\"Long\" disjunctions"},
    {"Уникальные дизъюнкции", "Unique disjunctions"},
    {"Уникальные дизъюнкции (на других строках)", "Unique disjunctions (on other rows)"},
    {"Скрытые уникальными дизъюнкциями", "Hidden by unique disjunctions"},
    {"Неуникальные дизъюнкции на других строках", "Non-unique disjunctions (on other rows)"},
    {"Неуникальные дизъюнкции", "Non-unique disjunctions"},
    kDontCareRowsCaption,
}};

}  // namespace mincard
