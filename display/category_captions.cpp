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

}  // namespace

QString CategoryCaption(int state) {
  if (!LegendTable::IsCategory(state)) return {};
  return QString::fromUtf8(kCaptions[static_cast<std::size_t>(state - LegendTable::kFirst)]);
}

}  // namespace mincard
