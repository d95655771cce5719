// The answers of step 10 as the list under the card shows them: each answer's number,
// its text and its length in letters, in the window's language (the views are told that
// every line changed when it switches).
#pragma once

#include <QAbstractListModel>
#include <vector>

#include "engine/answer.h"
#include "engine/answer_list.h"

namespace mincard {

class AnswerListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit AnswerListModel(QObject* parent = nullptr);

  // Lists the answers of the list, read into the model's own memory.
  void ShowAnswers(const AnswerList& list);
  void Clear();

  // The answers listed, in their order.
  const std::vector<Answer>& Answers() const { return answers_; }
  // The conjunctions that every answer listed holds.
  const std::vector<Conjunction>& InEveryAnswer() const { return inEveryAnswer_; }
  const Answer& AnswerAt(int row) const { return answers_[static_cast<std::size_t>(row)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<Answer> answers_;
  std::vector<Conjunction> inEveryAnswer_;
};

// The conjunctions that each of the answers holds, in the order of the first; none when
// there is no answer. The unique conjunctions are among them, and with one answer all
// of its conjunctions are.
std::vector<Conjunction> ConjunctionsOfEveryAnswer(const std::vector<Answer>& answers);

// "1 буква", "3 буквы", "10 букв"; "1 letter", "10 letters" in English.
QString LettersText(int letters);

}  // namespace mincard
