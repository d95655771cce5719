/*
 * Answers --version and --help on standard output, ahead of any window. Whichever of the two comes
 * first among the arguments decides. The help also lists the folders searched for the step texts
 * and names the file in use, if one is found.
 */
#include "app/window/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <cstdio>
#include <string_view>

#include "app/language/window_language.h"
#include "app/texts/message_folders.h"

namespace mincard {
namespace {

void Print(const QString& text) {
  std::fputs(text.toUtf8().constData(), stdout);
}

QString HelpText() {
  // Each language takes its step texts from a file of its own name.
  const QString fileName = MessageFileName(UiLanguage());
  // %1 is filled in before the folders are appended, so a percent sign in a folder's name is not
  // taken for a placeholder.
  QString text =
      QCoreApplication::translate(
          "CommandLine",
          "Использование: mincard [--help | --version | ФАЙЛ]\n"
          "Показывает по шагам, как методом минимизирующей карты находятся все кратчайшие ДНФ\n"
          "(или КНФ, меню «Алгоритм») булевой функции от одной до пяти переменных.\n"
          "\n"
          "  --help      эта справка\n"
          "  --version   версия программы\n"
          "  ФАЙЛ        открыть функцию из файла (*.mincard или *.pla)\n"
          "\n"
          "Тексты шагов берутся из первого найденного файла %1 в папках:\n")
          .arg(fileName);
  const QStringList folders = MessageFileFolders();
  for (const QString& folder : folders)
    text += QStringLiteral("  ") + QDir::toNativeSeparators(folder) + '\n';
  const std::optional<QString> found = FindMessageFolder(folders, UiLanguage());
  text += found ? QCoreApplication::translate("CommandLine", "Сейчас используется %1.\n")
                      .arg(QDir::toNativeSeparators(*found + '/' + fileName))
                : QCoreApplication::translate(
                      "CommandLine", "Такого файла нет: используются встроенные тексты.\n");
  return text;
}

}  // namespace

// Other arguments, a file name among them, are passed over: "x.mincard --help" still prints the
// help, and "x.mincard" alone returns nothing.
std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      Print(QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() +
            '\n');
      return 0;
    }
    if (arg == "--help") {
      QCoreApplication core(argc, argv);  // the program's folder is known only with it
      // The help speaks the language of the locale, as mincard-cli's does.
      SetUiLanguage(LanguageOfEnvironment());
      // HelpText reads the current language for the name of the text file and for its sentences,
      // so the language has to be set first.
      Print(HelpText());
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace mincard
