// The commands for practice: "Алгоритм → Проверить ответ…" (checkAnswerAction, Ctrl+K), which
// judges a student's own answer at any step, and "Файл → Листок заданий…"
// (exerciseSheetAction), which prints a sheet of exercises with its key or saves it as
// PDF. Both open their dialogs modally over the window.
#pragma once

class QMenu;
class QWidget;

namespace mincard {

class WindowSession;

void AddPracticeCommands(QWidget& window, QMenu& fileMenu, QMenu& methodMenu,
                         WindowSession& session);

}  // namespace mincard
