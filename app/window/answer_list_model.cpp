/*
 * Serves the session's answers to list views as numbered lines. The model keeps only the row
 * count: data reads the answers from the session at each request, and Show renews the count when
 * the session reports changed answers. A switch of language or notation keeps the rows and has
 * their lines read again.
 */
#include "app/window/answer_list_model.h"

#include "app/language/window_language.h"
#include "app/session/window_session.h"
#include "app/texts/answer_memo.h"
#include "app/texts/shown_notation.h"
#include "engine/answer_text.h"
#include "texts/answer_phrases.h"

namespace mincard {

AnswerListModel::AnswerListModel(const WindowSession& session, QObject* parent)
    : QAbstractListModel(parent), session_(session) {
  connect(&session_, &WindowSession::Changed, this, &AnswerListModel::Show);
  // The lines count the letters, and name a constant, in the window's language.
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, this, [this] {
    // With no rows, rows_ - 1 would be -1, which gives no valid index.
    if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1));
  });
  connect(&NotationSwitch::Instance(), &NotationSwitch::Switched, this, [this] {
    if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1));
  });
  Show(Changes{.Answers = true});
}

void AnswerListModel::Show(const Changes& changes) {
  if (!changes.Answers) return;
  const auto rows = static_cast<int>(session_.Get().Answers().size());
  // Empty before and after needs no reset; otherwise even an equal count resets the views, since
  // the answers behind it may differ.
  if (rows == 0 && rows_ == 0) return;
  beginResetModel();
  rows_ = rows;
  endResetModel();
}

int AnswerListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant AnswerListModel::data(const QModelIndex& index, int role) const {
  const std::span<const Answer> answers = session_.Get().Answers();
  // rows_ changes only in Show, so the session may for a moment hold fewer answers than the views
  // know of; both bounds are checked.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_ ||
      static_cast<std::size_t>(index.row()) >= answers.size()) {
    return {};
  }
  const Answer& answer = answers[static_cast<std::size_t>(index.row())];
  QString text =
      QStringLiteral("%1.  %2").arg(index.row() + 1).arg(ShownAnswerText(answer, UiLanguage()));
  // A constant answer has no letter.
  if (answer.Kind == AnswerKind::Disjunction) {
    text += QStringLiteral("   (%1)").arg(LettersText(LetterCount(answer)));
  }
  return text;
}

QString LettersText(int letters) {
  return QString::fromStdString(Counted(kLettersCount, letters).In(UiLanguage()));
}

}  // namespace mincard
