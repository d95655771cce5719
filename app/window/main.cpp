/*
 * Answers the command line first, which may end the run with a status, then sets up the
 * application and its language, shows the main window and runs the event loop.
 */
#include <QApplication>

#include "app/files/settings_store.h"
#include "app/language/window_language.h"
#include "app/texts/message_folders.h"
#include "app/window/command_line.h"
#include "app/window/main_window.h"

int main(int argc, char* argv[]) {
  QApplication::setApplicationName(QStringLiteral("mincard"));
  QApplication::setApplicationVersion(QStringLiteral(MINCARD_VERSION));
  if (const auto status = mincard::AnswerCommandLine(argc, argv)) return *status;
  QApplication application(argc, argv);
  QApplication::setDesktopFileName(QStringLiteral(MINCARD_APP_ID));
  mincard::GuardQtDialogSettings();
  mincard::SetUiLanguage(mincard::StartLanguage());
  mincard::MainWindow window(mincard::MessageFileFolders());
  window.show();
  // mincard FILE opens the file, as the desktop's file managers call it.
  const QStringList arguments = QApplication::arguments();
  // Argument 0 is the program itself, so a file needs at least two; further ones are ignored.
  if (arguments.size() > 1) window.OpenFile(arguments.at(1));
  return QApplication::exec();
}
