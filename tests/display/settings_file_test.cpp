// Saving and loading the settings file from the display settings window.
#include <sys/resource.h>
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>
#include <csignal>

#include "window_test_support.h"

using namespace mincard;
using namespace mincard::testing;

namespace {

const char* const kCategoryNames[] = {"Zero",  "ZeroDup",  "Long",    "Single",
                                      "Again", "SingleOn", "Covered", "Multi"};

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void defaultsSaveToTheirFortyBytes();
  void loadTakesExactlyFortyBytes_data();
  void loadTakesExactlyFortyBytes();
  void highFigureBitsTickAllAndSaveAsFiveBits();
  void loadAndSaveStartWithTheLastName();
  void saveIntoAMissingFolderShowsTheReason();
  void failedWriteKeepsTheOldFile();

 private:
  std::unique_ptr<WindowFixture> w_;
};

void SettingsFileTest::init() {
  w_ = std::make_unique<WindowFixture>();
  QVERIFY(w_->dir.isValid());
}

void SettingsFileTest::cleanup() {
  w_.reset();
}

void SettingsFileTest::defaultsSaveToTheirFortyBytes() {
  w_->form->LegendsToControls(Defaults());
  w_->dialogs->fileAnswer = w_->Path("defaults");
  w_->form->miSaveClick();
  QCOMPARE(ReadFile(w_->Path("defaults")),
           QByteArray::fromHex("FF00000001 FF0000000C 0000FF0001 0000FF0010"
                               "0000FF0014 0000FF0018 0000FF000C FF00FF0010"));
}

void SettingsFileTest::loadTakesExactlyFortyBytes_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("loaded");
  const QByteArray sample = Bytes(Sample());
  QTest::newRow("39 bytes") << sample.left(39) << false;
  QTest::newRow("40 bytes") << sample << true;
  QTest::newRow("41 bytes") << sample + '\x7F' << true;
  QTest::newRow("empty") << QByteArray() << false;
}

void SettingsFileTest::loadTakesExactlyFortyBytes() {
  QFETCH(QByteArray, content);
  QFETCH(bool, loaded);
  w_->form->LegendsToControls(Defaults());
  WriteFile(w_->Path("file"), content);
  w_->dialogs->fileAnswer = w_->Path("file");
  w_->form->miLoadClick();
  QVERIFY(Shown(*w_->form) == (loaded ? Sample() : Defaults()));

  w_->dialogs->fileAnswer = w_->Path("missing");
  w_->form->miLoadClick();
  QVERIFY(Shown(*w_->form) == (loaded ? Sample() : Defaults()));
}

void SettingsFileTest::highFigureBitsTickAllAndSaveAsFiveBits() {
  QByteArray content = Bytes(Sample());
  for (int record = 0; record < 8; ++record) content[5 * record + 4] = '\xFF';
  WriteFile(w_->Path("all"), content);
  w_->dialogs->fileAnswer = w_->Path("all");
  w_->form->miLoadClick();
  for (const char* name : kCategoryNames) {
    const auto* figures = w_->form->findChild<QListWidget*>(QStringLiteral("clb") + name);
    for (int k = 0; k < kFigureCount; ++k) {
      QCOMPARE(figures->item(k)->checkState(), Qt::Checked);
    }
  }
  w_->dialogs->fileAnswer = w_->Path("again");
  w_->form->miSaveClick();
  QByteArray expected = content;
  for (int record = 0; record < 8; ++record) expected[5 * record + 4] = '\x1F';
  QCOMPARE(ReadFile(w_->Path("again")), expected);
}

void SettingsFileTest::loadAndSaveStartWithTheLastName() {
  WriteFile(w_->Path("first"), Bytes(Sample()));
  w_->dialogs->fileAnswer = w_->Path("first");
  w_->form->miLoadClick();
  w_->dialogs->fileAnswer = w_->Path("second");
  w_->form->miSaveClick();
  w_->dialogs->fileAnswer.reset();  // cancelled: nothing changes
  w_->form->miLoadClick();
  w_->form->miSaveClick();
  QCOMPARE(w_->dialogs->fileStarts,
           (QStringList{"", w_->Path("first"), w_->Path("second"), w_->Path("second")}));
  QCOMPARE(w_->form->LastFileName(), w_->Path("second"));
  QVERIFY(Shown(*w_->form) == Sample());
}

void SettingsFileTest::saveIntoAMissingFolderShowsTheReason() {
  // A regular file where the folder should be stops every user, root included.
  WriteFile(w_->Path("plain"), "x");
  const QString target = w_->Path("plain/settings");
  w_->dialogs->fileAnswer = target;
  QString message;
  WhenModal(w_->scope.get(), [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
  });
  w_->form->miSaveClick();
  QVERIFY2(message.contains(target), qPrintable(message));
  QVERIFY(!message.section('\n', 1).isEmpty());  // the reason
  QVERIFY(!QFile::exists(target));
  QCOMPARE(ReadFile(w_->Path("plain")), QByteArray("x"));
}

void SettingsFileTest::failedWriteKeepsTheOldFile() {
  const QByteArray old = Bytes(Sample());
  WriteFile(w_->Path("settings"), old);
  w_->form->LegendsToControls(Defaults());
  w_->dialogs->fileAnswer = w_->Path("settings");
  QString message;
  WhenModal(w_->scope.get(), [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
  });
  // Half of the file can be written, then the system refuses (root too).
  rlimit saved{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = kLegendFileSize / 2;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
  w_->form->miSaveClick();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  QVERIFY2(message.contains(w_->Path("settings")), qPrintable(message));
  QVERIFY(!message.section('\n', 1).isEmpty());
  QCOMPARE(ReadFile(w_->Path("settings")), old);
  QCOMPARE(QDir(w_->dir.path()).entryList(QDir::Files), QStringList{"settings"});
}

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
