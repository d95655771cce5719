#include "app/control/answer_list_model.h"

#include "engine/answer_reading.h"

namespace mincard {

void AnswerListModel::ShowAnswers(const std::vector<std::string>& answers, std::uint8_t varCount) {
  beginResetModel();
  answers_ = answers;
  varCount_ = varCount;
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
  const std::string& answer = Answer(index.row());
  QString text = QStringLiteral("%1.  %2").arg(index.row() + 1).arg(QString::fromStdString(answer));
  // A constant answer has no letter.
  const int letters = AnswerLetterCount(answer, varCount_);
  if (letters > 0) text += QStringLiteral("   (%1)").arg(LettersText(letters));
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
