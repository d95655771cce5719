// The function's file in the menu "Файл": "Открыть…" (fileOpenAction, Ctrl+O), the recent
// files (recentMenu), "Сохранить" (fileSaveAction, Shift+F12) and "Сохранить как…"
// (fileSaveAsAction, F12): Ctrl+S is the method's restart, and F2 the display settings
// window's own save. A file holds the function and its form, in the program's own format
// (*.mincard) or as a PLA (*.pla), by its name's extension. A file that cannot be read is
// refused with its reason and its line, the function shown unchanged; a PLA of several
// outputs asks for one. A change to the function that is not saved, whether it has a
// file or not, is asked about before it is lost: before the window closes, another file
// opens or a new function takes its place. The function that the program gives by
// itself (the one it starts with, the sample or a random one drawn for a count of
// variables or a restart) holds nothing of the user's, and is not asked about.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/boolean_function.h"
#include "engine/normal_form.h"

class QAction;
class QMainWindow;
class QMenu;

namespace mincard {

class WindowSession;

class FileCommands : public QObject {
  Q_OBJECT

 public:
  // mostVars: the most variables the window shows now.
  FileCommands(QMainWindow& window, QMenu& fileMenu, WindowSession& session,
               std::function<int()> mostVars);

  // Opens the file, as the command line names it, once anything unsaved is let go; false
  // when nothing was opened.
  bool Open(const QString& fileName);
  // True when nothing unsaved is lost by going on: there is nothing unsaved, or the user
  // saved it or chose to let it go; false when the user cancelled or the save failed.
  bool LetGo();
  // A new function has taken the place of the file's: it has no file until saved.
  void Detach() { fileName_.clear(); }
  // The function shown now is the program's own, a new one without a file: nothing of
  // it is unsaved until it changes.
  void TakeFresh();
  // The file of the function shown, empty until one is opened or saved.
  const QString& FileName() const { return fileName_; }

 signals:
  // The window shows the file's function, in the file's form when it names one; the
  // function is then the file's, with nothing unsaved.
  void Opened(const mincard::BooleanFunction& function, std::optional<mincard::NormalForm> form);

 private:
  void AskOpen();
  // Opens the file without asking about what is unsaved.
  bool Take(const QString& fileName);
  bool Save();
  bool SaveAs();
  bool SaveTo(const QString& fileName);
  // The function the user chooses among the file's: the only one, or an output of a PLA.
  std::optional<BooleanFunction> ChooseOutput(const QString& fileName,
                                              const std::vector<BooleanFunction>& outputs);
  void Refuse(const QString& title, const QString& reason);
  // The file goes first among the recent ones, kept in the settings.
  void Remember(const QString& fileName);
  void ShowRecent();
  void ShowTexts();
  QString StartFolder() const;

  QMainWindow& window_;
  WindowSession& session_;
  std::function<int()> mostVars_;
  QAction* open_;
  QMenu* recent_;
  QAction* save_;
  QAction* saveAs_;
  QString fileName_;
};

}  // namespace mincard
