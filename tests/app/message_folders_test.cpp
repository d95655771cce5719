// Where messages.txt is looked for: the program's own folder, then the user's data folder,
// then the system data folders; the first folder that holds the file wins.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/control/message_folders.h"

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
};

QTEST_GUILESS_MAIN(MessageFoldersTest)
#include "message_folders_test.moc"
