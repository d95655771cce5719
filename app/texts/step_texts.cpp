#include "app/texts/step_texts.h"

#include <QStringDecoder>

#include "app/files/regular_file.h"
#include "app/session/window_session.h"
#include "app/texts/message_folders.h"
#include "entry/shown_text.h"
#include "entry/utf8.h"

namespace mincard {

namespace {

// Code page 1251 from 0x80 to 0xBF; 0xC0 to 0xFF are the Cyrillic letters in order.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

bool HasHighBytes(const QByteArray& bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) > 127) return true;
  }
  return false;
}

}  // namespace

QString DecodeCp1251(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += QChar(byte);
    } else if (byte < 0xC0) {
      text += QChar(kCp1251High[byte - 0x80]);
    } else {
      text += QChar(0x0410 + (byte - 0xC0));
    }
  }
  return text;
}

QString DecodeMessageFile(const QByteArray& bytes) {
  if (HasHighBytes(bytes)) {
    // A sequence cut short at the end makes the file not UTF-8.
    const DecodedText utf8 = DecodeUtf8(std::string_view(bytes.constData(), bytes.size()));
    if (utf8.Valid) {
      std::u32string_view codes = utf8.CodePoints;
      if (codes.starts_with(U'\uFEFF')) codes.remove_prefix(1);  // a byte-order mark
      // Character by character: QString::fromUcs4 would drop a second byte-order mark.
      QString text;
      text.reserve(static_cast<qsizetype>(codes.size()));
      for (const char32_t c : codes) text.append(QChar::fromUcs4(c));
      return text;
    }
  }
  QStringDecoder cp1251("windows-1251");
  // A Qt built without ICU knows no 1251 converter.
  if (!cp1251.isValid()) return DecodeCp1251(bytes);
  return cp1251.decode(bytes);
}

void ApplyMessageFile(StepTextArray& texts, const QString& fileText) {
  QStringList lines = fileText.split(QChar('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the final LF ends a line

  int index = 0;
  bool inSection = false;
  int pendingEmptyLines = 0;  // kept only when another text line of the section follows
  for (QString line : lines) {
    line.remove(QChar('\r'));  // the CR of CR LF, and any lone CR, are not part of the line
    // A format character would reorder or hide what follows it, a control act on the memo:
    // each is shown as an escape, as mincard-cli shows them.
    line = QString::fromStdString(ShownProse(line.toStdU32String()));
    if (line.startsWith(QChar(';'))) continue;
    if (line.startsWith(QChar('='))) {
      ++index;
      inSection = false;
      pendingEmptyLines = 0;
      continue;
    }
    if (index >= kStepTextCount) continue;
    if (line.isEmpty()) {
      if (inSection) ++pendingEmptyLines;
      continue;
    }
    if (!inSection) texts[index].clear();
    for (; pendingEmptyLines > 0; --pendingEmptyLines) texts[index] << QString();
    texts[index] << line;
    inSection = true;
  }
  for (QStringList& text : texts) {
    // The lines and a line end between each two, at most kStepTextMaxLength characters.
    qsizetype room = kStepTextMaxLength;
    for (qsizetype k = 0; k < text.size(); ++k) {
      QString& line = text[k];
      if (line.size() > room) {
        // Not between the two halves of a character outside the basic plane.
        line.truncate(room > 0 && line[room - 1].isHighSurrogate() ? room - 1 : room);
        text.erase(text.begin() + k + 1, text.end());
        break;
      }
      room -= line.size() + 1;
      if (room < 0 && k + 1 < text.size()) {
        text.erase(text.begin() + k + 1, text.end());
        break;
      }
    }
  }
}

void ApplyMessageBytes(StepTextArray& texts, QByteArray bytes, bool whole) {
  if (!whole) bytes.truncate(bytes.lastIndexOf('\n') + 1);
  ApplyMessageFile(texts, DecodeMessageFile(bytes));
}

std::array<StepTextArray, 2> ReadMessageFiles(const QStringList& folders) {
  std::array<StepTextArray, 2> texts;
  for (const Language language : {Language::Russian, Language::English}) {
    const std::optional<QString> folder = FindMessageFolder(folders, language);
    if (!folder) continue;
    const std::optional<FileStart> file =
        ReadFileStart(*folder + QLatin1Char('/') + MessageFileName(language), kMessageFileMaxBytes);
    if (!file) continue;  // unreadable, or no regular file after all: the texts stay
    ApplyMessageBytes(texts[language == Language::Russian ? 0 : 1], file->Bytes, file->Whole);
  }
  return texts;
}

void LoadStepTexts(WindowSession& session, const QStringList& folders) {
  const std::array<StepTextArray, 2> texts = ReadMessageFiles(folders);
  for (const Language language : {Language::Russian, Language::English}) {
    for (int k = 0; k < kStepTextCount; ++k) {
      std::vector<std::string> lines;
      for (const QString& line : texts[language == Language::Russian ? 0 : 1][k]) {
        lines.push_back(line.toStdString());
      }
      session.ReplaceStepText(language, StepNumbered(k), std::move(lines));
    }
  }
}

}  // namespace mincard
