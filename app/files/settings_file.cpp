#include "app/files/settings_file.h"

#include <algorithm>

#include "app/files/regular_file.h"
#include "app/files/safe_save.h"

namespace mincard {

std::optional<LegendTable> ReadLegendFile(const QString& fileName) {
  const std::optional<FileStart> file = ReadFileStart(fileName, kLegendFileSize);
  if (!file || file->Bytes.size() != kLegendFileSize) return std::nullopt;
  LegendBytes bytes{};
  std::copy(file->Bytes.begin(), file->Bytes.end(), bytes.begin());
  return DecodeLegends(bytes);
}

bool WriteLegendFile(const QString& fileName, const LegendTable& legends, QString& error) {
  const LegendBytes bytes = EncodeLegends(legends);
  return SaveWhole(fileName, QByteArrayView(bytes.data(), kLegendFileSize), error);
}

}  // namespace mincard
