/*
 * Opens the first menu from a shortcut owned by the window, reading the menu bar at each press; an
 * empty bar is simply ignored.
 */
#include "app/window/menu_key.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace mincard {

void AddMenuKey(QMainWindow& window) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F10), &window);
  key->setObjectName(QStringLiteral("menuKey"));
  QObject::connect(key, &QShortcut::activated, &window, [&window] {
    QMenuBar* bar = window.menuBar();
    const QList<QAction*> menus = bar->actions();
    if (!menus.isEmpty()) bar->setActiveAction(menus.front());
  });
}

}  // namespace mincard
