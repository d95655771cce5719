#include "app/control/step_texts.h"

#include <QStringDecoder>

#include "app/control/message_folders.h"
#include "app/control/window_language.h"
#include "app/files/regular_file.h"
#include "entry/shown_text.h"
#include "entry/utf8.h"
#include "texts/step_phrases.h"

namespace mincard {

namespace {

// A built-in text in the language: its lines, joined by CR when shown.
QString Lines(const StepPhrase& phrase, Language language) {
  QStringList parts;
  for (std::size_t i = 0; i < phrase.LineCount(); ++i) {
    parts << QString::fromStdString(Message(phrase.Lines[i]).In(language));
  }
  return parts.join(QChar('\r'));
}

const StepPhraseTable& TableOf(NormalForm form) {
  return form == NormalForm::Dnf ? kDnfStepPhrases : kCnfStepPhrases;
}

StepTexts BuiltInTexts(NormalForm form) {
  // The form is stored with the texts because StepText needs it later to find the right table for
  // an empty English entry.
  StepTexts texts{form, {}, {}};
  for (int k = 0; k < kStepTextCount; ++k) {
    texts.Russian[k] = Lines(TableOf(form)[k], Language::Russian);
  }
  return texts;
}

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

// The cast matters where char is signed: byte 0xCF would then read as -49, fail the comparison
// with 127 and pass for ASCII.
bool HasHighBytes(const QByteArray& bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) > 127) return true;
  }
  return false;
}

}  // namespace

StepTexts BuiltInStepTexts() {
  return BuiltInTexts(NormalForm::Dnf);
}

StepTexts BuiltInCnfStepTexts() {
  return BuiltInTexts(NormalForm::Cnf);
}

QString StepText(const StepTexts& texts, Step step, Language language) {
  // The last step has no entry. Its number equals kStepTextCount, so without this return it would
  // index one place past the end of the arrays.
  if (step == kLastStep) return {};
  const auto k = static_cast<std::size_t>(StepNumber(step));
  if (language == Language::Russian) return texts.Russian[k];
  return texts.English[k].isEmpty() ? Lines(TableOf(texts.Form)[k], language) : texts.English[k];
}

QString StepText(const StepTexts& texts, Step step) {
  return StepText(texts, step, UiLanguage());
}

// The first line is all that stands before the first CR, or the whole text when there is none.
// Blanks at its ends go before the length is tested, so they do not count towards the limit.
QString StepHeadline(const StepTexts& texts, Step step) {
  QString line = StepText(texts, step).section(QChar('\r'), 0, 0).trimmed();
  if (line.size() <= kStepHeadlineMaxLength) return line;
  // Not between the two halves of a character outside the basic plane.
  const int kept = kStepHeadlineMaxLength - 1;
  // One place is left for the ellipsis: of a line longer than 200 units 199 are kept and the
  // result has 200. When unit 198, the last one kept, is the first half of a pair, it goes too and
  // the result has 199.
  line.truncate(line[kept - 1].isHighSurrogate() ? kept - 1 : kept);
  return line + QChar(0x2026);
}

QString DontCareNote(Step step, NormalForm form) {
  if (step == kLastStep) return {};
  const Phrase& note = DontCareNotes(form)[static_cast<std::size_t>(StepNumber(step))];
  return QString::fromStdString(Message(note).In(UiLanguage()));
}

QString StepText(const StepTexts& texts, Step step, bool hasDontCareRows) {
  const QString text = StepText(texts, step);
  const QString note = hasDontCareRows ? DontCareNote(step, texts.Form) : QString();
  if (note.isEmpty()) return text;
  return text.isEmpty() ? note : text + QChar('\r') + note;
}

QString DecodeCp1251(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += QChar(byte);
    } else if (byte < 0xC0) {
      // Example: byte 0xB9 gives index 0x39, that is 57, which holds 0x2116, the numero sign. Byte
      // 0x98 has no character in the code page and gives the replacement character 0xFFFD.
      text += QChar(kCp1251High[byte - 0x80]);
    } else {
      // The letters follow each other in both codes, so an offset is enough: 0xCF is 0x0F past
      // 0xC0 and gives 0x041F, and 0xFF gives 0x044F.
      text += QChar(0x0410 + (byte - 0xC0));
    }
  }
  return text;
}

QString DecodeMessageFile(const QByteArray& bytes) {
  // Plain ASCII reads the same in both encodings, so only high bytes call for a choice. UTF-8 is
  // tried first because it can be checked: Russian text in code page 1251 hardly ever forms valid
  // UTF-8, whereas nearly any bytes pass as 1251.
  if (HasHighBytes(bytes)) {
    // A sequence cut short at the end makes the file not UTF-8.
    const DecodedText utf8 = DecodeUtf8(std::string_view(bytes.constData(), bytes.size()));
    if (utf8.Valid) {
      std::u32string_view codes = utf8.CodePoints;
      if (codes.starts_with(U'\uFEFF')) codes.remove_prefix(1);  // a byte-order mark
      // Character by character: QString::fromUcs4 would drop a second byte-order mark.
      QString text;
      // A first estimate only: a code point above 0xFFFF takes two units, and the string then
      // grows by itself.
      text.reserve(static_cast<qsizetype>(codes.size()));
      for (const char32_t c : codes) text.append(QChar::fromUcs4(c));
      return text;
    }
  }
  QStringDecoder cp1251("windows-1251");
  // A Qt built without ICU knows no 1251 converter.
  if (!cp1251.isValid()) return DecodeCp1251(bytes);
  // decode returns a light object that refers to the decoder and the bytes; the return type turns
  // it into a QString while both still live. Keeping it in an auto variable beyond them would
  // leave it dangling.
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
    if (inSection) {
      texts[index] += QString(pendingEmptyLines + 1, QChar('\r')) + line;
    } else {
      texts[index] = line;
      inSection = true;
    }
    pendingEmptyLines = 0;
  }
  for (QString& text : texts) {
    if (text.size() <= kStepTextMaxLength) continue;
    // Not between the two halves of a character outside the basic plane.
    text.truncate(text[kStepTextMaxLength - 1].isHighSurrogate() ? kStepTextMaxLength - 1
                                                                 : kStepTextMaxLength);
  }
}

void ApplyMessageBytes(StepTextArray& texts, QByteArray bytes, bool whole) {
  // Cut before decoding, because half a UTF-8 sequence at the end would make the whole file be
  // read as code page 1251. For "ab", LF, "cd" the last LF is at 2 and three bytes stay. Without
  // any LF the index is -1, nothing stays and the texts do not change.
  if (!whole) bytes.truncate(bytes.lastIndexOf('\n') + 1);
  ApplyMessageFile(texts, DecodeMessageFile(bytes));
}

// Lays the files over what the texts already hold: an entry that no file replaces keeps its value,
// so a return to the built-in wording needs a fresh BuiltInStepTexts first. The languages are
// independent, and a missing file of one does not stop the other.
void LoadStepTexts(StepTexts& texts, const QStringList& folders) {
  for (const Language language : {Language::Russian, Language::English}) {
    const std::optional<QString> folder = FindMessageFolder(folders, language);
    if (!folder) continue;
    const std::optional<FileStart> file =
        ReadFileStart(*folder + QLatin1Char('/') + MessageFileName(language), kMessageFileMaxBytes);
    if (!file) continue;  // unreadable, or no regular file after all: the texts stay
    StepTextArray& replaced = language == Language::Russian ? texts.Russian : texts.English;
    ApplyMessageBytes(replaced, file->Bytes, file->Whole);
  }
}

QString MemoText(const QString& stepText) {
  // Works on a copy, because replace changes the string in place and the stored text must keep its
  // CRs.
  QString text = stepText;
  return text.replace(QChar('\r'), QChar('\n'));
}

}  // namespace mincard
