/*
 * Watches the application's events and turns a key press that equals an enabled entry's shortcut
 * into that entry's trigger.
 */
#include "app/window/language_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace mincard {

LanguageKeys::LanguageKeys(QList<QAction*> entries, QObject* parent)
    : QObject(parent), entries_(std::move(entries)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool LanguageKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const QKeySequence pressed(key->keyCombination());
  for (QAction* entry : entries_) {
    if (entry->isEnabled() && entry->shortcut() == pressed) {
      // A held key repeats its press; the repeats are consumed here without a trigger, so the
      // language is switched once.
      if (!key->isAutoRepeat()) entry->trigger();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mincard
