#include "app/language/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "app/files/settings_store.h"

namespace mincard {
namespace {

Language current = Language::Russian;

// The translators installed now: the program's English texts, Qt's Russian ones.
QTranslator* programTranslator = nullptr;
QTranslator* qtTranslator = nullptr;

void Remove(QTranslator*& translator) {
  if (translator == nullptr) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

// Loads and installs a translation; false, with nothing installed, when it cannot be.
bool Install(QTranslator*& slot, const QString& name, const QString& folder) {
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
  if (const std::optional<Language> chosen = StoredSettings().ChosenLanguage) return *chosen;
  // The locale of messages, as mincard-cli and mincard --help take it.
  return LanguageOfEnvironment();
}

void RememberLanguage(Language language) {
  ChangeSettings([language](ProgramSettings& settings) { settings.ChosenLanguage = language; });
}

}  // namespace mincard
