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
  const bool saved =
      file.open(QIODevice::WriteOnly) &&
      file.write(reinterpret_cast<const char*>(bytes.data()), kLegendFileSize) == kLegendFileSize &&
      file.commit();
  if (!saved) error = file.errorString();
  return saved;
}

}  // namespace mincard
