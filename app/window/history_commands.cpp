/*
 * Adds the edit menu with undo and redo and ties it to the session. Triggering an entry calls the
 * session, whose signal Changed then sets again which of the two entries are enabled. The texts
 * are written once at the start and again at each switch of language.
 */
#include "app/window/history_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/language/window_language.h"
#include "app/session/window_session.h"

namespace mincard {

namespace {

void ShowTexts(QMenu& menu, QAction& undo, QAction& redo) {
  menu.setTitle(QCoreApplication::translate("HistoryCommands", "П&равка"));
  undo.setText(QCoreApplication::translate("HistoryCommands", "&Отменить"));
  undo.setStatusTip(QCoreApplication::translate("HistoryCommands",
                                                "Вернуть функцию, какой она была до изменения"));
  redo.setText(QCoreApplication::translate("HistoryCommands", "&Повторить"));
  redo.setStatusTip(
      QCoreApplication::translate("HistoryCommands", "Снова сделать отменённое изменение функции"));
}

}  // namespace

// The file menu should be on the menu bar before this is called, since the new menu finds its
// place by it.
void AddHistoryCommands(QMainWindow& window, QMenu& fileMenu, WindowSession& session) {
  auto* menu = new QMenu(&window);
  menu->setObjectName(QStringLiteral("editMenu"));
  auto* undo = menu->addAction(QString());
  undo->setObjectName(QStringLiteral("undoAction"));
  undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
  auto* redo = menu->addAction(QString());
  redo->setObjectName(QStringLiteral("redoAction"));
  redo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
  // After the menu "Файл".
  const QList<QAction*> bar = window.menuBar()->actions();
  const qsizetype file = bar.indexOf(fileMenu.menuAction());
  // With file and view on the bar, the index is 0 and the new menu goes before bar[1]. If the file
  // menu is last or not on the bar, the null makes Qt append the new one.
  window.menuBar()->insertMenu(file >= 0 && file + 1 < bar.size() ? bar[file + 1] : nullptr, menu);

  ShowTexts(*menu, *undo, *redo);
  // The menu is the context of the connection, so the lambda is no longer called once the menu and
  // its actions are gone.
  QObject::connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, menu,
                   [menu, undo, redo] { ShowTexts(*menu, *undo, *redo); });
  QObject::connect(undo, &QAction::triggered, &session, &WindowSession::Undo);
  QObject::connect(redo, &QAction::triggered, &session, &WindowSession::Redo);
  const auto showEnabled = [undo, redo, &session] {
    undo->setEnabled(session.Get().CanUndo());
    redo->setEnabled(session.Get().CanRedo());
  };
  // Called once by hand, because the entries need their right state before the first Changed
  // arrives. A disabled action ignores its shortcut too.
  showEnabled();
  QObject::connect(&session, &WindowSession::Changed, undo, showEnabled);
}

}  // namespace mincard
