#include "app/control/answer_list_model.h"

#include "engine/answer_text.h"

namespace mincard {

void AnswerListModel::ShowAnswers(const AnswerList& list) {
  beginResetModel();
  answers_.resize(list.Size());
  for (std::size_t i = 0; i < list.Size(); ++i) list.Read(i, answers_[i]);
  endResetModel();
}

void AnswerListModel::Clear() {
  if (answers_.empty()) return;
  beginResetModel();
  answers_.clear();
  endResetModel();
}

int AnswerListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(answers_.size());
}

QVariant AnswerListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  const Answer& answer = AnswerAt(index.row());
  QString text = QStringLiteral("%1.  %2")
                     .arg(index.row() + 1)
                     .arg(QString::fromStdString(AnswerText(answer)));
  // A constant answer has no letter.
  if (answer.Kind == AnswerKind::Disjunction) {
    text += QStringLiteral("   (%1)").arg(LettersText(LetterCount(answer)));
  }
  return text;
}

QString LettersText(int letters) {
  const int lastTwo = letters % 100;
  const int last = letters % 10;
  const bool teen = lastTwo >= 11 && lastTwo <= 14;
  const char* word = !teen && last == 1                ? "буква"
                     : !teen && last >= 2 && last <= 4 ? "буквы"
                                                       : "букв";
  return QStringLiteral("%1 %2").arg(letters).arg(QString::fromUtf8(word));
}

}  // namespace mincard
