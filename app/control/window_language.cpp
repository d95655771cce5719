/*
 * Holds the window's language and the installed translators as state of the whole program. A
 * switch takes out the old translators, records the language, installs the new one and then
 * signals the listeners. The choice for the next start goes separately through the settings, so
 * switching alone does not save it.
 */
#include "app/control/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace mincard {
namespace {

constexpr char kLanguageKey[] = "language";

Language current = Language::Russian;

// The translators installed now: the program's English texts, Qt's Russian ones.
QTranslator* programTranslator = nullptr;
QTranslator* qtTranslator = nullptr;

QSettings ProgramSettings() {
  const QString name = QStringLiteral("mincard");
  return QSettings(name, name);
}

QString CodeOf(Language language) {
  return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

// Takes the pointer by reference so that the slot itself becomes null: a second call then does
// nothing.
void Remove(QTranslator*& translator) {
  if (translator == nullptr) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

// Loads and installs a translation; false, with nothing installed, when it cannot be.
bool Install(QTranslator*& slot, const QString& name, const QString& folder) {
  // Owned here until the install succeeds, so a failed load or install frees it and leaves the
  // slot null.
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
    return false;
  slot = translator.release();
  return true;
}

}  // namespace

Language UiLanguage() {
  return current;
}

LanguageSwitch& LanguageSwitch::Instance() {
  static LanguageSwitch instance;
  return instance;
}

bool SetUiLanguage(Language language) {
  Remove(programTranslator);
  Remove(qtTranslator);
  // Set before the install, during which Qt announces the language change: code that answers by
  // asking UiLanguage must find the new value.
  current = language;
  const bool loaded =
      language == Language::English
          ? Install(programTranslator, QStringLiteral("mincard_en"), QStringLiteral(":/i18n"))
          : Install(qtTranslator, QStringLiteral("qtbase_ru"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  emit LanguageSwitch::Instance().Switched();
  return loaded;
}

Language StartLanguage() {
  // A missing or unknown value matches neither code and falls through to the environment.
  const QString chosen = ProgramSettings().value(QLatin1String(kLanguageKey)).toString();
  if (chosen == CodeOf(Language::Russian)) return Language::Russian;
  if (chosen == CodeOf(Language::English)) return Language::English;
  // The locale of messages, as mincard-cli and mincard --help take it.
  return LanguageOfEnvironment();
}

void RememberLanguage(Language language) {
  ProgramSettings().setValue(QLatin1String(kLanguageKey), CodeOf(language));
}

}  // namespace mincard
