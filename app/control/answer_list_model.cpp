/*
 * Feeds a list view with numbered answers and works out which conjunctions they all share.
 * ShowAnswers copies the answers and derives the shared ones inside one model reset, and Clear
 * empties both the same way, so views never see one without the other. data() writes a line anew
 * from the copies at each request, so a language switch only has to announce that the lines
 * changed.
 */
#include "app/control/answer_list_model.h"

#include <algorithm>

#include "app/control/answer_memo.h"
#include "app/control/window_language.h"
#include "engine/answer_text.h"
#include "engine/masks.h"
#include "texts/answer_phrases.h"

namespace mincard {

AnswerListModel::AnswerListModel(QObject* parent) : QAbstractListModel(parent) {
  // The lines count the letters, and name a constant, in the window's language.
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, this, [this] {
    if (!answers_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
  });
}

void AnswerListModel::ShowAnswers(const AnswerList& list) {
  beginResetModel();
  answers_.resize(list.Size());
  for (std::size_t i = 0; i < list.Size(); ++i) list.Read(i, answers_[i]);
  inEveryAnswer_ = ConjunctionsOfEveryAnswer(answers_);
  endResetModel();
}

void AnswerListModel::Clear() {
  if (answers_.empty()) return;
  beginResetModel();
  answers_.clear();
  inEveryAnswer_.clear();
  endResetModel();
}

int AnswerListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(answers_.size());
}

QVariant AnswerListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  const Answer& answer = AnswerAt(index.row());
  // The answer's text goes in last, so that a percent sign in it is not taken for a place to fill.
  QString text = QStringLiteral("%1.  %2").arg(index.row() + 1).arg(ShownAnswerText(answer));
  // A constant answer has no letter.
  if (answer.Kind == AnswerKind::Disjunction) {
    text += QStringLiteral("   (%1)").arg(LettersText(LetterCount(answer)));
  }
  return text;
}

std::vector<Conjunction> ConjunctionsOfEveryAnswer(const std::vector<Answer>& answers) {
  if (answers.empty()) return {};
  std::vector<Conjunction> common = answers.front().Conjunctions;
  // Conjunctions are only struck from the first answer's list, which keeps its order. Both mask
  // and row must agree: A and not-A share a mask, yet neither stands in for the other.
  for (const Answer& answer : answers) {
    std::erase_if(common, [&answer](const Conjunction& c) {
      return std::none_of(answer.Conjunctions.begin(), answer.Conjunctions.end(),
                          [&c](const Conjunction& held) {
                            return held.Mask == c.Mask && SameConjunction(c.Mask, c.Row, held.Row);
                          });
    });
    if (common.empty()) break;
  }
  return common;
}

QString LettersText(int letters) {
  return QString::fromStdString(Counted(kLettersCount, letters).In(UiLanguage()));
}

}  // namespace mincard
