// The commands for practice: "Алгоритм → Проверить ответ…" (checkAnswerAction, Ctrl+K), which
// judges a student's own answer at any step, and "Файл → Листок заданий…"
// (exerciseSheetAction), which prints a sheet of exercises with its key or saves it as
// PDF. The sheet's dialog is modal; the check's is not, so that the card can be scrolled
// and stepped on beside it: it opens clear of the card and the map where the screen has
// room, a second command brings it to the front, and the grid scrolls to the first row
// where the answer differs.
#pragma once

class QAbstractItemView;
class QMenu;
class QWidget;

namespace mincard {

class WindowSession;

// The views that the check keeps in sight: the grid of the truth table or the card, and
// the map beside it.
struct CheckedViews {
  QAbstractItemView& Grid;
  const QWidget& Map;
};

void AddPracticeCommands(QWidget& window, QMenu& fileMenu, QMenu& methodMenu,
                         WindowSession& session, CheckedViews views);

}  // namespace mincard
