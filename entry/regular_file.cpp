/*
 * Reads a named file or an open descriptor into memory up to a limit, and puts into words what
 * stopped it. A path is tested, opened and tested again before its descriptor goes to the stream
 * reader. Each failure comes back as a FileFault with no bytes, which the message function then
 * phrases.
 */
#include "entry/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "texts/file_phrases.h"

namespace mincard {

namespace {

FileBytes Fault(FileFault fault, int error = 0) {
  FileBytes file;
  file.Fault = fault;
  file.Error = error;
  return file;
}

}  // namespace

FileBytes ReadRegularFile(const std::string& path, std::size_t limit) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Fault(FileFault::Unreadable, errno);
  if (!S_ISREG(info.st_mode)) return Fault(FileFault::NotRegular);
  // Without blocking, in case the name stands for a FIFO by now.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fault(FileFault::Unreadable, errno);
  // ReadWholeStream leaves the descriptor open, so it is closed below on either outcome.
  FileBytes file = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ReadWholeStream(fd, limit)
                                                                    : Fault(FileFault::NotRegular);
  ::close(fd);
  return file;
}

FileBytes ReadWholeStream(int fd, std::size_t limit) {
  FileBytes file;
  // One byte past the bound tells whether the file goes on.
  std::string& bytes = file.Bytes;
  std::size_t done = 0;
  while (done <= limit) {
    // There is room past done each time, as a read of 0 bytes would look like the end. With a
    // limit of 100000 the buffer is 65536 bytes, then 100001 once those are full.
    bytes.resize(std::min(limit + 1, std::max<std::size_t>(2 * done, 1 << 16)));
    const ssize_t count = ::read(fd, bytes.data() + done, bytes.size() - done);
    // A signal came before any data; done is unchanged, so the same read is tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Fault(FileFault::Unreadable, errno);
    if (count == 0) break;
    done += static_cast<std::size_t>(count);
  }
  if (done > limit) return Fault(FileFault::TooLarge);
  bytes.resize(done);
  return file;
}

Message FileFaultMessage(const FileBytes& file, const Message& shownName, std::size_t limit) {
  switch (file.Fault) {
    case FileFault::None:
      break;
    case FileFault::Unreadable:
      return Fill(kFileUnreadable, {shownName, std::string(std::strerror(file.Error))});
    case FileFault::NotRegular:
      return Fill(kFileNotRegular, {shownName});
    case FileFault::TooLarge:
      return Fill(kFileTooLarge, {shownName, std::to_string(limit)});
  }
  return {};
}

}  // namespace mincard
