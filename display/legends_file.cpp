#include "display/legends_file.h"

#include <QFile>
#include <QSaveFile>

namespace mincard {

std::optional<LegendTable> ReadLegendFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  LegendBytes bytes{};
  const qint64 count = file.read(reinterpret_cast<char*>(bytes.data()), kLegendFileSize);
  if (count != kLegendFileSize) return std::nullopt;
  return DecodeLegends(bytes);
}

bool WriteLegendFile(const QString& fileName, const LegendTable& legends, QString& error) {
  const LegendBytes bytes = EncodeLegends(legends);
  QSaveFile file(fileName);
  // Unbuffered, so that a short write shows here: a buffered QSaveFile can commit a
  // file cut short when the system takes only part of the bytes.
  bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  const char* data = reinterpret_cast<const char*>(bytes.data());
  qint64 written = 0;
  while (saved && written < kLegendFileSize) {
    // After a short write the next one fails and reports why.
    const qint64 count = file.write(data + written, kLegendFileSize - written);
    saved = count > 0;
    written += saved ? count : 0;
  }
  saved = saved && file.commit();
  if (!saved) error = file.errorString();
  return saved;
}

}  // namespace mincard
