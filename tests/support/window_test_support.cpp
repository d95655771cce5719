/*
 * Drives the program's windows as a user would and reads back what they show. The helpers find
 * controls by object name, send them Qt test events, and end the whole run with qFatal when a
 * window does not react, since a modal dialog left open or a step that does not advance would
 * otherwise hang the test. Walks through the steps go through PressNext or RunTo, which hand the
 * box of the answers to AnswerModal. The last part serves the settings dialog: scripted replies in
 * place of its choosers, sample legend tables, and file reading and writing.
 */
#include "window_test_support.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <ctime>

#include "app/files/settings_store.h"
#include "entry/function_column.h"
#include "texts/step_phrases.h"

QString CellText(const QAbstractItemView& grid, int row, int column) {
  return grid.model()->index(row, column).data().toString();
}

QString ColumnText(const QAbstractItemView* grid, int column) {
  QString text;
  // Row 0 is left out, so the text begins with the cell below it.
  for (int row = 1; row < grid->model()->rowCount(); ++row) text += CellText(*grid, row, column);
  return text;
}

QWidget* WidgetOver(FixedCellsTable& grid, int row, int column) {
  // The cell's rectangle is in the viewport's coordinates while childAt expects the grid's own,
  // hence the mapping. The result is null when the point lies outside the grid.
  return grid.childAt(grid.viewport()->mapTo(&grid, CellRect(grid, row, column).center()));
}

QString ShownToolTip(FixedCellsTable& grid, int row, int column) {
  // An earlier tip is hidden first, so that its text is not taken for this cell's.
  QToolTip::hideText();
  QWidget* target = WidgetOver(grid, row, column);
  if (!target) return {};
  const QPoint global = grid.viewport()->mapToGlobal(CellRect(grid, row, column).center());
  // The event goes to the widget on top of the cell, which may not be the viewport, so the point
  // is converted to that widget's coordinates.
  QHelpEvent event(QEvent::ToolTip, target->mapFromGlobal(global), global);
  QCoreApplication::sendEvent(target, &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void SetCurrentCell(QAbstractItemView& grid, int row, int column) {
  grid.selectionModel()->setCurrentIndex(grid.model()->index(row, column),
                                         QItemSelectionModel::ClearAndSelect);
}

// Adds the rectangle, both corners included, to what is already selected and leaves the current
// cell alone, whereas SetCurrentCell replaces the selection.
void SelectRange(QAbstractItemView& grid, int top, int left, int bottom, int right) {
  const QAbstractItemModel* model = grid.model();
  grid.selectionModel()->select(
      QItemSelection(model->index(top, left), model->index(bottom, right)),
      QItemSelectionModel::Select);
}

QRect CellRect(const QAbstractItemView& grid, int row, int column) {
  return grid.visualRect(grid.model()->index(row, column));
}

void Type(QAbstractSpinBox* spin, const QString& text) {
  spin->setFocus();
  // Selecting everything first makes the typed text replace the old value. With an empty text no
  // key would follow to replace it, so Backspace clears the field instead.
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(spin, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(spin, text);
  }
}

void KeepSettingsIn(const QString& folder) {
  mincard::SetSettingsFolder(folder);
  QCoreApplication::setApplicationName(QStringLiteral("mincard"));
}

namespace {

// Processor time used by all threads of the process, in milliseconds: 2 s and 500,000,000 ns give
// 2500. Time spent waiting does not count, and several busy threads can add up to more than the
// clock on the wall.
double ProcessorMsNow() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void ProcessorClock::Restart() {
  startMs_ = ProcessorMsNow();
}

double ProcessorClock::ElapsedMs() const {
  return ProcessorMsNow() - startMs_;
}

void ForgetSettings() {
  // The result is ignored, so having no settings file yet is not an error.
  QFile::remove(mincard::SettingsFilePath());
}

// A dialog may refuse its input in accept and remain open; ending the run here names the dialog at
// fault instead of leaving its modal loop waiting.
void Accept(QDialog& dialog, const char* name) {
  dialog.accept();
  if (dialog.isVisible()) qFatal("%s refused its input and stayed open", name);
}

void DiscardChanges(QWidget* modal) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (!box || box->objectName() != QStringLiteral("unsavedBox")) {
    qFatal("the window that opened is not the question about the unsaved function");
  }
  QTest::mouseClick(box->button(QMessageBox::Discard), Qt::LeftButton);
  if (box->isVisible()) qFatal("the question about the unsaved function stayed open");
}

void ChooseFile(QWidget* modal, const QString& name) {
  // The two child names are those of Qt's own file dialog. A native dialog has no such children,
  // so the program must be using Qt's for this to work.
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (!dialog || !edit || !buttons) qFatal("the window that opened is not a file dialog");
  // The button box holds Save or Open according to the dialog's mode, so asking for the other one
  // would give null.
  const bool save = dialog->acceptMode() == QFileDialog::AcceptSave;
  edit->setText(name);
  QTest::mouseClick(buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open),
                    Qt::LeftButton);
  if (dialog->isVisible()) qFatal("the file dialog did not take %s", qPrintable(name));
}

namespace {

constexpr char kAnswersBox[] = "the message box of the answers";

void CloseBox(QWidget* box) {
  box->close();
}

}  // namespace

void PressNext(MainWindow& window, const std::function<void(QWidget*)>& answersBox) {
  const mincard::Step before = window.CurrentStep();
  const auto click = [&window] {
    QTest::mouseClick(Child<QPushButton>(window, "nextButton"), Qt::LeftButton);
  };
  // The step from CollectChoices to the last one brings up the box of the answers, so this click
  // is passed to AnswerModal with the handler for the box; without a handler the box is just
  // closed.
  if (before == mincard::Step::CollectChoices) {
    AnswerModal(kAnswersBox, click, answersBox ? answersBox : CloseBox);
  } else {
    click();
  }
  // RunToTheAnswers repeats this call until the last step, and would loop for ever if a press that
  // changed nothing were let through.
  if (window.CurrentStep() == before) {
    qFatal("Next did not go on from step %d", mincard::StepNumber(before));
  }
}

void RunToTheAnswers(MainWindow& window) {
  while (window.CurrentStep() != mincard::kLastStep) PressNext(window);
  window.activateWindow();  // the offscreen platform leaves it inactive after a dialog
  if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window is not active");
}

// The Russian lines of the step's built-in phrase, joined by line breaks. The step indexes the
// table directly, so it must be a valid step number.
QString BuiltInMemo(int step, mincard::NormalForm form) {
  const mincard::StepPhraseTable& table =
      form == mincard::NormalForm::Dnf ? mincard::kDnfStepPhrases : mincard::kCnfStepPhrases;
  const mincard::StepPhrase& phrase = table[static_cast<std::size_t>(step)];
  QStringList lines;
  for (std::size_t i = 0; i < phrase.LineCount(); ++i) {
    lines << QString::fromStdString(std::string(phrase.Lines[i].Russian));
  }
  return lines.join(QLatin1Char('\n'));
}

QString DontCareNoteOf(int step, mincard::NormalForm form) {
  return QString::fromStdString(
      std::string(mincard::DontCareNotes(form)[static_cast<std::size_t>(step)].Russian));
}

const mincard::Session& SessionOf(const QWidget& window) {
  return Child<mincard::WindowSession>(window, "windowSession")->Get();
}

void StepOn(MainWindow& window) {
  // Triggering a disabled action does nothing, and no check is made here; RunTo compares the step
  // before and after.
  Child<QAction>(window, "nextAction")->trigger();
}

void RunTo(MainWindow& window, int lastStep, const std::function<void(QWidget*)>& answersBox) {
  // A window already at the step or past it is left as it is; this never walks back.
  if (mincard::StepNumber(window.CurrentStep()) >= lastStep) return;
  const auto run = [&window, lastStep] {
    while (mincard::StepNumber(window.CurrentStep()) < lastStep) {
      const mincard::Step before = window.CurrentStep();
      StepOn(window);
      if (window.CurrentStep() == before) {
        qFatal("the window did not go on from step %d", mincard::StepNumber(before));
      }
    }
  };
  // The whole run, not just its final step, goes inside AnswerModal, because the box opens
  // somewhere within it. A run that stops earlier meets no box and is made directly.
  if (lastStep >= mincard::StepNumber(mincard::kLastStep)) {
    AnswerModal(kAnswersBox, run, answersBox ? answersBox : CloseBox);
  } else {
    run();
  }
}

// A function of seven variables that is 1 where three or four of them are 1: row 7, binary 111,
// gives '1' and row 3 gives '0'. That makes 35 + 35 = 70 ones. A conjunction within it covers at
// most two rows, one of each kind, so the shortest DNF needs at least 35 of them.
mincard::BooleanFunction LongSearch() {
  std::string column;
  for (int row = 0; row < 128; ++row) {
    const int ones = std::popcount(static_cast<unsigned>(row));
    column += ones == 3 || ones == 4 ? '1' : '0';
  }
  return *mincard::ReadFunctionColumn(column).Function;
}

void WalkToTheSearch(MainWindow& window, const mincard::BooleanFunction& function) {
  window.StartWith(function);
  while (mincard::StepAfter(window.CurrentStep()) != mincard::kLastStep) PressNext(window);
}

void ClickNext(MainWindow& window) {
  // Unlike PressNext, neither waits for a box nor checks that the step changed, which leaves the
  // caller to look at the window in between.
  QTest::mouseClick(Child<QPushButton>(window, "nextButton"), Qt::LeftButton);
}

void PressShortcut(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  window.activateWindow();  // the offscreen platform leaves it inactive after a dialog
  if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window is not active");
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

void EnterFunction(MainWindow& window, FunctionDialog dialog, const QString& text) {
  const bool byNumber = dialog == FunctionDialog::Number;
  const char* name = byNumber ? "the function number box" : "the formula dialog";
  AnswerModal(
      name,
      [&window, byNumber] {
        PressShortcut(window, byNumber ? Qt::Key_Q : Qt::Key_F, Qt::ControlModifier);
      },
      [name, text](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        auto* line = modal->findChild<QLineEdit*>(QStringLiteral("functionText"));
        // The handler tells the two dialogs apart by what opened, not by what was asked for: an
        // input dialog takes the text through its own setter, the other through its named line
        // edit.
        if (box) {
          box->setTextValue(text);
        } else if (line) {
          line->setText(text);
        } else {
          qFatal("%s is not the dialog that opened", name);
        }
        Accept(*qobject_cast<QDialog*>(modal), name);
      });
}

void ClickAnswer(QAbstractItemView& list, int row) {
  const QRect item = list.visualRect(list.model()->index(row, 0));
  // Item views receive the mouse on their viewport, and visualRect is given in its coordinates.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
}

// The path of messages_ is read while window_ is being built, so messages_ must be declared before
// window_ in the class.
ShownWindow::ShownWindow() : window_(QStringList{messages_.path()}) {
  window_.show();
  if (!QTest::qWaitForWindowActive(&window_)) qFatal("the main window did not become active");
}

namespace mincard::testing {

std::optional<QColor> ScriptedDialogs::ChooseColor(QWidget*, const QColor& start) {
  // No dialog opens: the starting colour is recorded for the test to inspect, and the answer set
  // beforehand is returned.
  colourStarts.append(start);
  return colourAnswer;
}

std::optional<QString> ScriptedDialogs::ChooseFile(QWidget*, const QString& lastName,
                                                   FileChoice purpose) {
  // Both lists grow by one in each call, so equal indexes describe the same request.
  fileStarts.append(lastName);
  filePurposes.append(purpose);
  return fileAnswer;
}

WindowFixture::WindowFixture() {
  auto scripted = std::make_unique<ScriptedDialogs>();
  // The plain pointer is taken before ownership moves into the form; it stays usable only as long
  // as the form keeps the object.
  dialogs = scripted.get();
  form = std::make_unique<SettingsDialog>(nullptr, std::move(scripted));
}

LegendTable Defaults() {
  LegendTable table;
  SetDefaultLegends(table);
  return table;
}

LegendTable Sample() {
  LegendTable table;
  // Each state gets its own colour, so entries that were swapped or lost show in a comparison:
  // state 2 gets 0x204060 and state 3 gets 0x306090. The mask keeps the figure within its
  // permitted bits.
  for (const int i : LegendTable::kStates) {
    table[i] = {static_cast<BgrColour>(0x102030 * i),
                static_cast<std::uint8_t>((i * 5) & kFigureBits)};
  }
  return table;
}

QByteArray Bytes(const LegendTable& table) {
  const LegendBytes bytes = EncodeLegends(table);
  // QByteArray copies the data here, so the result outlives the local array.
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), kLegendFileSize);
}

LegendTable Shown(const SettingsDialog& form) {
  LegendTable table;
  form.ControlsToLegends(table);
  return table;
}

void WriteFile(const QString& name, const QByteArray& content) {
  QFile file(name);
  // A failed check returns from this function alone; the caller runs on with the failure recorded.
  // The file is flushed and closed when it goes out of scope.
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(content), content.size());
}

QByteArray ReadFile(const QString& name) {
  QFile file(name);
  // A file that cannot be opened reads as empty, just like one without content.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace mincard::testing
