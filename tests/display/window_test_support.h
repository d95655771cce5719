// Shared by the tests of the display settings window: a window whose dialogs the test
// answers, a folder for its files, and sample legend tables.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "display/legend_dialogs.h"
#include "display/legends.h"
#include "display/legends_window.h"

namespace mincard::testing {

// Answers the window's dialogs as a test tells it to, and records how they were asked.
class ScriptedDialogs : public LegendDialogs {
 public:
  std::optional<QColor> ChooseColor(QWidget*, const QColor& start) override;
  std::optional<QString> ChooseFile(QWidget*, const QString& lastName) override;

  std::optional<QColor> colourAnswer;
  std::optional<QString> fileAnswer;
  QList<QColor> colourStarts;
  QStringList fileStarts;
};

// One test's window, its dialogs and its folder.
struct WindowFixture {
  WindowFixture();

  QString Path(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  std::unique_ptr<QObject> scope = std::make_unique<QObject>();  // see WhenModal
  ScriptedDialogs* dialogs;                                      // owned by form
  std::unique_ptr<TForm2> form;
};

LegendTable Defaults();
// A table unlike the defaults in every entry.
LegendTable Sample();
// The table's 40 bytes in the settings file.
QByteArray Bytes(const LegendTable& table);
// What the window's controls hold.
LegendTable Shown(const TForm2& form);
void WriteFile(const QString& name, const QByteArray& content);
QByteArray ReadFile(const QString& name);

// Runs `action` on the modal window as soon as its loop runs; a window that the action
// left open is then cancelled, so a failing test cannot hang. A call that no modal window
// answered ends with `scope`.
template <typename Action>
void WhenModal(QObject* scope, Action action) {
  QTimer::singleShot(0, scope, [action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    action(modal);
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
}

}  // namespace mincard::testing
