// Random input for the reader of the settings file: files of random bytes and lengths
// around the forty that the file holds, and now and then a name that is no regular
// file; every thousandth input a random table saved and read back.
//   settings_file_fuzz_test [RUNS [SEED]]
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "display/legends_file.h"

namespace {

using mincard::LegendTable;

std::mt19937_64 generator;

int Below(int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

int failures = 0;

void Check(bool holds, const char* what, const QByteArray& input) {
  if (!holds && ++failures <= 5) {
    std::printf("FAILED: %s; file (%lld bytes): %s\n", what, static_cast<long long>(input.size()),
                input.toHex().constData());
  }
}

QByteArray Bytes(const LegendTable& table) {
  const mincard::LegendBytes bytes = mincard::EncodeLegends(table);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), mincard::kLegendFileSize);
}

// A file of random content: the reader takes exactly its first forty bytes, or nothing
// when it has fewer.
void CheckContent(const QString& name) {
  const int length = Below(4) == 0 ? Below(200) : mincard::kLegendFileSize - 3 + Below(7);
  QByteArray content(length, '\0');
  for (char& byte : content) byte = static_cast<char>(Below(256));
  // Written over and then cut to its length: emptied first, the file would be flushed to
  // the disk on close by file systems that guard against a rewrite being lost.
  QFile file(name);
  if (!file.open(QIODevice::ReadWrite) || file.write(content) != content.size() ||
      !file.resize(length)) {
    Check(false, "the test could not write its file", content);
    return;
  }
  file.close();
  const std::optional<LegendTable> loaded = mincard::ReadLegendFile(name);
  if (length < mincard::kLegendFileSize) {
    Check(!loaded, "a short file was loaded", content);
  } else {
    Check(loaded && Bytes(*loaded) == content.left(mincard::kLegendFileSize),
          "not the first forty bytes", content);
  }
}

// Names that are no regular file are not read, and none of them blocks.
void CheckSpecialNames(const QTemporaryDir& folder) {
  const QString fifo = folder.filePath("fifo");
  if (!QFile::exists(fifo)) mkfifo(QFile::encodeName(fifo).constData(), 0644);
  const QString zeros = folder.filePath("zeros");
  if (!QFile::exists(zeros)) QFile::link("/dev/zero", zeros);
  const QString dangling = folder.filePath("dangling");
  if (!QFileInfo(dangling).isSymLink()) QFile::link(folder.filePath("none"), dangling);
  for (const QString& name : {fifo, zeros, dangling, folder.path(), folder.filePath("none")}) {
    Check(!mincard::ReadLegendFile(name), "a special name was read", QFile::encodeName(name));
  }
}

void CheckSaved(const QString& name) {
  LegendTable table;
  for (int state = LegendTable::kFirst; state <= LegendTable::kLast; ++state) {
    table[state] = {static_cast<mincard::TColor>(generator()),
                    static_cast<std::uint8_t>(Below(256))};
  }
  QString error;
  const bool saved = mincard::WriteLegendFile(name, table, error);
  Check(saved, qPrintable("the save failed: " + error), Bytes(table));
  const std::optional<LegendTable> loaded = mincard::ReadLegendFile(name);
  Check(loaded && *loaded == table, "the saved table was not read back", Bytes(table));
}

}  // namespace

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::atol(argv[1]) : 20000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  generator.seed(seed);
  QTemporaryDir folder;
  const QString name = folder.filePath("settings");
  const auto start = std::chrono::steady_clock::now();
  for (long run = 0; run < runs; ++run) {
    if (run % 1000 == 0) {
      CheckSpecialNames(folder);
      CheckSaved(name);
    }
    CheckContent(name);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("settings file reader: %ld inputs, seed %llu, %.1f s, %d failed\n", runs,
              static_cast<unsigned long long>(seed), seconds, failures);
  return failures == 0 ? 0 : 1;
}
