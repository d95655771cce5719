// Random input for the reader of the settings file: files of random bytes and lengths
// around the forty that the file holds, and now and then a name that is no regular
// file; every thousandth input a random table saved and read back.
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

// A file of random content: the reader takes exactly its first forty bytes, or nothing
// when it has fewer.
void CheckContent(RandomInputs& input, const QString& name) {
  const int length =
      input.Below(4) == 0 ? input.Below(200) : mincard::kLegendFileSize - 3 + input.Below(7);
  QByteArray content(length, '\0');
  for (char& byte : content) byte = static_cast<char>(input.Below(256));
  // Written over and then cut to its length: emptied first, the file would be flushed to
  // the disk on close by file systems that guard against a rewrite being lost.
  QFile file(name);
  if (!file.open(QIODevice::ReadWrite) || file.write(content) != content.size() ||
      !file.resize(length)) {
    input.Check(false, "the test could not write its file", content);
    return;
  }
  file.close();
  const std::optional<LegendTable> loaded = mincard::ReadLegendFile(name);
  if (length < mincard::kLegendFileSize) {
    input.Check(!loaded, "a short file was loaded", content);
  } else {
    input.Check(loaded && Bytes(*loaded) == content.left(mincard::kLegendFileSize),
                "not the first forty bytes", content);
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
    input.Check(!mincard::ReadLegendFile(name), "a special name was read", QFile::encodeName(name));
  }
}

void CheckSaved(RandomInputs& input, const QString& name) {
  LegendTable table;
  for (int state = LegendTable::kFirst; state <= LegendTable::kLast; ++state) {
    table[state] = {static_cast<mincard::BgrColour>(input.Generator()()),
                    static_cast<std::uint8_t>(input.Below(256))};
  }
  QString error;
  const bool saved = mincard::WriteLegendFile(name, table, error);
  input.Check(saved, qPrintable("the save failed: " + error), Bytes(table));
  const std::optional<LegendTable> loaded = mincard::ReadLegendFile(name);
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
