// The panel under the card that lists the answers of step 10: a line with their count,
// the list with each answer's length in letters, and a line that names the colours of
// the answer chosen in the list. Choosing an answer (click, arrow keys) reports its
// number; Escape in the list clears the choice; "Копировать" (the list's context menu,
// or Ctrl+C in the list) asks for the chosen answer to be copied.
#pragma once

#include <QFrame>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "session/session.h"

class QLabel;
class QListView;

namespace mincard {

class AnswerListModel;
class WindowSession;

class AnswerPanel : public QFrame {
  Q_OBJECT

 public:
  explicit AnswerPanel(QWidget* parent = nullptr);

  void SetModel(AnswerListModel* model);
  // Shows the count and the legend of the session's answers from now on.
  void Follow(const WindowSession& session);
  QListView* List() const { return list_; }

  // The count line: how many answers the list holds, or that none could be listed.
  void ShowCount(int count, bool listed);
  // The legend line for answer number index as the card shows it; for no answer
  // (index -1), how the answers are shown.
  void ShowLegend(int index, std::span<const FramedConjunction> shown, std::uint8_t top,
                  NormalForm form);

 signals:
  // Another answer was chosen: its number, or -1 when the choice was cleared.
  void AnswerChosen(int index);
  // "Копировать" on answer number index.
  void AnswerCopyRequested(int index);

 protected:
  // A new language: the lines are written again in it.
  void changeEvent(QEvent* event) override;

 private:
  // What the legend line shows, kept to write it again in another language.
  struct LegendState {
    int Index = -1;
    std::vector<FramedConjunction> Shown;
    std::uint8_t Top = 0;
    NormalForm Form = NormalForm::Dnf;
  };

  void ShowTexts();
  void Show(const Changes& changes);

  const WindowSession* session_ = nullptr;

  std::optional<std::pair<int, bool>> countShown_;  // the count and whether it was listed
  std::optional<LegendState> legendShown_;
  QLabel* count_;
  QListView* list_;
  QLabel* legend_;
  QAction* copy_;
};

}  // namespace mincard
