// Shared by the window tests: finding a window's controls, answering its modal dialogs,
// reading and selecting the grid's cells, a shown main window, and for the display
// settings window a fixture whose dialogs the test answers.
#pragma once

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/grid/fixed_cells_table.h"
#include "app/session/window_session.h"
#include "app/window/legend_dialogs.h"
#include "app/window/main_window.h"
#include "app/window/settings_dialog.h"
#include "app/window/spin_edit.h"
#include "display/legends.h"

using mincard::FixedCellsTable;
using mincard::MainWindow;
using mincard::SpinEdit;

// How many times longer the window's work may take in the sanitizer build, where every
// memory access is checked, than the figures that users see.
#ifdef MINCARD_SANITIZED
inline constexpr int kSlowdown = 5;
#else
inline constexpr int kSlowdown = 1;
#endif

// The processor time that every thread of the program has spent since the clock started.
// Unlike the time that passes, it does not grow when other programs share the processor,
// so a bound on it holds on a busy machine too.
class ProcessorClock {
 public:
  ProcessorClock() { Restart(); }
  void Restart();
  double ElapsedMs() const;

 private:
  double startMs_ = 0;
};

// A control of the window by its object name; the test stops when there is none.
template <class T>
T* Child(const QWidget& window, const char* name) {
  T* child = window.findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no control named %s", name);
  return child;
}

// What a wait of WhenModal came to: whether its modal window opened and the action ran.
class ModalWait {
 public:
  bool Answered() const { return *answered_; }
  void SetAnswered() const { *answered_ = true; }

 private:
  std::shared_ptr<bool> answered_ = std::make_shared<bool>(false);
};

// Runs action on the next modal window once it has opened; a dialog that the action
// left open is then cancelled, so that a failing test cannot hang. The wait belongs to
// scope and ends with it, or after the time limit, so that it never answers the dialog
// of a later test. Call it just before the command that opens the dialog.
template <typename Action>
ModalWait WhenModal(QObject* scope, Action action, int timeLimitMs = 10000) {
  auto* poll = new QTimer(scope);
  poll->setInterval(5);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  const ModalWait wait;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, timeLimitMs, action, wait] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && clock->elapsed() < timeLimitMs) return;
    poll->stop();
    poll->deleteLater();
    if (!modal) return;
    wait.SetAnswered();
    action(modal);
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      if (dialog == modal) dialog->reject();
    }
  });
  poll->start();
  return wait;
}

// Runs the command, which opens a modal window, and the action on that window once it
// is open; the test stops, naming the window, when none opened. The wait ends with the
// command, so that it never answers a later window.
template <typename Command, typename Action>
void AnswerModal(const char* window, Command command, Action action) {
  QObject scope;
  const ModalWait wait = WhenModal(&scope, action);
  command();
  if (!wait.Answered()) qFatal("%s did not open", window);
}

// Answers the window's question about a change to the function that is not saved with
// "Не сохранять"; the test stops when the window is not that question, or it stayed open.
void DiscardChanges(QWidget* modal);

// Runs the command, which replaces or closes a function the user changed: the window
// asks first whether to save it, and the test lets it go. The test stops when the window
// did not ask.
template <typename Command>
void Discarding(Command command) {
  AnswerModal("the question about the unsaved function", command, DiscardChanges);
}

// Runs the command, which asks first about the changed function and then opens a window:
// the question is let go, and the action runs on the window that opens after it. The
// test stops when the question or that window did not come.
template <typename Command, typename Action>
void AnswerModalAfterDiscarding(const char* window, Command command, Action action) {
  QObject scope;
  ModalWait next;
  const ModalWait asked = WhenModal(&scope, [&scope, &next, action](QWidget* modal) {
    DiscardChanges(modal);
    next = WhenModal(&scope, action);
  });
  command();
  if (!asked.Answered()) qFatal("the window did not ask about the unsaved function");
  if (!next.Answered()) qFatal("%s did not open", window);
}

// Presses OK, as Return does; the test stops, naming the dialog, when the dialog refused
// what it was given and stayed open.
void Accept(QDialog& dialog, const char* name);

// Puts the name into the file dialog's name box, as pasted, and presses its Open or Save
// button. Typed, the name would open the completer's popup, which takes the next key or
// click; selectFile() leaves the box as it was once the box has the focus. The test stops
// when the window is not a file dialog, or it did not take the name and stayed open.
void ChooseFile(QWidget* modal, const QString& name);

// The text of a grid cell.
QString CellText(const QAbstractItemView& grid, int row, int column);
// The texts of one grid column below the header, joined.
QString ColumnText(const QAbstractItemView* grid, int column);
// Makes the cell current and selects it alone, as a click does.
void SetCurrentCell(QAbstractItemView& grid, int row, int column);
// Adds the block of cells to the selection, as a drag does.
void SelectRange(QAbstractItemView& grid, int top, int left, int bottom, int right);
// The rectangle of a cell in the grid's viewport.
QRect CellRect(const QAbstractItemView& grid, int row, int column);

// The widget of the grid under the cell's middle: the fixed cells lie over the others.
QWidget* WidgetOver(FixedCellsTable& grid, int row, int column);
// The tooltip that the grid shows with the mouse over the cell's middle.
QString ShownToolTip(FixedCellsTable& grid, int row, int column);

// Replaces the spin box's text by typing, as the user does.
void Type(QAbstractSpinBox* spin, const QString& text);

// Keeps the settings of the program under test (the language, the legend and the map
// shown) in the folder, under the program's own name, and never in the user's settings.
void KeepSettingsIn(const QString& folder);
// Removes the program's settings file: the next window starts without a choice kept.
void ForgetSettings();

// The next step, by the menu's command (its message box at the last step is the caller's).
void StepOn(MainWindow& window);

// The session that the window shows, found by its name as the tests find widgets.
const mincard::Session& SessionOf(const QWidget& window);

// The built-in Russian text of a step as the memo shows it, and the note on don't-care
// rows that follows it (empty for a step without one).
QString BuiltInMemo(int step, mincard::NormalForm form = mincard::NormalForm::Dnf);
QString DontCareNoteOf(int step, mincard::NormalForm form = mincard::NormalForm::Dnf);

// Next by its button; the answers' message box is given to answersBox, or closed. The
// test stops when the step did not change, or the box did not come with the answers.
void PressNext(MainWindow& window, const std::function<void(QWidget*)>& answersBox = nullptr);
// Next until the answers are listed, then the main window made active again.
void RunToTheAnswers(MainWindow& window);
// Runs the steps after the current one up to the last one given (a number, 0 to 10); the
// message box of step 10 is given to answersBox, or closed. The test stops when the
// window stopped at another step, or the box did not come.
void RunTo(MainWindow& window, int lastStep,
           const std::function<void(QWidget*)>& answersBox = nullptr);
// Presses the key as a shortcut of the window, made active first.
void PressShortcut(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers);

enum class FunctionDialog { Number, Formula };
// Enters the function by its number (Ctrl+Q) or as a formula (Ctrl+F) and presses OK; the
// test stops when the dialog did not open or refused the text.
void EnterFunction(MainWindow& window, FunctionDialog dialog, const QString& text);
// Clicks the answer's line in the list.
void ClickAnswer(QAbstractItemView& list, int row);

// The symmetric function of seven variables that is 1 where three or four of them are:
// its search runs for minutes.
mincard::BooleanFunction LongSearch();
// The window at the step before the last with the function.
void WalkToTheSearch(MainWindow& window, const mincard::BooleanFunction& function);
// Next by its button, where the step searches on its own thread: no box comes at once.
void ClickNext(MainWindow& window);

// A shown main window that reads its step texts from a directory without messages.txt.
class ShownWindow {
 public:
  ShownWindow();
  MainWindow& operator*() { return window_; }
  MainWindow* operator->() { return &window_; }

 private:
  // The window's settings go to Qt's test folder, never the user's.
  struct TestPaths {
    TestPaths() { QStandardPaths::setTestModeEnabled(true); }
  };
  TestPaths testPaths_;
  QTemporaryDir messages_;
  MainWindow window_;
};

namespace mincard::testing {

// Answers the display settings window's dialogs as a test tells it to, and records how
// they were asked.
class ScriptedDialogs : public LegendDialogs {
 public:
  std::optional<QColor> ChooseColor(QWidget*, const QColor& start) override;
  std::optional<QString> ChooseFile(QWidget*, const QString& lastName,
                                    mincard::FileChoice purpose) override;

  std::optional<QColor> colourAnswer;
  std::optional<QString> fileAnswer;
  QList<QColor> colourStarts;
  QStringList fileStarts;
  QList<mincard::FileChoice> filePurposes;
};

// One test's display settings window, its dialogs and its folder.
struct WindowFixture {
  WindowFixture();

  QString Path(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  std::unique_ptr<QObject> scope = std::make_unique<QObject>();  // the waits of WhenModal
  ScriptedDialogs* dialogs;                                      // owned by form
  std::unique_ptr<SettingsDialog> form;
};

LegendTable Defaults();
// A table unlike the defaults in every entry.
LegendTable Sample();
// The table's 45 bytes in the settings file.
QByteArray Bytes(const LegendTable& table);
// What the window's controls hold.
LegendTable Shown(const SettingsDialog& form);
void WriteFile(const QString& name, const QByteArray& content);
QByteArray ReadFile(const QString& name);

}  // namespace mincard::testing
