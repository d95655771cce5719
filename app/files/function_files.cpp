/*
 * Turns a named file into Boolean functions and a function back into bytes, the name's extension
 * alone choosing between a PLA and the program's own format. Reading takes the bytes from the
 * bounded reader first, and a parser sees them when no fault was reported. The result then carries
 * either functions or an error made with the file's short name.
 */
#include "app/files/function_files.h"

#include <QDir>
#include <QFileInfo>

#include "entry/function_file.h"
#include "entry/function_number.h"
#include "entry/pla.h"
#include "entry/regular_file.h"
#include "texts/file_phrases.h"
#include "texts/reader_phrases.h"

namespace mincard {

namespace {

// The file, and what is wrong with it as a whole.
constexpr Phrase kFileWhole{"%1: %2", "%1: %2"};

// PLA files of many cubes are larger than function files.
constexpr std::size_t kMaxPlaFileBytes = std::size_t{1} << 24;

// The reader's refusal with the file's name and, when it has one, the line.
Message Refusal(const Message& shown, const FileError& error) {
  if (error.Line == 0) return Fill(kFileWhole, {shown, error.Message});
  return Fill(kFileLine, {shown, std::to_string(error.Line), error.Message});
}

}  // namespace

// The suffix is what follows the last dot: cards.min.PLA is a PLA, cards.pla.txt is not.
bool IsPlaName(const QString& fileName) {
  return QFileInfo(fileName).suffix().compare(QStringLiteral("pla"), Qt::CaseInsensitive) == 0;
}

OpenedFunctions ReadFunctionsFile(const QString& fileName) {
  OpenedFunctions opened;
  const bool pla = IsPlaName(fileName);
  const std::size_t limit = pla ? kMaxPlaFileBytes : kMaxFunctionFileBytes;
  const Message shown = Fill(kQuoted, {QFileInfo(fileName).fileName().toStdString()});
  const FileBytes file = ReadRegularFile(QFile::encodeName(fileName).toStdString(), limit);
  if (file.Fault != FileFault::None) {
    opened.Error = FileFaultMessage(file, shown, limit);
    return opened;
  }
  if (pla) {
    PlaReading reading = ReadPla(file.Bytes);
    // Tested before the move below takes the outputs away.
    if (reading.Outputs.empty()) opened.Error = Refusal(shown, reading.Error);
    opened.Functions = std::move(reading.Outputs);
    return opened;
  }
  const FunctionFileReading reading = ReadFunctionFile(file.Bytes);
  if (!reading.File) {
    opened.Error = Refusal(shown, reading.Error);
    return opened;
  }
  opened.Functions.push_back(reading.File->Function);
  opened.Form = reading.File->Form;
  // Tells a Dnf read from the file from the default Dnf that a PLA leaves in Form.
  opened.FormGiven = true;
  return opened;
}

// The name must be the one the bytes are saved under, or ReadFunctionsFile would pick the other
// parser.
QByteArray FunctionFileBytes(const QString& fileName, const BooleanFunction& function,
                             NormalForm form) {
  const std::string text = IsPlaName(fileName)
                               ? FunctionPla(function)
                               : FunctionFileText({function, form, FunctionNumber(function)});
  return QByteArray::fromStdString(text);
}

}  // namespace mincard
