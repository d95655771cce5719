#include "app/grid/cell_names.h"

#include "entry/answer_notation.h"
#include "entry/function_column.h"

namespace mincard {

namespace {

// The conjunction of the row on the mask's letters, with bars; for a CNF the disjunction
// that is 0 on the row.
QString Letters(const Session& session, int row, std::uint8_t mask) {
  const Answer term{AnswerKind::Disjunction,
                    static_cast<std::uint8_t>(session.VarCount()),
                    {{static_cast<std::uint8_t>(row & mask), mask}},
                    session.Form()};
  return QString::fromStdString(AnswerIn(term, Notation::Bar));
}

}  // namespace

QString AccessibleCellName(const Session& session, int tableRow, int column, Language language) {
  if (tableRow < 0) return {};
  const int vars = session.VarCount();
  const auto all = static_cast<std::uint8_t>((1u << vars) - 1);
  if (!session.ShowsCard()) {
    if (column == vars) {
      // The function's value on the row's combination, whose letters stand as a DNF's.
      const Answer combination{AnswerKind::Disjunction,
                               static_cast<std::uint8_t>(vars),
                               {{static_cast<std::uint8_t>(tableRow), all}}};
      return QStringLiteral("F(%1) = %2")
          .arg(QString::fromStdString(AnswerIn(combination, Notation::Bar)))
          .arg(QLatin1Char(ValueCharacter(session.Function().Value(tableRow))));
    }
    const unsigned bit = session.GetCard().TopBit >> column;
    return QStringLiteral("%1 = %2")
        .arg(QChar('A' + column))
        .arg((tableRow & bit) != 0 ? QLatin1Char('1') : QLatin1Char('0'));
  }
  const Card& card = session.GetCard();
  if (tableRow >= card.CombCount || column < 0 || column >= card.CombCount) return {};
  const std::uint8_t mask = column == 0 ? all : card.ColumnOrder[column].Mask;
  QString name = Letters(session, tableRow, mask);
  const std::string note = session.MarkNote(tableRow, column, language);
  if (!note.empty()) name += QStringLiteral(", ") + QString::fromStdString(note);
  return name;
}

}  // namespace mincard
