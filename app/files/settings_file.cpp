/*
 * Turns the bytes of a settings file into a legend table and back. Reading goes through ever
 * narrower checks, from the kind of file to its size and the values in its records, and decodes
 * after the last of them, so DecodeLegends gets 45 or 40 bytes that passed. A refusal comes back
 * as a message without a table. Writing encodes the table and leaves the replacing of the file to
 * SaveWhole.
 */
#include "app/files/settings_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/files/regular_file.h"
#include "app/files/safe_save.h"

namespace mincard {

namespace {

// The first value of the records that a saved table never holds, described; empty when
// there is none.
QString OutOfRange(const QByteArray& bytes) {
  // The count follows from the size, so both accepted lengths are checked in full: 45 / 5 = 9
  // records, 40 / 5 = 8.
  for (qsizetype record = 0; record < bytes.size() / kLegendRecordSize; ++record) {
    const auto* entry =
        reinterpret_cast<const std::uint8_t*>(bytes.constData()) + kLegendRecordSize * record;
    if (entry[3] != 0) {
      return QCoreApplication::translate("SettingsFile",
                                         "в записи %1 старший байт цвета равен %2, а не 0")
          .arg(record + 1)
          .arg(entry[3]);
    }
    // With five figures the bound is 1 << 5 = 32: a byte of 31, all five bits set, passes and 32
    // is refused.
    if (entry[4] >= 1u << kFigureCount) {
      return QCoreApplication::translate(
                 "SettingsFile", "в записи %1 байт фигур равен %2, а фигур всего %3 (до %4)")
          .arg(record + 1)
          .arg(entry[4])
          .arg(kFigureCount)
          .arg((1 << kFigureCount) - 1);
    }
  }
  return {};
}

}  // namespace

LegendFileContent ReadLegendFile(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists()) {
    return {std::nullopt, QCoreApplication::translate("SettingsFile", "такого файла нет")};
  }
  if (!info.isFile()) {
    return {std::nullopt, QCoreApplication::translate(
                              "SettingsFile", "это не обычный файл (папка, устройство или канал)")};
  }
  // One byte more than a table tells a longer file from one of the right size.
  const std::optional<FileStart> file = ReadFileStart(fileName, kLegendFileSize + 1);
  // A read that broke off is refused even if it stopped at exactly 40 or 45 bytes. A longer file
  // also comes back not whole, but with 46 bytes, and goes on to the size message.
  if (!file || (!file->Whole && file->Bytes.size() <= kLegendFileSize)) {
    return {std::nullopt, QCoreApplication::translate("SettingsFile", "файл не удалось прочитать")};
  }
  const qsizetype size = file->Bytes.size();
  if (size != kLegendFileSize && size != kEightCategoryFileSize) {
    // Of a file of 1000 bytes just 46 were read, so its true size is taken from info.
    return {std::nullopt, QCoreApplication::translate("SettingsFile",
                                                      "в файле %1 байт, а в файле настроек их %2 "
                                                      "(или %3 в прежнем виде)")
                              .arg(file->Whole ? size : info.size())
                              .arg(kLegendFileSize)
                              .arg(kEightCategoryFileSize)};
  }
  if (const QString problem = OutOfRange(file->Bytes); !problem.isEmpty()) {
    return {std::nullopt, problem};
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(file->Bytes.constData());
  return {DecodeLegends({data, static_cast<std::size_t>(size)}), {}};
}

bool WriteLegendFile(const QString& fileName, const LegendTable& legends, QString& error) {
  const LegendBytes bytes = EncodeLegends(legends);
  return SaveWhole(fileName, QByteArrayView(bytes.data(), kLegendFileSize), error);
}

}  // namespace mincard
