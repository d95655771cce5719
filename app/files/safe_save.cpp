#include "app/files/safe_save.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "app/language/window_language.h"

namespace mincard {

namespace {

// The steps of a save, as a failure names them.
constexpr const char* kWriting = QT_TRANSLATE_NOOP("SafeSave", "запись");
constexpr const char* kSyncing = QT_TRANSLATE_NOOP("SafeSave", "запись на диск");
constexpr const char* kClosing = QT_TRANSLATE_NOOP("SafeSave", "закрытие файла");
constexpr const char* kSaving = QT_TRANSLATE_NOOP("SafeSave", "сохранение");
constexpr const char* kCreatingTemporary =
    QT_TRANSLATE_NOOP("SafeSave", "создание временного файла");
constexpr const char* kOpening = QT_TRANSLATE_NOOP("SafeSave", "открытие файла");
constexpr const char* kPermissions = QT_TRANSLATE_NOOP("SafeSave", "права доступа");
constexpr const char* kReplacing = QT_TRANSLATE_NOOP("SafeSave", "замена файла");

// Why the system refused, in the window's language: the system's English words of the C
// locale for an English window, whatever the user's locale.
QString SystemReason(int code) {
  if (UiLanguage() == Language::Russian) return QString::fromLocal8Bit(std::strerror(code));
  static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return QString::fromLocal8Bit(english ? ::strerror_l(code, english) : std::strerror(code));
}

// A failed step: what it was doing, in the window's language, and why the system refused.
bool Failed(const char* step, QString& error, int code = errno) {
  error = QStringLiteral("%1: %2").arg(QCoreApplication::translate("SafeSave", step),
                                       SystemReason(code));
  return false;
}

// Writes all the bytes, then brings them to the disk and closes the file, which is
// closed in any case.
bool WriteAndClose(int fd, QByteArrayView bytes, QString& error) {
  bool ok = true;
  qsizetype done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    // After a short write the next one says why the rest is refused.
    if (count <= 0) ok = Failed(kWriting, error, count < 0 ? errno : EIO);
    done += count > 0 ? count : 0;
  }
  // Written in place over a longer file: its tail goes.
  if (ok && ::ftruncate(fd, bytes.size()) != 0) ok = Failed(kWriting, error);
  if (ok && ::fdatasync(fd) != 0) ok = Failed(kSyncing, error);
  if (::close(fd) != 0 && ok) ok = Failed(kClosing, error);
  return ok;
}

// Creates a new file in the folder with the given permissions (less the umask); -1 when
// it cannot, with errno saying why.
int CreateTemporary(const QString& folder, mode_t mode, QByteArray& path) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QByteArray name = kTemporaryFilePrefix;
    for (int k = 0; k < 6; ++k) name += kLetters[QRandomGenerator::global()->bounded(62)];
    path = QFile::encodeName(folder + QLatin1Char('/')) + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool SaveWhole(const QString& fileName, QByteArrayView bytes, QString& error) {
  const QFileInfo info(fileName);
  const QString target = info.exists() ? info.canonicalFilePath() : fileName;
  const QByteArray targetPath = QFile::encodeName(target);
  struct stat existing {};
  const bool exists = ::stat(targetPath.constData(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    error = QCoreApplication::translate("SafeSave",
                                        "это не обычный файл (папка, устройство или канал)");
    return false;
  }
  // A read-only file stays so, as in an editor (root may write it all the same).
  if (exists && ::access(targetPath.constData(), W_OK) != 0) return Failed(kSaving, error);
  const mode_t mode = exists ? existing.st_mode & 07777 : 0666;

  QByteArray temporary;
  const int fd = CreateTemporary(QFileInfo(target).absolutePath(), mode, temporary);
  if (fd < 0) {
    if (!exists || (errno != EACCES && errno != EPERM)) {
      return Failed(kCreatingTemporary, error);
    }
    // The folder allows no new file, but the file itself may be written: in place.
    const int direct = ::open(targetPath.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (direct < 0) return Failed(kOpening, error);
    return WriteAndClose(direct, bytes, error);
  }
  bool ok = true;
  // The umask may have taken bits of an existing file's permissions away.
  struct stat created {};
  if (exists && (::fstat(fd, &created) != 0 || (created.st_mode & 07777) != mode) &&
      ::fchmod(fd, mode) != 0) {
    ok = Failed(kPermissions, error);
    ::close(fd);
  }
  ok = ok && WriteAndClose(fd, bytes, error);
  if (ok && ::rename(temporary.constData(), targetPath.constData()) != 0) {
    ok = Failed(kReplacing, error);
  }
  if (!ok) ::unlink(temporary.constData());
  return ok;
}

}  // namespace mincard
