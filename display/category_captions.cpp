#include "display/category_captions.h"

#include <array>

#include "display/legends.h"

namespace mincard {

namespace {

// In the order of the categories' codes, csZero first.
constexpr std::array<const char*, LegendTable::kLast - LegendTable::kFirst + 1> kCaptions = {
    "Конъюнкции, стоящие на \"нулевых\" строках",
    "Конъюнкции, имеющиеся на \"нулевых\" строках",
    "\"Длинные\" конъюнкции",
    "Уникальные конъюнкции",
    "Уникальные конъюнкции (на других строках)",
    "Скрытые уникальными конъюнкциями",
    "Неуникальные конъюнкции  на других строках",  // two blanks, as the window always had
    "Неуникальные конъюнкции",
};

constexpr std::array<const char*, LegendTable::kLast - LegendTable::kFirst + 1> kCnfCaptions = {
    "Дизъюнкции, стоящие на \"единичных\" строках",
    "Дизъюнкции, имеющиеся на \"единичных\" строках",
    "\"Длинные\" дизъюнкции",
    "Уникальные дизъюнкции",
    "Уникальные дизъюнкции (на других строках)",
    "Скрытые уникальными дизъюнкциями",
    "Неуникальные дизъюнкции на других строках",
    "Неуникальные дизъюнкции",
};

}  // namespace

QString CategoryCaption(int state, NormalForm form) {
  if (!LegendTable::IsCategory(state)) return {};
  const auto& captions = form == NormalForm::Dnf ? kCaptions : kCnfCaptions;
  return QString::fromUtf8(captions[static_cast<std::size_t>(state - LegendTable::kFirst)]);
}

}  // namespace mincard
