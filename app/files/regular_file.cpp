#include "app/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace mincard {

std::optional<FileStart> ReadFileStart(const QString& name, qint64 limit) {
  const QByteArray path = QFile::encodeName(name);
  struct stat info {};
  if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // Non-blocking, in case the name now stands for a FIFO after all.
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  FileStart start;
  // One byte past the bound tells whether the file goes on.
  start.Bytes.resize(limit + 1);
  qint64 done = 0;
  bool failed = false;
  while (done < start.Bytes.size()) {
    const ssize_t count = ::read(fd, start.Bytes.data() + done, start.Bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      failed = count < 0;
      break;
    }
    done += count;
  }
  ::close(fd);
  start.Whole = !failed && done <= limit;
  start.Bytes.truncate(std::min(done, limit));
  return start;
}

}  // namespace mincard
