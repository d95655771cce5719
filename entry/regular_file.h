// Reading a file that the user names: only a regular file is read, and only up to a
// bound, since a FIFO would block for ever and a device such as /dev/zero never ends.
// Standard input, which is a pipe as often as a file, is read up to the bound too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "texts/message.h"

namespace mincard {

enum class FileFault { None, Unreadable, NotRegular, TooLarge };

struct FileBytes {
  std::string Bytes;  // the whole file, or nothing on a fault
  FileFault Fault = FileFault::None;
  int Error = 0;  // the system's reason when Unreadable
};

// The file's bytes; NotRegular for anything but a regular file (checked before it is
// opened and again once it is, without waiting on a FIFO), TooLarge past limit bytes.
FileBytes ReadRegularFile(const std::string& path, std::size_t limit);

// The bytes of an open descriptor up to its end, TooLarge past limit bytes.
FileBytes ReadWholeStream(int fd, std::size_t limit);

// What went wrong, naming the file as shown: "the file “x.pla” cannot be read: …".
Message FileFaultMessage(const FileBytes& file, const Message& shownName, std::size_t limit);

}  // namespace mincard
