// What the readers of text files share: the lines, and a refusal with its line.
#pragma once

#include <cstddef>
#include <string_view>

#include "texts/message.h"

namespace mincard {

// Why a file was refused, and on which line (from 1; 0 for the file as a whole).
struct FileError {
  mincard::Message Message;
  int Line = 0;
};

// The lines of a text, each without its end (\n or \r\n); a byte order mark that an
// editor put before the first line is skipped.
class FileLines {
 public:
  explicit FileLines(std::string_view text) : rest_(text) {
    if (rest_.starts_with("\xEF\xBB\xBF")) rest_.remove_prefix(3);
  }

  // The next line; false past the last.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++number_;
    return true;
  }

  // The number of the line that Next gave last, from 1.
  int Number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

// The line's words, split at blanks and tabs.
template <class Visit>
void ForEachWord(std::string_view line, Visit visit) {
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) return;
    const std::size_t from = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    visit(line.substr(from, i - from));
  }
}

}  // namespace mincard
