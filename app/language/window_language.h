// The language of the window: the program's own texts and Qt's (dialog buttons, the
// file and colour dialogs, the input box), swapped at run time. The program's texts are
// written in Russian; English comes from the translation built into the program.
#pragma once

#include <QObject>

#include "texts/language.h"

namespace mincard {

// The language the window speaks now: Russian until SetUiLanguage is called.
Language UiLanguage();

// Installs the translations of the language in place of those of the language before.
// Qt then sends QEvent::LanguageChange to every widget, and each sets its texts again.
// Needs the application object. False when a translation could not be loaded: the
// language is set all the same, and the texts missing stay as written.
bool SetUiLanguage(Language language);

// The language the program starts in: the one chosen last in the menu, else that of the
// locale (Russian for a Russian locale, English otherwise).
Language StartLanguage();

// Tells the objects that hold texts and are no widgets (the models, the step texts) that
// the language changed; widgets learn it from QEvent::LanguageChange.
class LanguageSwitch : public QObject {
  Q_OBJECT

 public:
  static LanguageSwitch& Instance();

 signals:
  // After the translations of the new language are installed.
  void Switched();
};

// Keeps the choice of the menu for the next start.
void RememberLanguage(Language language);

}  // namespace mincard
