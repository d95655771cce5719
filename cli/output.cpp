/*
 * Gathers appended text in one string and writes it to the descriptor in large pieces. Callers
 * append, then call Flow, which writes once 65536 bytes are pending, and end with Close. The first
 * error stays in error_ and stops later writing.
 */
#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mincard::cli {

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 16;

constexpr Phrase kWriteNotTaken{"запись не принята", "the write was not taken"};

}  // namespace

Output::Output(int fd) : fd_(fd) {
  // Room for a piece and the longest answer after it, so that writing the answers
  // allocates nothing.
  pending_.reserve(2 * kPiece);
}

bool Output::WritePending() {
  if (!error_.Empty()) return false;
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t count = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (count < 0 && errno == EINTR) continue;
    // A short write only moves done forward; a count of 0 ends the loop, which could otherwise
    // spin.
    if (count <= 0) {
      error_ = count < 0 ? Message(std::strerror(errno)) : Message(kWriteNotTaken);
      return false;
    }
    done += static_cast<std::size_t>(count);
  }
  pending_.clear();
  return true;
}

bool Output::Flow() {
  return pending_.size() < kPiece ? error_.Empty() : WritePending();
}

bool Output::Close() {
  const bool written = WritePending();
  const bool closed = ::close(fd_) == 0;
  // An earlier write error is kept over one from close.
  if (written && !closed) error_ = std::strerror(errno);
  return written && closed;
}

}  // namespace mincard::cli
