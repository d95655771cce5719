// The choices that the program keeps between runs, and the text of the file that keeps
// them: lines "key=value" under "[section]" headings, as ~/.config/mincard/mincard.conf
// has always held them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

#include "entry/answer_notation.h"
#include "texts/language.h"

namespace mincard {

// Each choice is unset until the user makes it.
struct ProgramSettings {
  std::optional<Language> ChosenLanguage;  // the menu "Язык / Language"
  std::optional<bool> LegendShown;         // the legend beside the card
  std::optional<bool> MapShown;            // the Karnaugh map beside the card
  std::optional<bool> LargeCards;          // six and seven variables offered
  std::optional<Notation> ChosenNotation;  // the notation of the answers, menu "Вид"
  std::optional<int> ZoomPercent;          // the scale of the window's views, menu "Вид"
  // The limits of the search for the answers, menu "Параметры": its seconds (0: none) and
  // the most answers it lists.
  std::optional<int> TimeLimitSeconds;
  std::optional<int> MaxAnswers;
  QStringList RecentFiles;  // the function files opened or saved, the last first

  friend bool operator==(const ProgramSettings&, const ProgramSettings&) = default;
};

// The bounds of the search limits that are kept: an hour, and a million answers, five
// times the list whose memory the window was measured with.
inline constexpr int kMostTimeLimitSeconds = 3600;
inline constexpr int kMostMaxAnswers = 1000000;

// The recent files kept, each under its own key in the percent encoding of URLs, so that a
// name with blanks at its ends, '=' or a line end in it survives.
inline constexpr int kMaxRecentFiles = 8;

// The most of a settings file that is read: the program's own take some 60 bytes, and up to
// kMaxRecentFiles names.
inline constexpr qsizetype kSettingsFileMaxBytes = 4096;

// The choices that the text holds; nothing when it is no settings text at all: not UTF-8,
// a control character, or a line that is neither empty, a comment (";" or "#"), a
// "[section]" nor "key=value". A key the program does not know, or a value that a key
// never takes, is passed over.
std::optional<ProgramSettings> ReadSettingsText(QByteArrayView text);

// The text of the choices that are set, and of those alone.
QByteArray SettingsText(const ProgramSettings& settings);

}  // namespace mincard
