// The menu "Правка" (editMenu) after "Файл": "Отменить" (undoAction, Ctrl+Z) takes the
// function back to the one before its last change, "Повторить" (redoAction,
// Ctrl+Shift+Z) does the change undone last again; each at step 0, as every change to
// the function is. The entries are enabled while the session has a function to go to.
#pragma once

class QMainWindow;
class QMenu;

namespace mincard {

class WindowSession;

void AddHistoryCommands(QMainWindow& window, QMenu& fileMenu, WindowSession& session);

}  // namespace mincard
