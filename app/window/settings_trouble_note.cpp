#include "app/window/settings_trouble_note.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <cstdio>

#include "app/files/settings_store.h"
#include "app/language/window_language.h"

namespace mincard {

void NoteSettingsTrouble(QMainWindow& window) {
  QPointer<QMainWindow> shown(&window);
  TellSettingsTrouble([shown](const SettingsTrouble& trouble) {
    std::fputs(("mincard: " + SettingsTroubleText(trouble) + '\n').toUtf8().constData(), stderr);
    if (!shown) return;
    auto* note = new QLabel(shown->statusBar());
    note->setObjectName(QStringLiteral("settingsTroubleNote"));
    // A long note is cut at the window's edge rather than widening the window; its
    // tooltip holds it whole.
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const auto showText = [note, trouble] {
      note->setText(SettingsTroubleText(trouble));
      note->setToolTip(note->text());
    };
    showText();
    QObject::connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, note, showText);
    shown->statusBar()->addWidget(note, 1);
  });
}

}  // namespace mincard
