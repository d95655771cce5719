// The answers of step 10 as the list under the card shows them: each answer's number,
// its text and its length in letters.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <string>
#include <vector>

namespace mincard {

class AnswerListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // A copy of the answers of a function of varCount variables.
  void ShowAnswers(const std::vector<std::string>& answers, std::uint8_t varCount);
  void Clear();

  // The answer's own text.
  const std::string& Answer(int row) const { return answers_[static_cast<std::size_t>(row)]; }
  std::uint8_t VarCount() const { return varCount_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<std::string> answers_;
  std::uint8_t varCount_ = 0;
};

// "1 буква", "3 буквы", "10 букв".
QString LettersText(int letters);

}  // namespace mincard
