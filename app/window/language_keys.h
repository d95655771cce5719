// The keys of the language menu's entries (Ctrl+Shift+R, Ctrl+Shift+E) in every window of
// the program, the dialogs over the main window included. An entry's own shortcut works
// only while the main window is active and no modal dialog shadows it; a key press that
// reaches any other window is taken here and triggers the entry, and each dialog then
// writes its texts in the new language.
#pragma once

#include <QList>
#include <QObject>

class QAction;

namespace mincard {

class LanguageKeys : public QObject {
  Q_OBJECT

 public:
  // Watches the application's key presses for the entries' shortcuts while it lives.
  explicit LanguageKeys(QList<QAction*> entries, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QAction*> entries_;
};

}  // namespace mincard
