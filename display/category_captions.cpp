#include "display/category_captions.h"

#include <array>

#include "display/legends.h"

namespace mincard {

namespace {

// In the order of LegendTable::kStates: csZero to csMulti, then csDontCare.
constexpr std::array<const char*, LegendTable::kCount> kCaptions = {
    "Конъюнкции, стоящие на \"нулевых\" строках",
    "Конъюнкции, имеющиеся на \"нулевых\" строках",
    "\"Длинные\" конъюнкции",
    "Уникальные конъюнкции",
    "Уникальные конъюнкции (на других строках)",
    "Скрытые уникальными конъюнкциями",
    "Неуникальные конъюнкции  на других строках",  // two blanks, as the window always had
    "Неуникальные конъюнкции",
    "Безразличные строки",
};

}  // namespace

QString CategoryCaption(int state) {
  if (!LegendTable::IsCategory(state)) return {};
  return QString::fromUtf8(kCaptions[static_cast<std::size_t>(LegendTable::Position(state))]);
}

}  // namespace mincard
