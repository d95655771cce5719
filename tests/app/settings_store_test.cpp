// The program's settings file: what it keeps, and that a file which cannot serve (a
// device, a FIFO, a folder, an unreadable, overlong or foreign file) is never replaced or
// written into, is told once, and leaves the choices of the run standing.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QtTest>
#include <cstdio>
#include <functional>

#include "../fifo_guard.h"
#include "app/files/file_dialog.h"
#include "app/files/settings_store.h"
#include "app/language/window_language.h"
#include "window_test_support.h"

using namespace mincard;
using Kind = SettingsTrouble::Kind;

namespace {

// What a path is, down to the byte, without opening a FIFO or a device: the link itself
// and what it leads to.
struct Snapshot {
  struct stat link {};
  struct stat target {};
  bool targetExists = false;
  QByteArray bytes;  // of a regular file

  bool operator==(const Snapshot& other) const {
    const auto same = [](const struct stat& a, const struct stat& b) {
      return a.st_mode == b.st_mode && a.st_ino == b.st_ino && a.st_rdev == b.st_rdev &&
             a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
             a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    };
    return same(link, other.link) && targetExists == other.targetExists &&
           (!targetExists || same(target, other.target)) && bytes == other.bytes;
  }
};

Snapshot Take(const QString& path) {
  Snapshot shot;
  const QByteArray name = QFile::encodeName(path);
  if (::lstat(name.constData(), &shot.link) != 0) qFatal("nothing at %s", name.constData());
  shot.targetExists = ::stat(name.constData(), &shot.target) == 0;
  if (shot.targetExists && S_ISREG(shot.target.st_mode)) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) shot.bytes = file.readAll();
  }
  return shot;
}

void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(path));
}

QByteArray RandomBytes(int count) {
  QRandomGenerator random(34);
  QByteArray bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
  return bytes;
}

// The troubles told while it lives.
struct ToldTroubles {
  ToldTroubles() {
    TellSettingsTrouble([this](const SettingsTrouble& trouble) { told.append(trouble); });
  }
  ~ToldTroubles() { TellSettingsTrouble({}); }
  QList<SettingsTrouble> told;
};

// Standard error into a file while it lives.
class CapturedStandardError {
 public:
  CapturedStandardError() : saved_(::dup(2)) {
    if (!file_.open()) qFatal("no file for standard error");
    std::fflush(stderr);
    ::dup2(file_.handle(), 2);
  }
  ~CapturedStandardError() { Restore(); }
  QByteArray Restore() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, 2);
      ::close(saved_);
      saved_ = -1;
    }
    file_.seek(0);
    return file_.readAll();
  }

 private:
  QTemporaryFile file_;
  int saved_;
};

}  // namespace

class SettingsStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(folder_.emplace().isValid());
    KeepSettingsIn(folder_->path());
    // Qt's own settings (QtProject.conf) in the same folder, as in the user's.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, folder_->path());
    SetUiLanguage(Language::Russian);
  }
  void cleanup() { SetUiLanguage(Language::Russian); }

  // The text: the program's own keys with their valid values, whatever else it holds.
  void readsOnlyKnownKeys_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QByteArray>("kept");  // SettingsText of what was read
    const QByteArray all =
        "[General]\nlanguage=en\n\n[view]\nlegendShown=false\nmapShown=true\nlargeCards=true\n";
    QTest::newRow("as saved") << all << true << all;
    QTest::newRow("empty") << QByteArray() << true << QByteArray();
    QTest::newRow("unknown keys and sections, comments, blanks, CR LF")
        << QByteArray(
               "; note\r\n[General]\r\n  language = ru \r\nfoo=bar\r\n# x\r\n[other]\r\n"
               "mapShown=false\r\n[view]\r\nsize=3\r\nmapShown=false\r\n")
        << true << QByteArray("[General]\nlanguage=ru\n\n[view]\nmapShown=false\n");
    QTest::newRow("values no key takes are passed over")
        << QByteArray(
               "[General]\nlanguage=en\nlanguage=de\n[view]\nlegendShown=1\n"
               "mapShown=False\nmapShown=\nlargeCards=yes\n")
        << true << QByteArray("[General]\nlanguage=en\n");
    QTest::newRow("recent files: odd names survive, gaps close, a name twice is kept once")
        << QByteArray(
               "[files]\nrecent3=/home/u/a%3Db.mincard\nrecent1=%20x%0Ay.pla\nrecent9=/z\n"
               "recent=/w\nrecent02=/v\nrecent4=%20x%0Ay.pla\nrecent5=/%D0%B4.mincard\n")
        << true
        << QByteArray(
               "[files]\nrecent1=%20x%0Ay.pla\nrecent2=/home/u/a%3Db.mincard\n"
               "recent3=/%D0%B4.mincard\n");
    QTest::newRow("the notation: a name it does not know is passed over")
        << QByteArray("[view]\nnotation=bar\nnotation=Prime\nnotation=\n") << true
        << QByteArray("[view]\nnotation=bar\n");
    QTest::newRow("the scale: a whole number of percent within bounds")
        << QByteArray("[view]\nzoom=150\nzoom=5000\nzoom=1.5\nzoom=\n") << true
        << QByteArray("[view]\nzoom=150\n");
    QTest::newRow("the search limits: whole numbers within their bounds")
        << QByteArray(
               "[search]\ntimeLimit=0\nmaxAnswers=1000000\ntimeLimit=3601\nmaxAnswers=0\n"
               "[view]\nzoom=120\n")
        << true << QByteArray("[view]\nzoom=120\n\n[search]\ntimeLimit=0\nmaxAnswers=1000000\n");
    QTest::newRow("a key outside its section")
        << QByteArray("language=en\nmapShown=false\n") << true << QByteArray();
    QTest::newRow("random bytes") << RandomBytes(kSettingsFileMaxBytes) << false << QByteArray();
    QTest::newRow("a line without =")
        << QByteArray("[General]\nlanguage en\n") << false << QByteArray();
    QTest::newRow("an unclosed section")
        << QByteArray("[General\nlanguage=en\n") << false << QByteArray();
    QTest::newRow("a NUL byte") << QByteArray("[General]\nlanguage=en\0\n", 23) << false
                                << QByteArray();
    QTest::newRow("a cut UTF-8 sequence")
        << QByteArray("[General]\nname=\xD0\n") << false << QByteArray();
  }
  void readsOnlyKnownKeys() {
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    QFETCH(QByteArray, kept);
    const std::optional<ProgramSettings> settings = ReadSettingsText(text);
    QCOMPARE(settings.has_value(), read);
    if (settings) QCOMPARE(SettingsText(*settings), kept);
  }

  // A file with foreign keys is saved back with the program's keys alone, and does not
  // grow however often the choice changes.
  void savesOnlyKnownKeys() {
    const QString file = SettingsFilePath();
    Write(file, "[General]\nlanguage=ru\nfoo=bar\n[x]\ny=z\n[view]\nmapShown=false\n");
    ToldTroubles troubles;
    QCOMPARE(StartLanguage(), Language::Russian);
    for (int k = 0; k < 20; ++k) RememberLanguage(k % 2 ? Language::Russian : Language::English);
    RememberLanguage(Language::English);
    QCOMPARE(Take(file).bytes, QByteArray("[General]\nlanguage=en\n\n[view]\nmapShown=false\n"));
    QCOMPARE(StartLanguage(), Language::English);
    QVERIFY(troubles.told.isEmpty());
  }

  // A missing file and a missing folder are made at the first choice.
  void makesTheFolderAndFile() {
    ToldTroubles troubles;
    QCOMPARE(StoredSettings(), ProgramSettings{});
    RememberLanguage(Language::English);
    QCOMPARE(Take(SettingsFilePath()).bytes, QByteArray("[General]\nlanguage=en\n"));
    QVERIFY(troubles.told.isEmpty());
  }

  // Whatever stands where the settings file should be and cannot serve stays exactly as
  // it is through a start and two choices of language; the trouble is told once, and the
  // choice holds for the run. A FIFO is never opened.
  void unfitFileIsLeftAlone_data() {
    QTest::addColumn<QString>("what");
    for (const char* what : {"FIFO", "link to a FIFO", "device", "link to a device", "folder",
                             "random bytes", "too long", "unreadable"}) {
      QTest::newRow(what) << QString::fromLatin1(what);
    }
  }
  void unfitFileIsLeftAlone() {
    QFETCH(QString, what);
    const QString file = SettingsFilePath();
    const QString aside = folder_->filePath(QStringLiteral("aside"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    const bool root = ::geteuid() == 0;
    const bool link = what.startsWith(QStringLiteral("link"));
    const QString made = link ? aside : file;
    std::optional<testing::FifoGuard> fifo;
    Kind kind = Kind::NotRegular;
    if (what.endsWith(QStringLiteral("FIFO"))) {
      fifo.emplace(QFile::encodeName(made).toStdString());
      QVERIFY(fifo->Made());
    } else if (what.endsWith(QStringLiteral("device"))) {
      if (!root) QSKIP("only root makes a device node");
      // The node of /dev/zero, made in the test's own folder.
      QCOMPARE(::mknod(QFile::encodeName(made).constData(), S_IFCHR | 0666, makedev(1, 5)), 0);
    } else if (what == QStringLiteral("folder")) {
      QVERIFY(QDir().mkpath(file));
    } else if (what == QStringLiteral("random bytes")) {
      Write(file, RandomBytes(4096));
      kind = Kind::NoSettings;
    } else if (what == QStringLiteral("too long")) {
      QByteArray text = "[General]\nlanguage=ru\n";
      while (text.size() <= kSettingsFileMaxBytes) text += "; a comment line to make it long\n";
      Write(file, text);
      kind = Kind::TooLong;
    } else {
      if (root) QSKIP("root reads a file of any permissions");
      Write(file, "[General]\nlanguage=ru\n");
      QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
      kind = Kind::Unreadable;
    }
    if (link) QVERIFY(QFile::link(aside, file));
    const Snapshot before = Take(file);
    const QDir programFolder(QFileInfo(file).absolutePath());
    const auto entries = [&programFolder] {
      return programFolder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot);
    };
    const QStringList entriesBefore = entries();

    ToldTroubles troubles;
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QCOMPARE(StartLanguage(), Language::Russian);  // the locale's
    RememberLanguage(Language::English);
    QCOMPARE(StartLanguage(), Language::English);
    ChangeSettings([](ProgramSettings& settings) { settings.MapShown = false; });
    QCOMPARE(StoredSettings().MapShown, std::optional<bool>(false));
    qunsetenv("LC_ALL");

    QVERIFY(Take(file) == before);
    QCOMPARE(troubles.told.size(), 1);
    QCOMPARE(troubles.told[0].What, kind);
    QCOMPARE(troubles.told[0].FileName, file);
    if (fifo) QVERIFY(!fifo->WasOpened());
    QCOMPARE(entries(), entriesBefore);  // no temporary file left beside it either
  }

  // A save that fails is told once, and the choices hold for the run: a file stands where
  // the program's folder should be, or the folder may not be written.
  void failedSaveIsToldOnce_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("a file in the folder's place") << false;
    QTest::newRow("a read-only folder") << true;
  }
  void failedSaveIsToldOnce() {
    QFETCH(bool, readOnly);
    const QString programFolder = QFileInfo(SettingsFilePath()).absolutePath();
    if (readOnly) {
      if (::geteuid() == 0) QSKIP("root writes into any folder");
      QVERIFY(QDir().mkpath(programFolder));
      QVERIFY(QFile::setPermissions(programFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
      Write(programFolder, "not a folder");
    }
    const Snapshot before = Take(programFolder);
    ToldTroubles troubles;
    RememberLanguage(Language::English);
    RememberLanguage(Language::Russian);
    RememberLanguage(Language::English);
    QCOMPARE(StartLanguage(), Language::English);
    QVERIFY(Take(programFolder) == before);
    if (readOnly)
      QVERIFY(QDir(programFolder)
                  .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    QCOMPARE(troubles.told.size(), 1);
    QCOMPARE(troubles.told[0].What, Kind::NotSaved);
    const QString text = SettingsTroubleText(troubles.told[0]);
    QVERIFY2(text.startsWith(
                 QStringLiteral("Настройки не сохранены в файле «%1»: ").arg(SettingsFilePath())),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(". Выбор действует до конца работы программы.")),
             qPrintable(text));
    if (readOnly)
      QFile::setPermissions(
          programFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  // Qt's file dialog reads QtProject.conf as it opens and replaces it as it closes; a FIFO
  // or a device there stays as it is, never opened, and is told once.
  void qtDialogSettingsAreLeftAlone_data() {
    QTest::addColumn<bool>("device");
    QTest::newRow("FIFO") << false;
    QTest::newRow("link to a device") << true;
  }
  void qtDialogSettingsAreLeftAlone() {
    QFETCH(bool, device);
    const QString file = folder_->filePath(QStringLiteral("QtProject.conf"));
    const QString aside = folder_->filePath(QStringLiteral("aside"));
    std::optional<testing::FifoGuard> fifo;
    if (device) {
      if (::geteuid() != 0) QSKIP("only root makes a device node");
      // The node of /dev/zero, made in the test's own folder.
      QCOMPARE(::mknod(QFile::encodeName(aside).constData(), S_IFCHR | 0666, makedev(1, 5)), 0);
      QVERIFY(QFile::link(aside, file));
    } else {
      fifo.emplace(QFile::encodeName(file).toStdString());
      QVERIFY(fifo->Made());
    }
    const Snapshot before = Take(file);
    ToldTroubles troubles;
    GuardQtDialogSettings();
    for (int k = 0; k < 2; ++k) {
      QFileDialog dialog(nullptr, QStringLiteral("x"), folder_->path());
      ListWithoutReading(dialog);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    QVERIFY(Take(file) == before);
    if (fifo) QVERIFY(!fifo->WasOpened());
    QCOMPARE(troubles.told.size(), 1);
    QCOMPARE(troubles.told[0].What, Kind::NotRegular);
    QCOMPARE(troubles.told[0].FileName, file);
  }

  // The window says it on standard error, once, and in its status bar, in the language
  // of the moment; the window starts all the same.
  void windowTellsTheTrouble() {
    const QString file = SettingsFilePath();
    QDir().mkpath(QFileInfo(file).absolutePath());
    testing::FifoGuard made(QFile::encodeName(file).toStdString());
    QVERIFY(made.Made());
    CapturedStandardError captured;
    qputenv("LC_ALL", "ru_RU.UTF-8");
    SetUiLanguage(StartLanguage());  // the locale's: the file holds no choice
    qunsetenv("LC_ALL");
    QCOMPARE(UiLanguage(), Language::Russian);
    ShownWindow window;
    auto* english = Child<QAction>(*window, "englishAction");
    english->trigger();
    QCoreApplication::processEvents();
    const QByteArray said = captured.Restore();
    QCOMPARE(said.count("mincard: "), 1);
    QVERIFY2(said.contains(QStringLiteral("«%1»: это не обычный файл").arg(file).toUtf8()),
             said.constData());
    auto* note = window->statusBar()->findChild<QLabel*>(QStringLiteral("settingsTroubleNote"));
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("The settings were not read from the file “%1”: this is not a regular "
                            "file (a folder, a device or a pipe). The file is left as it is; "
                            "choices hold until the program ends.")
                 .arg(file));
    QVERIFY(!made.WasOpened());
    QCOMPARE(UiLanguage(), Language::English);
  }

 private:
  std::optional<QTemporaryDir> folder_;
};

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
