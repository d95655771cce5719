// Random input for the reader of messages.txt: byte soup that mixes the file's own
// marks, letters of both encodings and long runs, checked against what must hold of
// any step texts; and random well-formed files, which must give back the texts they
// were written from.
//   message_file_fuzz_test [RUNS [SEED]]
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <string>

#include "../random_inputs.h"
#include "app/texts/step_texts.h"

namespace {

using mincard::StepTextArray;

class Input : public mincard::testing::RandomInputs {
 public:
  using RandomInputs::RandomInputs;

  // Up to a few kilobytes of pieces that a message file is made of, now and then a run
  // long enough for the bound of a text.
  QByteArray Soup() {
    static const char* const kPieces[] = {"\n",
                                          "\r\n",
                                          "\r",
                                          ";",
                                          "=",
                                          "==== x\n",
                                          "\xEF\xBB\xBF",
                                          "\xD0\x92",
                                          "\xD1\x8F",
                                          "\xE2\x84\x96",
                                          "\xF0\x9F\x98\x80",
                                          "\xC2",
                                          "\xE2\x82",
                                          "\xC0\xE1",
                                          "\xA8\xB8",
                                          " ",
                                          "text",
                                          "\x00",
                                          "\x98"};
    QByteArray bytes;
    const int pieces = Below(OneIn(4) ? 400 : 40);
    for (int i = 0; i < pieces; ++i) {
      if (OneIn(500)) {
        bytes += QByteArray(Below(3 * mincard::kStepTextMaxLength), OneIn(2) ? 'x' : '\xE6');
      } else if (OneIn(3)) {
        bytes += static_cast<char>(Below(256));
      } else {
        const char* piece = kPieces[Below(std::size(kPieces))];
        bytes += QByteArray(piece, piece[0] == '\0' ? 1 : static_cast<qsizetype>(strlen(piece)));
      }
    }
    return bytes;
  }

  // A line of text that the file can hold: not empty, not a comment or a separator,
  // without line ends; in letters that code page 1251 has, when asked to.
  QString Line(bool cp1251) {
    static const QString kLetters = QStringLiteral("abcXYZ 019.,:;=\"'АБВЖЯабвжяЁё№·");
    static const QStringList kOthers{QStringLiteral("€"), QStringLiteral("😀"), QStringLiteral("ẞ")};
    QString line;
    for (int i = Below(30); i >= 0; --i) {
      line += !cp1251 && OneIn(10) ? kOthers[Below(kOthers.size())]
                                   : QString(kLetters[Below(kLetters.size())]);
    }
    if (line.front() == ';' || line.front() == '=') line.front() = 'x';
    return line;
  }
};

bool IsAscii(const QByteArray& bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whatever the bytes, the texts are texts the memo can show.
void CheckSoup(Input& input) {
  const QByteArray bytes = input.Soup();
  const bool whole = !input.OneIn(4);
  StepTextArray texts;
  mincard::ApplyMessageBytes(texts, bytes, whole);
  for (const QStringList& lines : texts) {
    if (lines.isEmpty()) continue;  // the step keeps its text
    const QString text = lines.join('\r');
    input.Check(!lines.front().isEmpty(), "an empty first line", bytes);
    input.Check(text.size() <= mincard::kStepTextMaxLength, "a text past the bound", bytes);
    for (const QString& line : lines) {
      input.Check(!line.contains('\n') && !line.contains('\r'), "a line with a line end", bytes);
      input.Check(!line.startsWith(';') && !line.startsWith('='), "a comment or separator taken",
                  bytes);
    }
    input.Check(text.isEmpty() || !text.back().isHighSurrogate(), "a character cut in two", bytes);
  }
  // A start of the file gives what its complete lines give.
  if (!whole) {
    StepTextArray complete;
    mincard::ApplyMessageBytes(complete, bytes.left(bytes.lastIndexOf('\n') + 1), true);
    input.Check(complete == texts, "the cut line was not dropped", bytes);
  }
  // UTF-8 is a file that is all UTF-8 and not all ASCII; code page 1251 any other, one
  // character a byte.
  const QString decoded = mincard::DecodeMessageFile(bytes);
  QStringDecoder strict(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString asUtf8 = strict.decode(bytes);
  if (!strict.hasError() && !IsAscii(bytes)) {
    input.Check(decoded == asUtf8, "UTF-8 not read as UTF-8", bytes);
  } else {
    input.Check(decoded.size() == bytes.size(), "not read byte for byte as code page 1251", bytes);
  }
}

// A file written from texts gives them back, in any of the forms the file may take.
void CheckRoundTrip(Input& input) {
  const bool cp1251 = input.OneIn(2);
  StepTextArray expected;
  QString file;
  const auto filler = [&] {
    for (int n = input.Below(3); n > 0; --n) {
      file += input.OneIn(2) ? QStringLiteral("\n") : "; " + input.Line(cp1251) + "\n";
    }
  };
  const int sections = input.Below(13);
  for (int k = 0; k < sections; ++k) {
    if (k > 0) file += "=" + (input.OneIn(2) ? input.Line(cp1251) : QString()) + "\n";
    filler();
    if (input.OneIn(5)) continue;  // keeps its text
    QStringList lines;
    for (int n = 1 + input.Below(4); n > 0; --n) {
      if (!lines.isEmpty() && input.OneIn(4)) lines << QString();  // an empty line inside
      lines << input.Line(cp1251);
    }
    for (const QString& line : lines) file += line + (input.OneIn(3) ? "\r\n" : "\n");
    filler();
    if (k < mincard::kStepTextCount) expected[k] = lines;
  }
  if (!file.isEmpty() && input.OneIn(4)) file.chop(1);  // no final line end
  QByteArray bytes;
  if (cp1251) {
    QStringEncoder encoder("windows-1251");
    bytes = encoder.encode(file);
  } else {
    bytes = (input.OneIn(4) ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + file.toUtf8();
  }
  StepTextArray texts;
  mincard::ApplyMessageBytes(texts, bytes, true);
  // Code page 1251 letters that happen to make valid UTF-8 are read as UTF-8, as they
  // must be.
  QStringDecoder strict(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  strict.decode(bytes);
  if (cp1251 && !strict.hasError() && !IsAscii(bytes)) return;
  input.Check(texts == expected, "the texts written are not read back", bytes);
}

}  // namespace

int main(int argc, char** argv) {
  Input input(argc, argv);
  for (long run = 0; run < input.Runs(); ++run) {
    if (run % 2 == 0) {
      CheckSoup(input);
    } else {
      CheckRoundTrip(input);
    }
  }
  return input.Report("messages.txt reader");
}
