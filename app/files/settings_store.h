// The user's settings file, ~/.config/mincard/mincard.conf ($XDG_CONFIG_HOME/mincard/
// when that is set), and the choices of this run. Only a regular file is read, and only
// its first bytes; only a regular file is replaced, whole or not at all. A settings file
// that cannot serve (a folder, a device or a pipe in its place, a file that cannot be
// read, one too long, one that holds no settings text) is left as it is: the choices
// then hold until the program ends, and the trouble is told once.
#pragma once

#include <QString>
#include <functional>

#include "app/files/program_settings.h"

namespace mincard {

// The settings file in the configuration folder: the user's, or the one SetSettingsFolder
// gave.
QString SettingsFilePath();
// Keeps the settings in another configuration folder than the user's: tests keep them in
// one of their own. Troubles told before are forgotten.
void SetSettingsFolder(const QString& folder);

// The choices that the settings file holds, or those of this run once the file was
// found unfit; none where the file is missing.
ProgramSettings StoredSettings();
// Changes the choices as `change` says and saves them in the settings file, unless it was
// found unfit.
void ChangeSettings(const std::function<void(ProgramSettings&)>& change);

struct SettingsTrouble {
  enum class Kind {
    NotRegular,  // a folder, a device or a pipe, maybe behind a link
    Unreadable,  // opening or reading it failed
    TooLong,     // more than kSettingsFileMaxBytes
    NoSettings,  // no settings text (ReadSettingsText)
    NotSaved,    // the folder or the file could not be written
  };
  Kind What = Kind::NotRegular;
  QString FileName;
  QString Reason;  // why the save failed, in the language of the moment it failed

  friend bool operator==(const SettingsTrouble&, const SettingsTrouble&) = default;
};

// The trouble in one sentence in the window's language: what was wrong, and that the
// file stays as it is while the choices hold for this run.
QString SettingsTroubleText(const SettingsTrouble& trouble);

// Qt keeps the state of its own dialogs (a file dialog's folders and sizes, the colour
// dialog's custom colours) in QtProject.conf in the configuration folder: QSettings reads
// it as the first such dialog opens and replaces it as one closes. When that is not a
// regular file, Qt's dialogs keep nothing this run, the file is left as it is, and the
// trouble is told. Called before the first dialog opens.
void GuardQtDialogSettings();

// Calls `tell` with the first trouble of each settings file of this run, now for those
// found already, else when they happen; a later call replaces the listener.
void TellSettingsTrouble(std::function<void(const SettingsTrouble&)> tell);

}  // namespace mincard
