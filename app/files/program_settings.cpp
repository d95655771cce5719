/*
 * Converts the kept choices to settings text and back, without touching a file itself. Reading
 * checks the whole text first, then goes line by line, remembering the current section, and turns
 * each known key's value into a choice through a small parser that gives nothing for a bad value.
 * Writing puts out the choices that are set, in a fixed order of sections, with the same key names
 * and codes. Comments and unknown keys are not carried in ProgramSettings, so a text read and
 * written again comes out without them.
 */
#include "app/files/program_settings.h"

#include <QList>
#include <QStringDecoder>
#include <array>

namespace mincard {

namespace {

// The spellings in the file, shared by the reader and the writer: after a change here, a value
// stored under the old spelling counts as an unknown key.
constexpr char kGeneral[] = "General";
constexpr char kView[] = "view";
constexpr char kLanguageKey[] = "language";
constexpr char kLegendShownKey[] = "legendShown";
constexpr char kMapShownKey[] = "mapShown";
constexpr char kLargeCardsKey[] = "largeCards";
constexpr char kNotationKey[] = "notation";
constexpr char kZoomKey[] = "zoom";
constexpr char kSearch[] = "search";
constexpr char kTimeLimitKey[] = "timeLimit";
constexpr char kMaxAnswersKey[] = "maxAnswers";
constexpr char kFiles[] = "files";
constexpr char kRecentKey[] = "recent";  // recent1 to recent8

// The place of a recent file's key in the list, from 0; nothing for another key.
std::optional<int> RecentPlace(QByteArrayView key) {
  if (!key.startsWith(kRecentKey)) return std::nullopt;
  bool number = false;
  const int place = key.sliced(qstrlen(kRecentKey)).toByteArray().toInt(&number);
  // Comparing with the number written afresh refuses other spellings of it: "recent3" gives place
  // 2, while "recent03" and "recent+3" give nothing.
  if (!number || place < 1 || place > kMaxRecentFiles ||
      key != kRecentKey + QByteArray::number(place)) {
    return std::nullopt;
  }
  return place - 1;
}

QByteArray CodeOf(Language language) {
  return language == Language::Russian ? "ru" : "en";
}

// Compared with CodeOf's own output, so that reading and writing agree; the case counts, and "RU"
// gives nothing.
std::optional<Language> LanguageOfCode(QByteArrayView code) {
  if (code == CodeOf(Language::Russian)) return Language::Russian;
  if (code == CodeOf(Language::English)) return Language::English;
  return std::nullopt;
}

std::optional<bool> BoolOf(QByteArrayView text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// A whole number from least to most, written as such; nothing for any other text.
std::optional<int> WholeWithin(QByteArrayView text, int least, int most) {
  // A number too large for an int also leaves this false, so it is refused and not wrapped round.
  bool number = false;
  const int value = text.toByteArray().toInt(&number);
  if (!number || value < least || value > most) return std::nullopt;
  return value;
}

// The brackets matter: key + '=' alone would move the pointer instead of joining text.
QByteArray Line(const char* key, QByteArrayView value) {
  return key + ('=' + value.toByteArray()) + '\n';
}

// Valid UTF-8 without a control character but the tab and the line ends.
bool IsPlainText(QByteArrayView text) {
  for (const char c : text) {
    // Where char is signed, the bytes of a Cyrillic letter are negative and would pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F) return false;
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  // The conversion to QString does the decoding, so the error can be asked for only after it.
  const QString decoded = utf8(text);
  return !utf8.hasError();
}

}  // namespace

std::optional<ProgramSettings> ReadSettingsText(QByteArrayView text) {
  if (!IsPlainText(text)) return std::nullopt;
  ProgramSettings settings;
  // One slot for each place, so the order of the recent lines in the file does not matter.
  std::array<QString, kMaxRecentFiles> recent;
  QByteArray section;
  for (const QByteArray& raw : QByteArray(text.data(), text.size()).split('\n')) {
    // This also takes off the '\r' of a file with Windows line ends.
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      // Under three characters there is no room for a name, as in "[]".
      if (!line.endsWith(']') || line.size() < 3) return std::nullopt;
      section = line.mid(1, line.size() - 2).trimmed();
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    // Refuses a line without '=' (-1) and one with no key before it (0). The first '=' splits the
    // line, so a value may hold more of them.
    if (equals <= 0) return std::nullopt;
    const QByteArray key = line.left(equals).trimmed();
    const QByteArray value = line.mid(equals + 1).trimmed();
    // A value that a key never takes leaves the choice as the lines before made it.
    if (section == kGeneral && key == kLanguageKey) {
      if (const auto language = LanguageOfCode(value)) settings.ChosenLanguage = language;
    } else if (section == kView && key == kLegendShownKey) {
      if (const auto shown = BoolOf(value)) settings.LegendShown = shown;
    } else if (section == kView && key == kMapShownKey) {
      if (const auto shown = BoolOf(value)) settings.MapShown = shown;
    } else if (section == kView && key == kLargeCardsKey) {
      if (const auto large = BoolOf(value)) settings.LargeCards = large;
    } else if (section == kView && key == kNotationKey) {
      const auto notation = NotationNamed(std::string_view(value.constData(), value.size()));
      if (notation) settings.ChosenNotation = notation;
    } else if (section == kView && key == kZoomKey) {
      // SettingsText writes the percent unchecked: one outside 10 to 1000 would be passed over
      // here at the next read.
      if (const auto percent = WholeWithin(value, 10, 1000)) settings.ZoomPercent = percent;
    } else if (section == kSearch && key == kTimeLimitKey) {
      const auto seconds = WholeWithin(value, 0, kMostTimeLimitSeconds);
      if (seconds) settings.TimeLimitSeconds = seconds;
    } else if (section == kSearch && key == kMaxAnswersKey) {
      if (const auto most = WholeWithin(value, 1, kMostMaxAnswers)) settings.MaxAnswers = most;
    } else if (const auto place = RecentPlace(key); section == kFiles && place) {
      // Decoded after the trimming above, so a blank at the end of a name, written as %20, stays.
      recent[static_cast<std::size_t>(*place)] =
          QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    }
  }
  for (const QString& name : recent) {
    // Gaps close up and the first of two equal names stays: recent1=a, recent3=b, recent4=a give
    // a, b.
    if (!name.isEmpty() && !settings.RecentFiles.contains(name)) settings.RecentFiles << name;
  }
  return settings;
}

// With nothing set the text is empty, which ReadSettingsText takes as valid settings without a
// choice.
QByteArray SettingsText(const ProgramSettings& settings) {
  QByteArray text;
  if (settings.ChosenLanguage) {
    text +=
        QByteArray("[") + kGeneral + "]\n" + Line(kLanguageKey, CodeOf(*settings.ChosenLanguage));
  }
  // A heading is written when at least one of its keys follows, with a blank line before it unless
  // it comes first.
  if (settings.LegendShown || settings.MapShown || settings.LargeCards || settings.ChosenNotation ||
      settings.ZoomPercent) {
    if (!text.isEmpty()) text += '\n';
    text += QByteArray("[") + kView + "]\n";
    // This asks whether the choice was made, not what it is: a legend turned off is still written,
    // as "false".
    if (settings.LegendShown)
      text += Line(kLegendShownKey, *settings.LegendShown ? "true" : "false");
    if (settings.MapShown) text += Line(kMapShownKey, *settings.MapShown ? "true" : "false");
    if (settings.LargeCards) {
      text += Line(kLargeCardsKey, *settings.LargeCards ? "true" : "false");
    }
    if (settings.ChosenNotation) {
      const std::string_view name = NameOf(*settings.ChosenNotation);
      text += Line(kNotationKey, QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    }
    if (settings.ZoomPercent) text += Line(kZoomKey, QByteArray::number(*settings.ZoomPercent));
  }
  if (settings.TimeLimitSeconds || settings.MaxAnswers) {
    if (!text.isEmpty()) text += '\n';
    text += QByteArray("[") + kSearch + "]\n";
    if (settings.TimeLimitSeconds) {
      text += Line(kTimeLimitKey, QByteArray::number(*settings.TimeLimitSeconds));
    }
    if (settings.MaxAnswers) text += Line(kMaxAnswersKey, QByteArray::number(*settings.MaxAnswers));
  }
  if (!settings.RecentFiles.isEmpty()) {
    if (!text.isEmpty()) text += '\n';
    text += QByteArray("[") + kFiles + "]\n";
    // Keys count from 1, and names past the eighth are left out; the last file used comes first,
    // so the oldest go.
    for (int i = 0; i < settings.RecentFiles.size() && i < kMaxRecentFiles; ++i) {
      const QByteArray key = kRecentKey + QByteArray::number(i + 1);
      // Slashes stay readable while blanks, '=', '%' and line ends are encoded: "/a b=c" becomes
      // "/a%20b%3Dc", which keeps each name on one line.
      text += Line(key.constData(), settings.RecentFiles[i].toUtf8().toPercentEncoding("/"));
    }
  }
  return text;
}

}  // namespace mincard
