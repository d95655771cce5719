#include "app/files/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <optional>
#include <variant>

#include "app/files/regular_file.h"
#include "app/files/safe_save.h"

namespace mincard {

namespace {

using Kind = SettingsTrouble::Kind;

struct Store {
  QString folder;               // SetSettingsFolder's, else empty
  QString unfitFile;            // the settings file found unfit this run, else empty
  ProgramSettings run;          // the choices of this run while the file is unfit
  QList<SettingsTrouble> told;  // the first trouble of each file
  std::function<void(const SettingsTrouble&)> tell;
};

Store& TheStore() {
  static Store store;
  return store;
}

// What the file holds, or why it cannot serve; a missing file holds no choice.
std::variant<ProgramSettings, SettingsTrouble> Load(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists()) return ProgramSettings{};
  if (!info.isFile()) return SettingsTrouble{Kind::NotRegular, fileName, {}};
  const std::optional<FileStart> file = ReadFileStart(fileName, kSettingsFileMaxBytes);
  if (!file) return SettingsTrouble{Kind::Unreadable, fileName, {}};
  if (!file->Whole) {
    return SettingsTrouble{
        file->Bytes.size() == kSettingsFileMaxBytes ? Kind::TooLong : Kind::Unreadable,
        fileName,
        {}};
  }
  if (std::optional<ProgramSettings> settings = ReadSettingsText(file->Bytes)) return *settings;
  return SettingsTrouble{Kind::NoSettings, fileName, {}};
}

// Tells the first trouble of each file.
void Tell(const SettingsTrouble& trouble) {
  Store& store = TheStore();
  for (const SettingsTrouble& told : store.told) {
    if (told.FileName == trouble.FileName) return;
  }
  store.told.append(trouble);
  if (store.tell) store.tell(trouble);
}

// From now on the file is left alone and the choices are kept here.
void Unfit(const SettingsTrouble& trouble, const ProgramSettings& settings) {
  TheStore().unfitFile = trouble.FileName;
  TheStore().run = settings;
  Tell(trouble);
}

// The configuration folder: the user's, or SetSettingsFolder's.
QString ConfigFolder() {
  return TheStore().folder.isEmpty()
             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
             : TheStore().folder;
}

}  // namespace

QString SettingsFilePath() {
  return ConfigFolder() + QStringLiteral("/mincard/mincard.conf");
}

void SetSettingsFolder(const QString& folder) {
  Store& store = TheStore();
  store.folder = folder;
  store.unfitFile.clear();
  store.told.clear();
}

void GuardQtDialogSettings() {
  const QString fileName = ConfigFolder() + QStringLiteral("/QtProject.conf");
  const QFileInfo info(fileName);
  if (!info.exists() || info.isFile()) return;
  // Beneath a file, where nothing can be read nor made.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
  Tell({Kind::NotRegular, fileName, {}});
}

ProgramSettings StoredSettings() {
  const QString fileName = SettingsFilePath();
  if (fileName == TheStore().unfitFile) return TheStore().run;
  auto loaded = Load(fileName);
  if (const auto* trouble = std::get_if<SettingsTrouble>(&loaded)) {
    Unfit(*trouble, {});
    return {};
  }
  return std::get<ProgramSettings>(loaded);
}

void ChangeSettings(const std::function<void(ProgramSettings&)>& change) {
  const QString fileName = SettingsFilePath();
  if (fileName == TheStore().unfitFile) {
    change(TheStore().run);
    return;
  }
  // Read again: the file may have changed since the start.
  auto loaded = Load(fileName);
  if (const auto* trouble = std::get_if<SettingsTrouble>(&loaded)) {
    ProgramSettings settings;
    change(settings);
    Unfit(*trouble, settings);
    return;
  }
  ProgramSettings& settings = std::get<ProgramSettings>(loaded);
  change(settings);
  // A folder that cannot be made lets the save say why.
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  QString reason;
  if (!SaveWhole(fileName, SettingsText(settings), reason)) {
    Unfit({Kind::NotSaved, fileName, reason}, settings);
  }
}

QString SettingsTroubleText(const SettingsTrouble& trouble) {
  const QString file = QDir::toNativeSeparators(trouble.FileName);
  if (trouble.What == Kind::NotSaved) {
    return QCoreApplication::translate("SettingsStore",
                                       "Настройки не сохранены в файле «%1»: %2. Выбор действует "
                                       "до конца работы программы.")
        .arg(file, trouble.Reason);
  }
  QString reason;
  switch (trouble.What) {
    case Kind::NotRegular:
      // In the words that the display settings file is refused with.
      reason = QCoreApplication::translate("SettingsFile",
                                           "это не обычный файл (папка, устройство или канал)");
      break;
    case Kind::Unreadable:
      reason = QCoreApplication::translate("SettingsFile", "файл не удалось прочитать");
      break;
    case Kind::TooLong:
      reason = QCoreApplication::translate("SettingsStore",
                                           "в нём больше %1 байт, а настройки занимают меньше")
                   .arg(kSettingsFileMaxBytes);
      break;
    case Kind::NoSettings:
      reason = QCoreApplication::translate("SettingsStore", "в нём нет текста настроек");
      break;
    case Kind::NotSaved:
      break;
  }
  return QCoreApplication::translate("SettingsStore",
                                     "Настройки не прочитаны из файла «%1»: %2. Файл оставлен как "
                                     "есть, выбор действует до конца работы программы.")
      .arg(file, reason);
}

void TellSettingsTrouble(std::function<void(const SettingsTrouble&)> tell) {
  Store& store = TheStore();
  store.tell = std::move(tell);
  if (!store.tell) return;
  for (const SettingsTrouble& trouble : store.told) store.tell(trouble);
}

}  // namespace mincard
