/*
 * Turns a cell state code into its category's caption, taken from one of two tables, one worded
 * for conjunctions and one for disjunctions. Both hold untranslated literals in the same state
 * order, so one position serves either, and the translation is looked up at each call.
 */
#include "display/category_captions.h"

#include <QCoreApplication>
#include <array>

#include "display/legends.h"

namespace mincard {

namespace {

// In the order of LegendTable::kStates: csZero to csMulti, then csDontCare.
constexpr std::array<const char*, LegendTable::kCount> kCaptions = {
    QT_TRANSLATE_NOOP("CategoryCaptions", "Конъюнкции, стоящие на \"нулевых\" строках"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Конъюнкции, имеющиеся на \"нулевых\" строках"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "\"Длинные\" конъюнкции"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Уникальные конъюнкции"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Уникальные конъюнкции (на других строках)"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Скрытые уникальными конъюнкциями"),
    // Two blanks, as the window always had.
    QT_TRANSLATE_NOOP("CategoryCaptions", "Неуникальные конъюнкции  на других строках"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Неуникальные конъюнкции"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Безразличные строки"),
};

// Matches kCaptions entry by entry, so a category added or moved must change at the same place in
// both. A missing last entry would still compile and leave a null pointer.
constexpr std::array<const char*, LegendTable::kCount> kCnfCaptions = {
    QT_TRANSLATE_NOOP("CategoryCaptions", "Дизъюнкции, стоящие на \"единичных\" строках"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Дизъюнкции, имеющиеся на \"единичных\" строках"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "\"Длинные\" дизъюнкции"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Уникальные дизъюнкции"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Уникальные дизъюнкции (на других строках)"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Скрытые уникальными дизъюнкциями"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Неуникальные дизъюнкции на других строках"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Неуникальные дизъюнкции"),
    QT_TRANSLATE_NOOP("CategoryCaptions", "Безразличные строки"),
};

}  // namespace

QString CategoryCaption(int state, NormalForm form) {
  // The position below indexes the array without a bounds check, so other states must leave here.
  if (!LegendTable::IsCategory(state)) return {};
  const auto& captions = form == NormalForm::Dnf ? kCaptions : kCnfCaptions;
  // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the caption stays
  // untranslated.
  return QCoreApplication::translate(
      "CategoryCaptions", captions[static_cast<std::size_t>(LegendTable::Position(state))]);
}

}  // namespace mincard
