// The built-in step texts and their replacement from messages.txt.
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/step_texts.h"

namespace {

using mincard::BuiltInStepTexts;
using mincard::StepTexts;

QByteArray InCp1251(const QString& text) {
  QStringEncoder encoder("windows-1251");
  return encoder.encode(text);
}

// The sample file: a comment, a text line, two separators and two text lines.
const char* const kExampleFile = "; заметка\nПервый\n=\n=====  шаг 2\nВторой\nТретий\n";

}  // namespace

class StepTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // The texts are single-byte text in code page 1251, of exactly these lengths.
  void builtInTextsInCp1251() {
    const int lengths[] = {56, 18, 78, 77, 186, 163, 62, 120, 92, 124};
    const StepTexts texts = BuiltInStepTexts();
    for (int k = 0; k < mincard::StepTextCount; ++k) {
      QCOMPARE(InCp1251(texts[k]).size(), lengths[k]);
    }
    QCOMPARE(texts[4].count(QChar('\r')), 2);
    QVERIFY(!texts[4].contains(QChar('\n')));
    QVERIFY(
        InCp1251(texts[5]).contains("A\xB7"
                                    "B\xB7"
                                    "C = (A\xB7"
                                    "C)\xB7"
                                    "B"));
    QVERIFY(texts[3].contains(QStringLiteral("и  все")));
    QVERIFY(texts[6].endsWith(QChar(' ')));
    QVERIFY(!texts[8].endsWith(QChar('.')));
  }

  void cp1251DecoderExists() {
    QVERIFY2(QStringDecoder("windows-1251").isValid(),
             "this Qt cannot decode code page 1251: messages.txt falls back to the own table");
  }

  void fallbackTableAgreesWithTheDecoder() {
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte) {
      if (byte != 0x98) every += static_cast<char>(byte);  // 0x98 is unassigned in 1251
    }
    QStringDecoder decoder("windows-1251");
    QCOMPARE(mincard::DecodeCp1251(every), decoder.decode(every));
  }

  void fileEncodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("Шаг ноль: ёлка № 1\n");
    QTest::newRow("cp1251") << InCp1251(text);
    QTest::newRow("UTF-8") << text.toUtf8();
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  }
  void fileEncodings() {
    QFETCH(QByteArray, bytes);
    QCOMPARE(mincard::DecodeMessageFile(bytes), QStringLiteral("Шаг ноль: ёлка № 1\n"));
  }

  void sections_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("comments only") << "; one\n;two\r\n" << QList<int>{} << QStringList{};
    QTest::newRow("first line a separator") << "=\nEins\nZwei\n"
                                            << QList<int>{1} << QStringList{"Eins\rZwei"};
    QTest::newRow("example") << QString::fromUtf8(kExampleFile) << QList<int>{0, 2}
                             << QStringList{"Первый", "Второй\rТретий"};
    QTest::newRow("CR LF and lone CR") << "a\r\nb\rc\r\n" << QList<int>{0} << QStringList{"a\rbc"};
    QTest::newRow("no final line end") << "=\n=\nlast" << QList<int>{2} << QStringList{"last"};
    QTest::newRow("empty lines inside are kept, around are dropped")
        << "\n\nx\n\ny\n\n=\n"
        << QList<int>{0} << QStringList{"x\r\ry"};
    QTest::newRow("an empty section keeps its text") << "=\n\n\n=\nz\n"
                                                     << QList<int>{2} << QStringList{"z"};
    QTest::newRow("past the tenth separator")
        << "=\n=\n=\n=\n=\n=\n=\n=\n=\nnine\n=\nten\n=\neleven\n"
        << QList<int>{9} << QStringList{"nine"};
  }
  void sections() {
    QFETCH(QString, file);
    QFETCH(QList<int>, changed);
    QFETCH(QStringList, texts);
    StepTexts result = BuiltInStepTexts();
    mincard::ApplyMessageFile(result, file);
    StepTexts expected = BuiltInStepTexts();
    for (qsizetype i = 0; i < changed.size(); ++i) expected[changed[i]] = texts[i];
    for (int k = 0; k < mincard::StepTextCount; ++k) QCOMPARE(result[k], expected[k]);
  }

  // The window reads messages.txt from its directory before it shows step 0; the texts
  // after steps 0, 1 and 2 show what the file replaced.
  void windowShowsTheFileTexts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("shown");
    const StepTexts builtIn = BuiltInStepTexts();
    const QStringList unchanged{builtIn[0], builtIn[1], builtIn[2]};
    const QString commentsOnly = QStringLiteral("; только заметки\n;\n");
    const QString separatorFirst = QStringLiteral("=\nШаг один\r\nвторая строка\r\n");
    const QStringList separatorFirstShown{builtIn[0], "Шаг один\nвторая строка", builtIn[2]};
    const QString example = QString::fromUtf8(kExampleFile);
    const QStringList exampleShown{"Первый", builtIn[1], "Второй\nТретий"};
    QTest::newRow("no file") << QByteArray() << unchanged;
    QTest::newRow("comments only, cp1251") << InCp1251(commentsOnly) << unchanged;
    QTest::newRow("comments only, UTF-8") << commentsOnly.toUtf8() << unchanged;
    QTest::newRow("separator first, cp1251") << InCp1251(separatorFirst) << separatorFirstShown;
    QTest::newRow("separator first, UTF-8") << separatorFirst.toUtf8() << separatorFirstShown;
    QTest::newRow("example, cp1251") << InCp1251(example) << exampleShown;
    QTest::newRow("example, UTF-8") << example.toUtf8() << exampleShown;
    QTest::newRow("example, UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBF") + example.toUtf8() << exampleShown;
  }
  void windowShowsTheFileTexts() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    QTemporaryDir directory;
    if (!bytes.isEmpty()) {
      QFile file(directory.filePath(QStringLiteral("messages.txt")));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    mincard::TfmMinimizingCard window(directory.path());
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("meInfo"));
    auto* next = window.findChild<QPushButton*>(QStringLiteral("bnContinue"));
    for (qsizetype step = 0; step < shown.size(); ++step) {
      if (step > 0) QTest::mouseClick(next, Qt::LeftButton);
      QCOMPARE(memo->toPlainText(), mincard::MemoText(shown[step]));
      QCOMPARE(memo->document()->blockCount(), shown[step].count(QChar('\n')) + 1);
    }
  }
};

QTEST_MAIN(StepTextsTest)
#include "step_texts_test.moc"
