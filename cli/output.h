// Standard output with every write checked: the text is gathered and written in large
// pieces, and the end of the output is flushed and closed, so that a full disk or a
// closed pipe is reported instead of passing as success.
#pragma once

#include <string>

#include "texts/message.h"

namespace mincard::cli {

class Output {
 public:
  explicit Output(int fd);

  // The text not written yet: append to it, then call Flow.
  std::string& Pending() { return pending_; }
  // Writes the pending text once it is large; false once a write has failed.
  bool Flow();
  // Writes the rest and closes the output; false when this or an earlier write failed.
  bool Close();
  // Why the output failed, as the system says it.
  const Message& Error() const { return error_; }

 private:
  bool WritePending();

  int fd_;
  std::string pending_;
  Message error_;
};

}  // namespace mincard::cli
