// What mincard answers on its command line before it opens a window: --version and
// --help need no display.
#pragma once

#include <optional>

namespace mincard {

// Prints the version or the help when the arguments ask for it and returns the exit
// status; returns nothing when the window is to open.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

}  // namespace mincard
