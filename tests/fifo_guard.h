// A FIFO for tests that must not block on it: while the guard lives, a second thread
// keeps knocking at the FIFO's writing end. The knock gets in only when someone has the
// FIFO open for reading, and then also frees a reader stuck in open(), so that a test
// of a program that wrongly opens the FIFO fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace mincard::testing {

class FifoGuard {
 public:
  explicit FifoGuard(std::string path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0644) == 0;
    knocker_ = std::thread([this] {
      while (!stop_) {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          opened_ = true;
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  // The FIFO goes with the guard: one left behind would make a later guard of the same
  // name fail.
  ~FifoGuard() {
    stop_ = true;
    knocker_.join();
    if (made_) ::unlink(path_.c_str());
  }
  FifoGuard(const FifoGuard&) = delete;
  FifoGuard& operator=(const FifoGuard&) = delete;

  bool Made() const { return made_; }
  // True once someone had the FIFO open for reading.
  bool WasOpened() const { return opened_; }

 private:
  std::string path_;
  bool made_ = false;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> opened_ = false;
  std::thread knocker_;
};

}  // namespace mincard::testing
