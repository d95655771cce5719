// Where messages.txt is looked for: the program's own folder, then the user's data folder,
// then the system data folders; the first folder that holds the file wins, and
// mincard --help names the file that the window reads.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "../fifo_guard.h"
#include "app/texts/message_folders.h"
#include "app/texts/step_texts.h"

class MessageFoldersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("mincard")); }

  // The data folders come from the XDG variables, each named after the program, each once.
  void searchOrder() {
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("home").toUtf8());
    qputenv("XDG_DATA_DIRS",
            (dir.filePath("local") + ':' + dir.filePath("system") + ':' + dir.filePath("local"))
                .toUtf8());
    const QStringList expected{QCoreApplication::applicationDirPath(), dir.filePath("home/mincard"),
                               dir.filePath("local/mincard"), dir.filePath("system/mincard")};
    QCOMPARE(mincard::MessageFileFolders(), expected);
  }

  void firstFolderWithTheFileWins_data() {
    QTest::addColumn<QStringList>("files");    // folders given a file messages.txt
    QTest::addColumn<QStringList>("folders");  // folders given a folder messages.txt
    QTest::addColumn<QString>("found");        // empty: none found
    QTest::newRow("none") << QStringList{} << QStringList{} << QString();
    QTest::newRow("program's folder before the others")
        << QStringList{"program", "home", "system"} << QStringList{} << "program";
    QTest::newRow("user's folder before the system's")
        << QStringList{"home", "system"} << QStringList{} << "home";
    QTest::newRow("system folder alone") << QStringList{"system"} << QStringList{} << "system";
    QTest::newRow("a folder named messages.txt is passed over")
        << QStringList{"system"} << QStringList{"program", "home"} << "system";
    QTest::newRow("only folders named messages.txt")
        << QStringList{} << QStringList{"home"} << QString();
  }
  void firstFolderWithTheFileWins() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QStringList searched;
    for (const char* name : {"program", "home", "system"}) searched << dir.filePath(name);
    for (const QString& name : files) {
      QVERIFY(QDir(dir.path()).mkpath(name));
      QFile file(dir.filePath(name + "/messages.txt"));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    for (const QString& name : folders) QVERIFY(QDir(dir.path()).mkpath(name + "/messages.txt"));

    const std::optional<QString> chosen = mincard::FindMessageFolder(searched);
    QCOMPARE(chosen.has_value(), !found.isEmpty());
    if (chosen) QCOMPARE(*chosen, dir.filePath(found));
  }

  void unfitFilesArePassedOver_data();
  void unfitFilesArePassedOver();
};

// A message file that cannot serve (a FIFO, a device, each maybe behind a link, a file
// that cannot be read) is passed over by the window and by mincard --help alike: both take
// the next folder's file, and neither opens a FIFO.
void MessageFoldersTest::unfitFilesArePassedOver_data() {
  QTest::addColumn<QString>("what");
  for (const char* what : {"FIFO", "link to a FIFO", "device", "link to a device", "unreadable"})
    QTest::newRow(what) << QString::fromLatin1(what);
}

void MessageFoldersTest::unfitFilesArePassedOver() {
  QFETCH(QString, what);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath("home/mincard") && QDir(dir.path()).mkpath("system/mincard"));
  const QString unfit = dir.filePath("home/mincard/messages.txt");
  const QString good = dir.filePath("system/mincard/messages.txt");
  QFile file(good);
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write("; the system's\n=\nЗагружено.\n") > 0);
  file.close();
  const bool link = what.startsWith(QStringLiteral("link"));
  const QString made = link ? dir.filePath("aside") : unfit;
  std::optional<mincard::testing::FifoGuard> fifo;
  if (what.endsWith(QStringLiteral("FIFO"))) {
    fifo.emplace(QFile::encodeName(made).toStdString());
    QVERIFY(fifo->Made());
  } else if (what.endsWith(QStringLiteral("device"))) {
    if (geteuid() != 0) QSKIP("only root makes a device node");
    // The node of /dev/zero, made in the test's own folder.
    QCOMPARE(mknod(QFile::encodeName(made).constData(), S_IFCHR | 0666, makedev(1, 5)), 0);
  } else {
    if (geteuid() == 0) QSKIP("root reads a file of any permissions");
    QFile closed(made);
    QVERIFY(closed.open(QIODevice::WriteOnly) && closed.write("=\nНе прочитано.\n") > 0);
    closed.close();
    QVERIFY(QFile::setPermissions(made, QFileDevice::WriteOwner));
  }
  if (link) QVERIFY(QFile::link(made, unfit));

  const QStringList folders{dir.filePath("home/mincard"), dir.filePath("system/mincard")};
  QCOMPARE(mincard::FindMessageFolder(folders), folders[1]);
  QCOMPARE(mincard::ReadMessageFiles(folders)[0][1], QStringList{QStringLiteral("Загружено.")});

  QProcess help;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_DATA_HOME", dir.filePath("home"));
  environment.insert("XDG_DATA_DIRS", dir.filePath("system"));
  environment.insert("LC_ALL", "ru_RU.UTF-8");
  help.setProcessEnvironment(environment);
  help.start(QStringLiteral(MINCARD_PROGRAM), {QStringLiteral("--help")});
  QVERIFY(help.waitForFinished(60000));
  const QString said = QString::fromUtf8(help.readAllStandardOutput());
  QVERIFY2(said.endsWith(QStringLiteral("Сейчас используется %1.\n").arg(good)), qPrintable(said));
  if (fifo) QVERIFY(!fifo->WasOpened());
}

QTEST_GUILESS_MAIN(MessageFoldersTest)
#include "message_folders_test.moc"
