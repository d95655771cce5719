// The answers of step 10 as the list under the card shows them, read from the window's
// session: each answer's number, its text and its length in letters, in the window's
// language (the views are told that every line changed when it switches).
#pragma once

#include <QAbstractListModel>

namespace mincard {

struct Changes;
class WindowSession;

class AnswerListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit AnswerListModel(const WindowSession& session, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  void Show(const Changes& changes);

  const WindowSession& session_;
  int rows_ = 0;
};

// "1 буква", "3 буквы", "10 букв"; "1 letter", "10 letters" in English.
QString LettersText(int letters);

}  // namespace mincard
