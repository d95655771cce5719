// The built-in step texts and their replacement from messages.txt.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "../fifo_guard.h"
#include "app/texts/step_texts.h"
#include "app/window/main_window.h"
#include "entry/function_column.h"
#include "texts/step_phrases.h"

namespace {

using mincard::StepTextArray;

// A built-in Russian text with its lines joined by CR, as the program always had it.
QString BuiltIn(int step) {
  const mincard::StepPhrase& phrase = mincard::kDnfStepPhrases[static_cast<std::size_t>(step)];
  QStringList lines;
  for (std::size_t i = 0; i < phrase.LineCount(); ++i) {
    lines << QString::fromUtf8(phrase.Lines[i].Russian.data(),
                               static_cast<qsizetype>(phrase.Lines[i].Russian.size()));
  }
  return lines.join(QChar('\r'));
}

QString Joined(const QStringList& lines) {
  return lines.join(QChar('\r'));
}

// The encoding is given by name because it is not one of Qt's built-in ones; whether it exists
// depends on how Qt was built. The result is converted to a byte array on return, while the
// encoder is still alive.
QByteArray InCp1251(const QString& text) {
  QStringEncoder encoder("windows-1251");
  return encoder.encode(text);
}

// The sample file: a comment, a text line, two separators and two text lines.
const char* const kExampleFile = "; заметка\nПервый\n=\n=====  шаг 2\nВторой\nТретий\n";

// A failed check in here leaves only this helper: the test is marked as failed, yet its caller
// goes on. The file is closed when the function ends, so a later reader sees all the bytes.
void WriteMessageFile(const QTemporaryDir& directory, const QByteArray& bytes) {
  QFile file(directory.filePath(QStringLiteral("messages.txt")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The Russian texts that the folder's messages.txt gives.
StepTextArray LoadedFrom(const QTemporaryDir& directory) {
  return mincard::ReadMessageFiles(QStringList{directory.path()})[0];
}

}  // namespace

class StepTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // A function with don't-care rows has a note after the texts of the steps that change
  // those rows, and after no other. Each form's notes speak of its own cells and rows: the
  // DNF's of conjunctions, "zero" rows struck and rows of 1 covered, the CNF's of
  // disjunctions, "one" rows struck and rows of 0 covered.
  void dontCareNotesFollowTheirSteps() {
    struct Form {
      mincard::NormalForm Built;
      QString Cells, OtherCells, Struck, Grown;
    };
    const Form forms[] = {
        {mincard::NormalForm::Dnf, "конъюнкц", "дизъюнкц", "\"нулевая\" строка", "равна 1"},
        {mincard::NormalForm::Cnf, "дизъюнкц", "конъюнкц", "\"единичная\" строка", "равна 0"},
    };
    const auto noteOf = [](mincard::NormalForm form, int k) {
      return QString::fromStdString(
          std::string(mincard::DontCareNotes(form)[static_cast<std::size_t>(k)].Russian));
    };
    for (const Form& form : forms) {
      for (int k = 0; k < mincard::kExplainedSteps; ++k) {
        const QString note = noteOf(form.Built, k);
        const bool noted = k <= 3 || k == 7;
        QCOMPARE(!note.isEmpty(), noted);
        QVERIFY2(!note.contains(form.OtherCells), qPrintable(note));
        if (k >= 1 && noted) QVERIFY2(note.contains(form.Cells), qPrintable(note));
      }
      const QString strike = noteOf(form.Built, 3);
      QVERIFY(strike.contains("не вычёркиваются"));
      QVERIFY2(strike.contains(form.Struck) && strike.contains(form.Grown), qPrintable(strike));
      QVERIFY(noteOf(form.Built, 7).contains("уходят"));
    }
  }

  // The texts are single-byte text in code page 1251, of exactly these lengths.
  void builtInTextsInCp1251() {
    const int lengths[] = {56, 18, 78, 77, 186, 163, 62, 120, 92, 124};
    for (int k = 0; k < mincard::kStepTextCount; ++k) {
      QCOMPARE(InCp1251(BuiltIn(k)).size(), lengths[k]);
    }
    QCOMPARE(BuiltIn(4).count(QChar('\r')), 2);
    QVERIFY(!BuiltIn(4).contains(QChar('\n')));
    QVERIFY(InCp1251(BuiltIn(5))
                .contains("A\xB7"
                          "B\xB7"
                          "C = (A\xB7"
                          "C)\xB7"
                          "B"));
    QVERIFY(BuiltIn(3).contains(QStringLiteral("и  все")));
    QVERIFY(BuiltIn(6).endsWith(QChar(' ')));
    QVERIFY(!BuiltIn(8).endsWith(QChar('.')));
  }

  void cp1251DecoderExists() {
    // Where the codec is missing, this check names the cause; the other tests that rely on the
    // codec would show only differing texts.
    QVERIFY2(QStringDecoder("windows-1251").isValid(),
             "this Qt cannot decode code page 1251: messages.txt falls back to the own table");
  }

  void fallbackTableAgreesWithTheDecoder() {
    // Holds the 255 assigned byte values in rising order, so one comparison covers the whole
    // table, control characters and ASCII included.
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte) {
      if (byte != 0x98) every += static_cast<char>(byte);  // 0x98 is unassigned in 1251
    }
    QStringDecoder decoder("windows-1251");
    QCOMPARE(mincard::DecodeCp1251(every), decoder.decode(every));
  }

  void fileEncodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The same line in three encodings has to decode to the same string, and the byte-order mark
    // must not show up as a character in front of it.
    const QString text = QStringLiteral("Шаг ноль: ёлка № 1\n");
    QTest::newRow("cp1251") << InCp1251(text);
    QTest::newRow("UTF-8") << text.toUtf8();
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  }
  void fileEncodings() {
    QFETCH(QByteArray, bytes);
    QCOMPARE(mincard::DecodeMessageFile(bytes), QStringLiteral("Шаг ноль: ёлка № 1\n"));
  }

  // The file is UTF-8 only when all of it is: a sequence cut short at its end, as where
  // the last byte of a code page 1251 file is its only letter, makes it 1251.
  void encodingIsDecidedByTheWholeFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // C2 is the letter В in code page 1251 but the first byte of a two-byte sequence in UTF-8.
    // With nothing after it the sequence is incomplete, so the file is not UTF-8. In the next row
    // a blank follows, which cannot continue the sequence.
    QTest::newRow("1251, the only letter last") << QByteArray("Variant \xC2") << "Variant В";
    QTest::newRow("1251, one letter in the middle") << QByteArray("a \xC2 b") << "a В b";
    QTest::newRow("UTF-8, a letter last") << QByteArray("Variant \xD0\x92") << "Variant В";
    // E2 84 begins a three-byte sequence whose third byte is missing. Read as code page 1251, the
    // two bytes are в and „.
    QTest::newRow("UTF-8 cut in a three-byte sequence")
        << QByteArray("x \xE2\x84") << QString::fromUtf8("x в„");
    // Only the first byte-order mark is dropped: a second one is text.
    QTest::newRow("UTF-8 after two byte-order marks")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xD0\x92") << QChar(0xFEFF) + QStringLiteral("В");
    // D0 92 alone would be a valid UTF-8 В, but ED A0 80 encodes the surrogate U+D800, which UTF-8
    // forbids. One such place turns the whole file into code page 1251, so the first two bytes
    // become Р and ’ as well.
    QTest::newRow("1251: a surrogate's three bytes are not UTF-8")
        << QByteArray("\xD0\x92\xED\xA0\x80") << QString::fromUtf8("Р’н\u00A0Ђ");
  }
  void encodingIsDecidedByTheWholeFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(mincard::DecodeMessageFile(bytes), text);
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
    // They would reorder, hide or break what follows; the backslash and the tab stay.
    QTest::newRow("format characters, controls and separators become escapes")
        << QStringLiteral("=\nA\u202EB\u200BC\u2066D\U000E0001\n\x1B[31mE\u2028F\u0085\tG\\H\n")
        << QList<int>{1}
        << QStringList{QStringLiteral(
               "A\\u202EB\\u200BC\\u2066D\\U000E0001\r\\x1B[31mE\\u2028F\\u0085\tG\\H")};
    QTest::newRow("past the tenth separator")
        << "=\n=\n=\n=\n=\n=\n=\n=\n=\nnine\n=\nten\n=\neleven\n"
        << QList<int>{9} << QStringList{"nine"};
  }
  void sections() {
    QFETCH(QString, file);
    QFETCH(QList<int>, changed);
    QFETCH(QStringList, texts);
    StepTextArray result;
    mincard::ApplyMessageFile(result, file);
    StepTextArray expected;  // a step without lines keeps its text
    for (qsizetype i = 0; i < changed.size(); ++i) expected[changed[i]] = texts[i].split('\r');
    for (int k = 0; k < mincard::kStepTextCount; ++k) QCOMPARE(result[k], expected[k]);
  }

  // At most the file's first megabyte is read: the line that runs past it is dropped
  // with the rest, so a UTF-8 file stays UTF-8 when the bound cuts a letter in two.
  void onlyTheFirstMegabyteIsRead() {
    QByteArray bytes = QStringLiteral("Первый\n=\nВторой\n").toUtf8();
    const QByteArray comment = QStringLiteral("; пояснение к файлу\n").toUtf8();
    while (bytes.size() + comment.size() < mincard::kMessageFileMaxBytes - 5) bytes += comment;
    bytes += QStringLiteral("=\nТретий, через границу\n=\nЧетвёртый\n").toUtf8();
    QTemporaryDir directory;
    WriteMessageFile(directory, bytes);
    const StepTextArray texts = LoadedFrom(directory);
    QCOMPARE(texts[0], QStringList{QStringLiteral("Первый")});
    QCOMPARE(texts[1], QStringList{QStringLiteral("Второй")});
    QVERIFY(texts[2].isEmpty() && texts[3].isEmpty());
  }

  void longTextsAreCut() {
    QString file;
    for (int line = 0; line < 30; ++line) file += QString(999, QChar(u'ж')) + "\n";
    file +=
        "=\n" + QString(mincard::kStepTextMaxLength - 1, QChar('x')) + QStringLiteral("😀") + "\n";
    StepTextArray texts;
    mincard::ApplyMessageFile(texts, file);
    QCOMPARE(Joined(texts[0]).size(), mincard::kStepTextMaxLength);
    QVERIFY(Joined(texts[0]).startsWith(QString(999, QChar(u'ж')) + '\r'));
    // A character of two UTF-16 units is not cut in two.
    QCOMPARE(texts[1], QStringList{QString(mincard::kStepTextMaxLength - 1, QChar('x'))});
  }

  void onlyARegularFileIsRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zeros";
    QTest::newRow("folder") << "folder";
  }
  void onlyARegularFileIsRead() {
    QFETCH(QString, kind);
    QTemporaryDir directory;
    const QString name = directory.filePath(QStringLiteral("messages.txt"));
    std::optional<mincard::testing::FifoGuard> fifo;
    if (kind == "fifo") {
      fifo.emplace(QFile::encodeName(name).toStdString());
      QVERIFY(fifo->Made());
    } else if (kind == "zeros") {
      QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
    } else {
      QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("messages.txt")));
    }
    for (const QStringList& text : LoadedFrom(directory)) QVERIFY(text.isEmpty());
    QVERIFY2(!fifo || !fifo->WasOpened(), "the FIFO was opened");
  }

  // Whatever the file holds, the window appears at once: the memo never gets a line
  // so long that laying it out takes long.
  void windowAppearsAtOnce_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("shownLength");  // of the text after step 1
    // The first megabyte holds no line end, so the single line is dropped whole and step 1 shows
    // its built-in text of 18 characters.
    QTest::newRow("10 MB without blanks") << QByteArray(10 << 20, 'x') << 18;
    // 900 << 10 is 921600 bytes, so this line ends before the bound and is kept. It becomes text 1
    // and is cut to the greatest length a text may have.
    QTest::newRow("900 KB without blanks after a separator")
        << "=\n" + QByteArray(900 << 10, 'x') + "\n"
        << mincard::kStepTextMaxLength;
  }
  void windowAppearsAtOnce() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, shownLength);
    QTemporaryDir directory;
    WriteMessageFile(directory, bytes);
    // Started after the file has been written, so the time covers reading it, building and showing
    // the window, and the first step with its layout.
    QElapsedTimer clock;
    clock.start();
    mincard::MainWindow window(QStringList{directory.path()});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("stepText"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("nextButton")), Qt::LeftButton);
    memo->grab();  // lays out what the memo shows
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(memo->toPlainText().size(), shownLength);
    qInfo("window shown and step 1 laid out in %lld ms", static_cast<long long>(elapsed));
    QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
  }

  // The window reads messages.txt from its directory before it shows step 0; the texts
  // after steps 0, 1 and 2 show what the file replaced.
  void windowShowsTheFileTexts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("shown");
    const QStringList builtIn{BuiltIn(0), BuiltIn(1), BuiltIn(2)};
    const QStringList unchanged = builtIn;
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
    QTest::newRow("a right-to-left override, escaped")
        << QStringLiteral("Шаг \u202Eноль\n").toUtf8()
        << QStringList{QStringLiteral("Шаг \\u202Eноль"), builtIn[1], builtIn[2]};
  }
  void windowShowsTheFileTexts() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    QTemporaryDir directory;
    if (!bytes.isEmpty()) WriteMessageFile(directory, bytes);
    for (const bool dontCares : {false, true}) {
      mincard::MainWindow window(QStringList{directory.path()});
      // With don't-care rows the file's texts keep their place, and the notes follow.
      if (dontCares) window.StartWith(*mincard::ReadFunctionColumn("1-0-0110").Function);
      auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("stepText"));
      auto* next = window.findChild<QPushButton*>(QStringLiteral("nextButton"));
      for (qsizetype step = 0; step < shown.size(); ++step) {
        if (step > 0) QTest::mouseClick(next, Qt::LeftButton);
        const QString note =
            dontCares
                ? QChar('\r') + QString::fromUtf8(mincard::kDnfDontCareNotes[step].Russian.data())
                : QString();
        QCOMPARE(memo->toPlainText(), QString(shown[step] + note).replace('\r', '\n'));
        QCOMPARE(memo->document()->blockCount(),
                 (shown[step] + note).count(QChar('\n')) + note.count(QChar('\r')) + 1);
      }
    }
  }
};

// Supplies the application object that the window tests need; the moc output is included after it
// because the class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(StepTextsTest)
#include "step_texts_test.moc"
