// Saving and loading the settings file from the display settings window.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <csignal>

#include "../fifo_guard.h"
#include "window_test_support.h"

using namespace mincard;
using namespace mincard::testing;

namespace {

// Faults injected into the system calls of a save: the next call of the armed kind on a
// file in the armed folder fails with EIO, as a failing disk or network file system
// makes it fail. The calls below stand in for the C library's in this test program.
enum class Fault { None, Sync, Close, Rename };
std::atomic<Fault> armedFault = Fault::None;
QByteArray armedFolder;
QByteArray renamedFrom;  // the name of the file that the failed rename would have moved

bool InArmedFolder(const QByteArray& path) {
  return !armedFolder.isEmpty() && path.startsWith(armedFolder + '/');
}

QByteArray PathOf(int fd) {
  char path[4096];
  const ssize_t size = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
  return size > 0 ? QByteArray(path, size) : QByteArray();
}

bool Fires(Fault fault, const QByteArray& path) {
  Fault expected = fault;
  return InArmedFolder(path) && armedFault.compare_exchange_strong(expected, Fault::None);
}

}  // namespace

extern "C" int fdatasync(int fd) {
  if (Fires(Fault::Sync, PathOf(fd))) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(syscall(SYS_fdatasync, fd));
}

extern "C" int close(int fd) {
  // As on a network file system that reports a failed write at close: closed all the same.
  const bool fails = armedFault == Fault::Close && Fires(Fault::Close, PathOf(fd));
  const int result = static_cast<int>(syscall(SYS_close, fd));
  if (!fails) return result;
  errno = EIO;
  return -1;
}

extern "C" int rename(const char* from, const char* to) noexcept {
  if (Fires(Fault::Rename, QByteArray(from))) {
    renamedFrom = from;
    errno = EIO;
    return -1;
  }
  return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void defaultsSaveToTheirFortyFiveBytes();
  void loadTakesNineRecordsOrEight_data();
  void loadTakesNineRecordsOrEight();
  void eightRecordsSaveAsNine();
  void valuesNoSavedTableHoldsAreRefused_data();
  void valuesNoSavedTableHoldsAreRefused();
  void loadAndSaveStartWithTheLastName();
  void saveIntoAMissingFolderShowsTheReason();
  void failedWriteKeepsTheOldFile();
  void failedLastStepsAreReported_data();
  void failedLastStepsAreReported();
  void savedFileKeepsItsPermissions_data();
  void savedFileKeepsItsPermissions();
  void readOnlyFolderIsWrittenInPlace();
  void loadReadsOnlyRegularFiles();

 private:
  // Saves the table from the window under the name; the text of the message box that
  // the save showed, empty when it showed none.
  QString Save(const LegendTable& table, const QString& name);
  // Loads the file of that name into the window; the text of the message box that the
  // load showed, empty when it showed none.
  QString Load(const QString& name);

  std::unique_ptr<WindowFixture> w_;
};

void SettingsFileTest::init() {
  w_ = std::make_unique<WindowFixture>();
  QVERIFY(w_->dir.isValid());
}

void SettingsFileTest::cleanup() {
  w_.reset();
}

QString SettingsFileTest::Save(const LegendTable& table, const QString& name) {
  w_->form->LegendsToControls(table);
  w_->dialogs->fileAnswer = name;
  QString message;
  WhenModal(w_->scope.get(), [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
  });
  w_->form->SaveFile();
  w_->scope = std::make_unique<QObject>();  // no longer waits for a box that did not come
  return message;
}

QString SettingsFileTest::Load(const QString& name) {
  w_->dialogs->fileAnswer = name;
  QString message;
  WhenModal(w_->scope.get(), [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
  });
  w_->form->LoadFile();
  w_->scope = std::make_unique<QObject>();
  return message;
}

namespace {

// Runs the action while writes past the given size are refused, as on a full disk
// (root too).
template <typename Action>
void WithFileSizeLimit(rlim_t bytes, Action action) {
  rlimit saved{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = bytes;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
  action();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
}

}  // namespace

void SettingsFileTest::defaultsSaveToTheirFortyFiveBytes() {
  w_->form->LegendsToControls(Defaults());
  w_->dialogs->fileAnswer = w_->Path("defaults");
  w_->form->SaveFile();
  QCOMPARE(ReadFile(w_->Path("defaults")),
           QByteArray::fromHex("FF00000001 FF0000000C 0000FF0001 0000FF0010"
                               "0000FF0014 0000FF0018 0000FF000C FF00FF0010 9696960002"));
}

// Nine records, or the eight of a file saved before the don't-care rows had a category,
// whose don't-care rows then take their default look; any other size is refused.
void SettingsFileTest::loadTakesNineRecordsOrEight_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("message");  // on the line after the file's name; empty: loaded
  const QByteArray sample = Bytes(Sample());
  const auto refused = [](int size) {
    return QStringLiteral("В файле %1 байт, а в файле настроек их 45 (или 40 в прежнем виде).")
        .arg(size);
  };
  QTest::newRow("39 bytes") << sample.left(39) << refused(39);
  QTest::newRow("40 bytes, eight records") << sample.left(40) << "";
  QTest::newRow("41 bytes") << sample.left(41) << refused(41);
  QTest::newRow("44 bytes") << sample.left(44) << refused(44);
  QTest::newRow("45 bytes") << sample << "";
  QTest::newRow("46 bytes") << sample + '\x7F' << refused(46);
  QTest::newRow("a text of 252 bytes") << QByteArray(252, 'a') << refused(252);
  QTest::newRow("empty") << QByteArray() << refused(0);
}

void SettingsFileTest::loadTakesNineRecordsOrEight() {
  QFETCH(QByteArray, content);
  QFETCH(QString, message);
  LegendTable loaded = Sample();
  if (content.size() == kEightCategoryFileSize) loaded[csDontCare] = Defaults()[csDontCare];
  QVERIFY(loaded != Defaults());
  w_->form->LegendsToControls(Defaults());
  WriteFile(w_->Path("file"), content);
  const QString shown = Load(w_->Path("file"));
  QVERIFY2(message.isEmpty() ? shown.isEmpty() : shown.endsWith("\n" + message), qPrintable(shown));
  QVERIFY(Shown(*w_->form) == (message.isEmpty() ? loaded : Defaults()));

  QVERIFY(Load(w_->Path("missing")).endsWith(QStringLiteral("\nТакого файла нет.")));
  QVERIFY(Shown(*w_->form) == (message.isEmpty() ? loaded : Defaults()));
}

// A file of the eight records loaded and saved again holds nine, the ninth the default.
void SettingsFileTest::eightRecordsSaveAsNine() {
  WriteFile(w_->Path("old"), Bytes(Sample()).left(kEightCategoryFileSize));
  QVERIFY(Load(w_->Path("old")).isEmpty());
  w_->dialogs->fileAnswer = w_->Path("new");
  w_->form->SaveFile();
  QCOMPARE(ReadFile(w_->Path("new")),
           Bytes(Sample()).left(kEightCategoryFileSize) + QByteArray::fromHex("9696960002"));
}

// A table that the program saved has a 0 as each colour's highest byte and no figure bit
// past the five figures; anything else is some other file, and changes nothing.
void SettingsFileTest::valuesNoSavedTableHoldsAreRefused_data() {
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("message");
  QTest::newRow("figures 0xFF") << 4 << 0xFF
                                << "В записи 1 байт фигур равен 255, а фигур всего 5 (до 31).";
  QTest::newRow("figure bit 5") << 39 << 0x20
                                << "В записи 8 байт фигур равен 32, а фигур всего 5 (до 31).";
  QTest::newRow("colour's highest byte")
      << 13 << 0x01 << "В записи 3 старший байт цвета равен 1, а не 0.";
  QTest::newRow("the ninth record's figures")
      << 44 << 0x40 << "В записи 9 байт фигур равен 64, а фигур всего 5 (до 31).";
}

void SettingsFileTest::valuesNoSavedTableHoldsAreRefused() {
  QFETCH(int, offset);
  QFETCH(int, value);
  QFETCH(QString, message);
  QByteArray content = Bytes(Sample());
  content[offset] = static_cast<char>(value);
  WriteFile(w_->Path("odd"), content);
  w_->form->LegendsToControls(Defaults());
  const QString shown = Load(w_->Path("odd"));
  QVERIFY2(shown.contains(w_->Path("odd")) && shown.endsWith("\n" + message), qPrintable(shown));
  QVERIFY(Shown(*w_->form) == Defaults());
  // The most that a saved table holds still loads.
  content[offset] = static_cast<char>(offset % 5 == 4 ? 0x1F : 0);
  WriteFile(w_->Path("odd"), content);
  QCOMPARE(Load(w_->Path("odd")), QString());
}

void SettingsFileTest::loadAndSaveStartWithTheLastName() {
  WriteFile(w_->Path("first"), Bytes(Sample()));
  w_->dialogs->fileAnswer = w_->Path("first");
  w_->form->LoadFile();
  w_->dialogs->fileAnswer = w_->Path("second");
  w_->form->SaveFile();
  w_->dialogs->fileAnswer.reset();  // cancelled: nothing changes
  w_->form->LoadFile();
  w_->form->SaveFile();
  w_->form->LoadFile();
  QCOMPARE(w_->dialogs->fileStarts, (QStringList{"", w_->Path("first"), w_->Path("second"),
                                                 w_->Path("second"), w_->Path("second")}));
  QCOMPARE(w_->dialogs->filePurposes,
           (QList<FileChoice>{FileChoice::Load, FileChoice::Save, FileChoice::Load,
                              FileChoice::Save, FileChoice::Load}));
  QVERIFY(Shown(*w_->form) == Sample());
}

void SettingsFileTest::saveIntoAMissingFolderShowsTheReason() {
  // A regular file where the folder should be stops every user, root included.
  WriteFile(w_->Path("plain"), "x");
  const QString target = w_->Path("plain/settings");
  const QString message = Save(Sample(), target);
  QVERIFY2(message.contains(target), qPrintable(message));
  QVERIFY(!message.section('\n', 1).isEmpty());  // the reason
  QVERIFY(!QFile::exists(target));
  QCOMPARE(ReadFile(w_->Path("plain")), QByteArray("x"));
}

void SettingsFileTest::failedWriteKeepsTheOldFile() {
  const QByteArray old = Bytes(Sample());
  WriteFile(w_->Path("settings"), old);
  QString message;
  // Half of the file can be written, then the system refuses.
  WithFileSizeLimit(kLegendFileSize / 2, [&] { message = Save(Defaults(), w_->Path("settings")); });
  QVERIFY2(message.contains(w_->Path("settings")), qPrintable(message));
  QVERIFY(!message.section('\n', 1).isEmpty());
  QCOMPARE(ReadFile(w_->Path("settings")), old);
  QCOMPARE(QDir(w_->dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings"});
}

void SettingsFileTest::failedLastStepsAreReported_data() {
  QTest::addColumn<Fault>("fault");
  QTest::addColumn<QString>("step");
  QTest::newRow("fdatasync") << Fault::Sync << "\nЗапись на диск: ";
  QTest::newRow("close") << Fault::Close << "\nЗакрытие файла: ";
  QTest::newRow("rename") << Fault::Rename << "\nЗамена файла: ";
}

void SettingsFileTest::failedLastStepsAreReported() {
  QFETCH(Fault, fault);
  QFETCH(QString, step);
  const QByteArray old = Bytes(Sample());
  WriteFile(w_->Path("settings"), old);
  armedFolder = QFile::encodeName(QFileInfo(w_->dir.path()).canonicalFilePath());
  renamedFrom.clear();
  armedFault = fault;
  const QString message = Save(Defaults(), w_->Path("settings"));
  const bool fired = armedFault == Fault::None;
  armedFault = Fault::None;
  armedFolder.clear();

  QVERIFY2(fired, "the save never made the call");
  QVERIFY2(message.contains(w_->Path("settings")), qPrintable(message));
  QVERIFY2(message.contains(step), qPrintable(message));
  QVERIFY2(message.contains(QString::fromLocal8Bit(strerror(EIO))), qPrintable(message));
  QCOMPARE(ReadFile(w_->Path("settings")), old);
  QCOMPARE(QDir(w_->dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings"});
  if (fault == Fault::Rename) {
    // What a save killed at this moment leaves behind tells what it is.
    QVERIFY2(QFileInfo(renamedFrom).fileName().startsWith(".mincard-"), renamedFrom.constData());
  }
}

void SettingsFileTest::savedFileKeepsItsPermissions_data() {
  QTest::addColumn<int>("mode");
  QTest::newRow("rw-r-----") << 0640;
  QTest::newRow("rwxr-xr-x") << 0755;
  QTest::newRow("r--r--r--") << 0444;
}

void SettingsFileTest::savedFileKeepsItsPermissions() {
  QFETCH(int, mode);
  const QString name = w_->Path("settings");
  WriteFile(name, Bytes(Sample()));
  QCOMPARE(chmod(QFile::encodeName(name).constData(), static_cast<mode_t>(mode)), 0);
  const QString message = Save(Defaults(), name);

  struct stat info {};
  QCOMPARE(stat(QFile::encodeName(name).constData(), &info), 0);
  QCOMPARE(static_cast<int>(info.st_mode & 07777), mode);
  // A file that its user may not write is refused; root may write it.
  const bool writable = (mode & 0200) != 0 || geteuid() == 0;
  QCOMPARE(ReadFile(name), Bytes(writable ? Defaults() : Sample()));
  QCOMPARE(message.isEmpty(), writable);
}

void SettingsFileTest::readOnlyFolderIsWrittenInPlace() {
  const QString name = w_->Path("settings");
  WriteFile(name, Bytes(Sample()) + QByteArray(20, 'x'));  // longer than a save
  const QByteArray folder = QFile::encodeName(w_->dir.path());
  QCOMPARE(chmod(QFile::encodeName(name).constData(), 0666), 0);
  QCOMPARE(chmod(folder.constData(), 0555), 0);
  // Root may write into any folder: the saves run with the file rights of nobody.
  const bool root = geteuid() == 0;
  if (root) setfsuid(65534);
  const int probe = open(folder + "/probe", O_WRONLY | O_CREAT | O_EXCL, 0600);
  const bool folderRefused = probe < 0 && errno == EACCES;
  if (probe >= 0) close(probe);
  const QString message = Save(Defaults(), name);
  const QByteArray savedInPlace = ReadFile(name);
  // A short write in place is still reported. The file is emptied as it is written,
  // so the limit stops this save in its first half.
  QString shortMessage;
  QCOMPARE(truncate(QFile::encodeName(name).constData(), 0), 0);
  WithFileSizeLimit(kLegendFileSize / 2, [&] { shortMessage = Save(Sample(), name); });
  if (root) setfsuid(0);
  chmod(folder.constData(), 0700);

  QVERIFY(folderRefused);
  QVERIFY2(message.isEmpty(), qPrintable(message));
  QCOMPARE(savedInPlace, Bytes(Defaults()));
  QVERIFY2(shortMessage.contains(name), qPrintable(shortMessage));
  QCOMPARE(QDir(w_->dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings"});
}

void SettingsFileTest::loadReadsOnlyRegularFiles() {
  FifoGuard fifo(QFile::encodeName(w_->Path("fifo")).toStdString());
  QVERIFY(fifo.Made());
  QVERIFY(QFile::link("/dev/zero", w_->Path("zeros")));
  QVERIFY(QDir(w_->dir.path()).mkdir("folder"));
  w_->form->LegendsToControls(Defaults());
  for (const char* name : {"fifo", "zeros", "folder"}) {
    const QString message = Load(w_->Path(name));
    QVERIFY2(
        message.endsWith(QStringLiteral("\nЭто не обычный файл (папка, устройство или канал).")),
        qPrintable(message));
    QVERIFY2(Shown(*w_->form) == Defaults(), name);
  }
  QVERIFY2(!fifo.WasOpened(), "the FIFO was opened");
}

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
