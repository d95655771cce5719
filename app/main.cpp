/*
 * Starts the program: a command line that gets an answer ends it with that status before a
 * QApplication is made; otherwise the main window opens and the event loop runs. The name and
 * version are set first, ahead of both paths.
 */
#include <QApplication>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/message_folders.h"
#include "app/qt_translations.h"

int main(int argc, char* argv[]) {
  QApplication::setApplicationName(QStringLiteral("mincard"));
  QApplication::setApplicationVersion(QStringLiteral(MINCARD_VERSION));
  if (const auto status = mincard::AnswerCommandLine(argc, argv)) return *status;
  QApplication application(argc, argv);
  QApplication::setDesktopFileName(QStringLiteral(MINCARD_APP_ID));
  mincard::InstallQtTranslations(application);
  const QStringList folders = mincard::MessageFileFolders();
  // When no message folder is found the first candidate is used, so the list must not be empty.
  mincard::TfmMinimizingCard window(mincard::FindMessageFolder(folders).value_or(folders.front()));
  window.show();
  return QApplication::exec();
}
