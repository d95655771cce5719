// Random input for the reader of the settings file: files of random bytes and lengths
// around the forty-five that the file holds (and the forty of its eight-record form), and now and
// then a name that is no regular file; every thousandth input a random table saved and read back.
//   settings_file_fuzz_test [RUNS [SEED]]
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../random_inputs.h"
#include "app/files/settings_file.h"

namespace {

using mincard::LegendTable;

using mincard::testing::RandomInputs;

QByteArray Bytes(const LegendTable& table) {
  const mincard::LegendBytes bytes = mincard::EncodeLegends(table);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), mincard::kLegendFileSize);
}

// Whether the bytes are a table that the program could have saved: nine records or the
// eight of an older file, each colour's highest byte 0, no figure bit past the five
// figures.
bool IsSavedTable(const QByteArray& content) {
  if (content.size() != mincard::kLegendFileSize &&
      content.size() != mincard::kEightCategoryFileSize) {
    return false;
  }
  for (int record = 0; record < content.size() / mincard::kLegendRecordSize; ++record) {
    if (content[5 * record + 3] != 0 || static_cast<std::uint8_t>(content[5 * record + 4]) > 0x1F) {
      return false;
    }
  }
  return true;
}

// A file of random content: the reader takes exactly a saved table, and nothing else.
void CheckContent(RandomInputs& input, const QString& name) {
  const int near = input.Below(2) == 0 ? mincard::kLegendFileSize : mincard::kEightCategoryFileSize;
  const int length = input.Below(4) == 0 ? input.Below(200) : near - 3 + input.Below(7);
  QByteArray content(length, '\0');
  for (char& byte : content) byte = static_cast<char>(input.Below(256));
  // Half the tables of either size keep within the values that a saved table holds.
  if (length == near && input.Below(2) == 0) {
    for (int record = 0; record < length / mincard::kLegendRecordSize; ++record) {
      content[5 * record + 3] = 0;
      content[5 * record + 4] = static_cast<char>(content[5 * record + 4] & 0x1F);
    }
  }
  // Written over and then cut to its length: emptied first, the file would be flushed to
  // the disk on close by file systems that guard against a rewrite being lost.
  QFile file(name);
  if (!file.open(QIODevice::ReadWrite) || file.write(content) != content.size() ||
      !file.resize(length)) {
    input.Check(false, "the test could not write its file", content);
    return;
  }
  file.close();
  const mincard::LegendFileContent loaded = mincard::ReadLegendFile(name);
  if (!IsSavedTable(content)) {
    input.Check(!loaded.Table && !loaded.Error.isEmpty(), "another file was loaded", content);
  } else {
    // Eight records leave the ninth, the don't-care rows', at its default.
    LegendTable defaults;
    mincard::SetDefaultLegends(defaults);
    const QByteArray expected = content + Bytes(defaults).mid(content.size());
    input.Check(loaded.Table && Bytes(*loaded.Table) == expected, "not the bytes read", content);
  }
}

// Names that are no regular file are not read, and none of them blocks.
void CheckSpecialNames(RandomInputs& input, const QTemporaryDir& folder) {
  const QString fifo = folder.filePath("fifo");
  if (!QFile::exists(fifo)) mkfifo(QFile::encodeName(fifo).constData(), 0644);
  const QString zeros = folder.filePath("zeros");
  if (!QFile::exists(zeros)) QFile::link("/dev/zero", zeros);
  const QString dangling = folder.filePath("dangling");
  if (!QFileInfo(dangling).isSymLink()) QFile::link(folder.filePath("none"), dangling);
  for (const QString& name : {fifo, zeros, dangling, folder.path(), folder.filePath("none")}) {
    input.Check(!mincard::ReadLegendFile(name).Table, "a special name was read",
                QFile::encodeName(name));
  }
}

void CheckSaved(RandomInputs& input, const QString& name) {
  LegendTable table;
  for (const int state : LegendTable::kStates) {
    table[state] = {static_cast<mincard::BgrColour>(input.Generator()() & 0xFFFFFF),
                    static_cast<std::uint8_t>(input.Below(32))};
  }
  QString error;
  const bool saved = mincard::WriteLegendFile(name, table, error);
  input.Check(saved, qPrintable("the save failed: " + error), Bytes(table));
  const std::optional<LegendTable> loaded = mincard::ReadLegendFile(name).Table;
  input.Check(loaded && *loaded == table, "the saved table was not read back", Bytes(table));
}

}  // namespace

int main(int argc, char** argv) {
  RandomInputs input(argc, argv);
  QTemporaryDir folder;
  const QString name = folder.filePath("settings");
  for (long run = 0; run < input.Runs(); ++run) {
    if (run % 1000 == 0) {
      CheckSpecialNames(input, folder);
      CheckSaved(input, name);
    }
    CheckContent(input, name);
  }
  return input.Report("settings file reader");
}
