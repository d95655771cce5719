/*
 * Puts the open, recent, save and save-as entries into the file menu and carries them out, keeping
 * the name of the file that the shown function belongs to. Opening goes through LetGo, which may
 * save first, and then Take, which reads the file, picks one function and hands it on by the
 * signal Opened. Both ways of saving end in SaveTo. After a successful read or write the name, the
 * session's saved mark and the recent list are updated in that order; a refused or cancelled step
 * leaves them as they were.
 */
#include "app/window/file_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

#include "app/files/file_dialog.h"
#include "app/files/function_files.h"
#include "app/files/safe_save.h"
#include "app/files/settings_store.h"
#include "app/language/window_language.h"
#include "app/session/window_session.h"

namespace mincard {

namespace {

// The titles and filters are functions, not constants, so that each call gives the text in the
// language in use at that moment.
QString OpenTitle() {
  return FileCommands::tr("Открыть функцию");
}

QString SaveTitle() {
  return FileCommands::tr("Сохранить функцию");
}

// For display only: on Windows the slashes become backslashes, while the names kept and passed on
// stay in Qt's form.
QString ShownName(const QString& fileName) {
  return QDir::toNativeSeparators(fileName);
}

// The filters of the dialogs: the program's own files, PLA files, and for opening both
// and any file.
QString OwnFilter() {
  return FileCommands::tr("Функция mincard (*.mincard)");
}

QString PlaFilter() {
  return FileCommands::tr("PLA логических программ (*.pla)");
}

}  // namespace

// The limit comes as a function because it can change while the window lives; ChooseOutput asks
// for it at each opening.
FileCommands::FileCommands(QMainWindow& window, QMenu& fileMenu, WindowSession& session,
                           std::function<int()> mostVars)
    : QObject(&window),
      window_(window),
      session_(session),
      mostVars_(std::move(mostVars)),
      open_(new QAction(&window)),
      recent_(new QMenu(&window)),
      save_(new QAction(&window)),
      saveAs_(new QAction(&window)) {
  open_->setObjectName(QStringLiteral("fileOpenAction"));
  open_->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  recent_->setObjectName(QStringLiteral("recentMenu"));
  save_->setObjectName(QStringLiteral("fileSaveAction"));
  save_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12));
  saveAs_->setObjectName(QStringLiteral("fileSaveAsAction"));
  saveAs_->setShortcut(QKeySequence(Qt::Key_F12));
  // First in the menu, before the pictures.
  QAction* first = fileMenu.actions().isEmpty() ? nullptr : fileMenu.actions().first();
  // Every insertion goes before the same old first action, so the entries end up in the order of
  // these calls. With an empty menu the anchor is null, and Qt then appends instead.
  fileMenu.insertAction(first, open_);
  fileMenu.insertMenu(first, recent_);
  fileMenu.insertAction(first, save_);
  fileMenu.insertAction(first, saveAs_);
  fileMenu.insertSeparator(first);

  connect(open_, &QAction::triggered, this, &FileCommands::AskOpen);
  connect(save_, &QAction::triggered, this, &FileCommands::Save);
  connect(saveAs_, &QAction::triggered, this, &FileCommands::SaveAs);
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, this, &FileCommands::ShowTexts);
  ShowTexts();
}

void FileCommands::ShowTexts() {
  open_->setText(FileCommands::tr("О&ткрыть…"));
  open_->setStatusTip(FileCommands::tr("Открыть функцию из файла"));
  recent_->setTitle(FileCommands::tr("&Недавние файлы"));
  save_->setText(FileCommands::tr("Со&хранить"));
  save_->setStatusTip(FileCommands::tr("Сохранить функцию в её файле"));
  saveAs_->setText(FileCommands::tr("Сохранить к&ак…"));
  saveAs_->setStatusTip(FileCommands::tr("Сохранить функцию в другом файле"));
  // The list is built again here too, so the constructor's call of ShowTexts is also what first
  // fills the submenu.
  ShowRecent();
}

void FileCommands::ShowRecent() {
  recent_->clear();
  const QStringList files = StoredSettings().RecentFiles;
  for (int i = 0; i < files.size(); ++i) {
    // Each entry's letter is its place; a & in the name stays a &.
    QString name = QFileInfo(files[i]).fileName();
    // Qt would take a single & as the mark of a shortcut letter and hide it. The name is put in by
    // the last arg, so a %1 inside it is not replaced.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* entry = recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    entry->setToolTip(ShownName(files[i]));
    entry->setStatusTip(ShownName(files[i]));
    const QString file = files[i];
    connect(entry, &QAction::triggered, this, [this, file] { Open(file); });
  }
  // With no recent files the submenu is greyed out rather than opening empty.
  recent_->setEnabled(!files.isEmpty());
}

// The name is made absolute because one from the command line may be relative, and would mean
// another file when the program next starts in another folder.
void FileCommands::Remember(const QString& fileName) {
  const QString absolute = QFileInfo(fileName).absoluteFilePath();
  ChangeSettings([&absolute](ProgramSettings& settings) {
    // Removing before prepending keeps a file from being listed twice: with a, b, c stored, saving
    // b gives b, a, c. The entries cut off at the end are the ones used longest ago.
    settings.RecentFiles.removeAll(absolute);
    settings.RecentFiles.prepend(absolute);
    while (settings.RecentFiles.size() > kMaxRecentFiles) settings.RecentFiles.removeLast();
  });
  ShowRecent();
}

// Tries the folder of the current file, then that of the most recent one, then the home folder.
QString FileCommands::StartFolder() const {
  if (!fileName_.isEmpty()) return QFileInfo(fileName_).absolutePath();
  const QStringList recent = StoredSettings().RecentFiles;
  return recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.first()).absolutePath();
}

void FileCommands::Refuse(const QString& title, const QString& reason) {
  QMessageBox::warning(&window_, title, reason);
}

// Save counts as consent only if the save itself succeeds, so a cancelled file dialog or a failed
// write stops the caller as Cancel does. Discard merely answers true and does not mark the session
// saved: if the caller then goes no further, the function still counts as unsaved and is asked
// about again.
bool FileCommands::LetGo() {
  if (!session_.Get().Unsaved()) return true;
  const QString question =
      fileName_.isEmpty()
          ? FileCommands::tr("Функция изменена и не сохранена в файле. Сохранить её?")
          : FileCommands::tr(
                "Функция изменилась после сохранения в файле «%1». Сохранить изменения?")
                .arg(QFileInfo(fileName_).fileName());
  QMessageBox box(QMessageBox::Question, SaveTitle(), question,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
  box.setObjectName(QStringLiteral("unsavedBox"));
  box.button(QMessageBox::Save)->setText(FileCommands::tr("&Сохранить"));
  box.button(QMessageBox::Discard)->setText(FileCommands::tr("&Не сохранять"));
  box.button(QMessageBox::Cancel)->setText(FileCommands::tr("&Отмена"));
  box.setDefaultButton(QMessageBox::Save);
  box.exec();
  if (box.clickedButton() == box.button(QMessageBox::Save)) return Save();
  return box.clickedButton() == box.button(QMessageBox::Discard);
}

void FileCommands::TakeFresh() {
  fileName_.clear();
  session_.MarkSaved();
}

void FileCommands::AskOpen() {
  if (!LetGo()) return;
  QFileDialog dialog(&window_, OpenTitle(), StartFolder());
  ListWithoutReading(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({FileCommands::tr("Функции (*.mincard *.pla)"), OwnFilter(), PlaFilter(),
                         FileCommands::tr("Все файлы (*)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // Calling Open here would put the question a second time to a user who has just chosen not to
  // save.
  Take(dialog.selectedFiles().first());  // what is unsaved was let go already
}

bool FileCommands::Open(const QString& fileName) {
  return LetGo() && Take(fileName);
}

// Everything that can refuse or be cancelled comes before the first change of state, so a failed
// opening keeps the old file name.
bool FileCommands::Take(const QString& fileName) {
  const OpenedFunctions opened = ReadFunctionsFile(fileName);
  if (opened.Functions.empty()) {
    Refuse(OpenTitle(), FileCommands::tr("Функция не открыта: %1.")
                            .arg(QString::fromStdString(opened.Error.In(UiLanguage()))));
    return false;
  }
  const std::optional<BooleanFunction> function = ChooseOutput(fileName, opened.Functions);
  if (!function) return false;
  fileName_ = fileName;
  emit Opened(*function, opened.FormGiven ? std::optional(opened.Form) : std::nullopt);
  // This must follow the signal: slots connected directly have run by now, so the mark falls on
  // the function just opened and not on the one it replaced.
  session_.MarkSaved();
  Remember(fileName);
  return true;
}

// Needs at least one function in outputs, which Take has checked. None means either that the user
// cancelled, without a message, or that the choice has too many variables, after a message.
std::optional<BooleanFunction> FileCommands::ChooseOutput(
    const QString& fileName, const std::vector<BooleanFunction>& outputs) {
  const auto count = static_cast<int>(outputs.size());
  int chosen = 1;
  if (count > 1) {
    bool ok = false;
    chosen = QInputDialog::getInt(&window_, OpenTitle(),
                                  FileCommands::tr("В файле «%1» выходов: %2. Какой открыть?")
                                      .arg(QFileInfo(fileName).fileName())
                                      .arg(count),
                                  1, 1, count, 1, &ok);
    if (!ok) return std::nullopt;
  }
  // The user counts from 1 and the vector from 0: answer 2 of 3 takes outputs[1]. A single
  // function skips the question, leaving chosen at 1 and the index at 0. Only the chosen output is
  // held to the limit, so a larger one beside it does no harm.
  const BooleanFunction& function = outputs[static_cast<std::size_t>(chosen - 1)];
  if (function.VarCount() > mostVars_()) {
    Refuse(OpenTitle(),
           FileCommands::tr(
               "Функция не открыта: в файле «%1» функция %2 переменных, а окно показывает функции "
               "от 1 до %3 переменных.")
               .arg(QFileInfo(fileName).fileName())
               .arg(function.VarCount())
               .arg(mostVars_()));
    return std::nullopt;
  }
  return function;
}

bool FileCommands::Save() {
  return fileName_.isEmpty() ? SaveAs() : SaveTo(fileName_);
}

bool FileCommands::SaveAs() {
  QFileDialog dialog(&window_, SaveTitle(), StartFolder());
  ListWithoutReading(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const QString own = OwnFilter();
  const QString pla = PlaFilter();
  dialog.setNameFilters({own, pla});
  // A function that came from a PLA file is offered as PLA again; one without a file starts with
  // the program's own format.
  const bool asPla = !fileName_.isEmpty() && IsPlaName(fileName_);
  dialog.selectNameFilter(asPla ? pla : own);
  dialog.setDefaultSuffix(asPla ? QStringLiteral("pla") : QString::fromLatin1(kFunctionFileSuffix));
  // A name typed without an extension takes that of the chosen format.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pla](const QString& filter) {
    // The filter is compared with the very string given to the dialog, so the test holds in any
    // language. Typing g under the PLA filter gives g.pla.
    dialog.setDefaultSuffix(filter == pla ? QStringLiteral("pla")
                                          : QString::fromLatin1(kFunctionFileSuffix));
  });
  if (!fileName_.isEmpty()) dialog.selectFile(QFileInfo(fileName_).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return SaveTo(dialog.selectedFiles().first());
}

// The file's name goes to FunctionFileBytes as well, since its extension decides the format. On
// failure the name and the saved mark stay, and the false travels back through Save or SaveAs to
// LetGo.
bool FileCommands::SaveTo(const QString& fileName) {
  const Session& session = session_.Get();
  QString error;
  if (!SaveWhole(fileName, FunctionFileBytes(fileName, session.Function(), session.Form()),
                 error)) {
    Refuse(
        SaveTitle(),
        FileCommands::tr("Функция не сохранена в файле «%1»: %2.").arg(ShownName(fileName), error));
    return false;
  }
  fileName_ = fileName;
  session_.MarkSaved();
  Remember(fileName);
  return true;
}

}  // namespace mincard
