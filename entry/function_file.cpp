/*
 * Turns the text of a function file into a FunctionFile and back. Reading has two stages:
 * ReadFunctionFile checks the version line and collects each key's value with its line number,
 * then FileOf checks the values and builds the function. The second stage has a fixed order,
 * whatever the order of the keys in the text, because the column depends on the number of
 * variables and the number depends on the column. The first fault ends the reading with a message
 * and a line.
 */
#include "entry/function_file.h"

#include <array>
#include <charconv>

#include "entry/function_number.h"
#include "entry/shown_text.h"
#include "texts/file_phrases.h"
#include "texts/reader_phrases.h"

namespace mincard {

namespace {

constexpr std::string_view kMagic = "mincard function";

// The keys of version 1, in the order the writer writes them.
enum Key { kVariables, kColumn, kForm, kNumber, kKeyCount };
// Indexed by Key, so the names must stand in the order of the enumerators.
constexpr std::array<std::string_view, kKeyCount> kKeys = {"variables", "column", "form", "number"};

Message Shown(std::string_view text) {
  return Fill(kQuoted, {ShownText(text, 40)});
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t from = text.find_first_not_of(" \t");
  // A text of blanks alone ends here, since substr would throw on npos.
  if (from == std::string_view::npos) return {};
  return text.substr(from, text.find_last_not_of(" \t") + 1 - from);
}

// The digits must fill the whole text: "12a", "+5", "-1", an empty text and a value beyond 64 bits
// all give nothing, while "007" gives 7.
std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The value of each key as written, and its line.
struct KeyLine {
  std::string_view Value;
  // 0 means that the key was not given; FileOf tests this and not the value.
  int Line = 0;
};

FunctionFileReading Refused(Message message, int line) {
  FunctionFileReading reading;
  reading.Error = {std::move(message), line};
  return reading;
}

// The version of the first line, or nothing when it is not this format's.
std::optional<std::uint64_t> Version(std::string_view line) {
  line = Trimmed(line);
  if (!line.starts_with(kMagic)) return std::nullopt;
  const std::string_view rest = line.substr(kMagic.size());
  // A blank must part the name from the version, so "mincard function1" is not read as version 1.
  if (rest.empty() || (rest[0] != ' ' && rest[0] != '\t')) return std::nullopt;
  return WholeNumber(Trimmed(rest));
}

FunctionFileReading FileOf(const std::array<KeyLine, kKeyCount>& keys) {
  const auto missing = [&](Key key) {
    return Refused(Fill(kKeyMissing, {std::string(kKeys[key])}), 0);
  };
  if (keys[kVariables].Line == 0) return missing(kVariables);
  if (keys[kColumn].Line == 0) return missing(kColumn);
  const std::optional<std::uint64_t> vars = WholeNumber(keys[kVariables].Value);
  // Checked as a 64-bit value before the cast to int and before the function is built, so neither
  // meets a count out of range.
  if (!vars || *vars < 1 || *vars > kMaxFunctionVars) {
    return Refused(Fill(kFileVars, {Shown(keys[kVariables].Value)}), keys[kVariables].Line);
  }
  FunctionFile file{BooleanFunction(static_cast<int>(*vars)), NormalForm::Dnf, std::nullopt};
  BooleanFunction& function = file.Function;
  const std::string_view column = keys[kColumn].Value;
  for (char c : column) {
    // Narrower than ReadFunctionColumn: x, X and * are refused here.
    if (c != '0' && c != '1' && c != '-') {
      return Refused(Fill(kFileColumnSign, {Shown(column), Shown(std::string_view(&c, 1))}),
                     keys[kColumn].Line);
    }
  }
  if (column.size() != static_cast<std::size_t>(function.RowCount())) {
    return Refused(Fill(kFileColumnLength, {std::to_string(column.size()), std::to_string(*vars),
                                            std::to_string(function.RowCount())}),
                   keys[kColumn].Line);
  }
  for (int row = 0; row < function.RowCount(); ++row) {
    const char c = column[static_cast<std::size_t>(row)];
    function.SetValue(row, c == '-'   ? RowValue::DontCare
                           : c == '1' ? RowValue::One
                                      : RowValue::Zero);
  }
  if (keys[kForm].Line != 0) {
    const std::string_view form = keys[kForm].Value;
    if (form != "dnf" && form != "cnf")
      return Refused(Fill(kFileForm, {Shown(form)}), keys[kForm].Line);
    file.Form = form == "dnf" ? NormalForm::Dnf : NormalForm::Cnf;
  }
  if (keys[kNumber].Line != 0) {
    const KeyLine& given = keys[kNumber];
    // Needs the rows set above. There is no own number when a row is don't-care or there are more
    // than six variables, and then any number given is refused, even a malformed one.
    const std::optional<std::uint64_t> own = FunctionNumber(function);
    const std::optional<std::uint64_t> number = WholeNumber(given.Value);
    if (!own) return Refused(Fill(kNumberOfNoColumn, {Shown(given.Value)}), given.Line);
    // For two variables the top is 15, so 16 is refused here; 7 with the column 0110 passes and is
    // refused below, as that column's number is 6.
    if (!number || *number > TopFunctionNumber(static_cast<unsigned>(*vars))) {
      return Refused(
          Fill(kFileNumber, {Shown(given.Value),
                             std::to_string(TopFunctionNumber(static_cast<unsigned>(*vars)))}),
          given.Line);
    }
    if (*number != *own) {
      return Refused(Fill(kNumberNotOfColumn, {Shown(given.Value), std::to_string(*own)}),
                     given.Line);
    }
    file.Number = number;
  }
  FunctionFileReading reading;
  reading.File = std::move(file);
  return reading;
}

std::string KeyList() {
  std::string list;
  for (std::string_view key : kKeys) {
    if (!list.empty()) list += ", ";
    list += key;
  }
  return list;
}

}  // namespace

FunctionFileReading ReadFunctionFile(std::string_view text) {
  FileLines lines(text);
  std::string_view line;
  const std::string header = std::string(kMagic) + ' ' + std::to_string(kFunctionFileVersion);
  if (!lines.Next(line)) return Refused(Fill(kNotAFunctionFile, {header}), 1);
  const std::optional<std::uint64_t> version = Version(line);
  // Version 0 counts as a text of another kind, a version above ours as a newer file.
  if (!version || *version < 1) return Refused(Fill(kNotAFunctionFile, {header}), 1);
  if (*version > kFunctionFileVersion) {
    return Refused(
        Fill(kNewerFunctionFile, {std::to_string(*version), std::to_string(kFunctionFileVersion)}),
        1);
  }
  std::array<KeyLine, kKeyCount> keys{};
  while (lines.Next(line)) {
    line = Trimmed(line);
    // A # opens a comment only at the start of a line; after a value it is part of the value.
    if (line.empty() || line[0] == '#') continue;
    const std::size_t blank = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, blank);
    const std::string_view value =
        blank == std::string_view::npos ? std::string_view() : Trimmed(line.substr(blank));
    std::size_t key = 0;
    while (key < kKeyCount && kKeys[key] != name) ++key;
    if (key == kKeyCount)
      return Refused(Fill(kUnknownKey, {Shown(name), KeyList()}), lines.Number());
    if (keys[key].Line != 0) return Refused(Fill(kKeyTwice, {std::string(name)}), lines.Number());
    if (value.empty()) return Refused(Fill(kNoValueOfKey, {std::string(name)}), lines.Number());
    // The value is a view kept while later lines are read, so its characters must stay in place
    // until FileOf returns.
    keys[key] = {value, lines.Number()};
  }
  return FileOf(keys);
}

// The number is written unchecked, so it must already be the column's own, or ReadFunctionFile
// will refuse the text.
std::string FunctionFileText(const FunctionFile& file) {
  const BooleanFunction& f = file.Function;
  std::string text = std::string(kMagic) + ' ' + std::to_string(kFunctionFileVersion) + '\n';
  text += "variables " + std::to_string(f.VarCount()) + "\ncolumn ";
  for (int row = 0; row < f.RowCount(); ++row) {
    text += f.IsDontCare(row) ? '-' : f.IsOne(row) ? '1' : '0';
  }
  text += file.Form == NormalForm::Dnf ? "\nform dnf\n" : "\nform cnf\n";
  if (file.Number) text += "number " + std::to_string(*file.Number) + '\n';
  return text;
}

}  // namespace mincard
