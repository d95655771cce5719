// Running mincard-cli in the tests: through the shell with files for its input and
// output, or directly with its output counted and its time and memory measured.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mincard::testing {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// What the shell does around the tool: commands before it (ulimit ...), and files for
// its standard input and output in place of the test's own.
struct Shell {
  std::string setUp = "";
  std::string stdinFrom = "";
  std::string stdoutTo = "";  // "&-": closed
  // The locale variables the tool gets in place of the test's own: a Russian one, so
  // that the tests of its messages read the same wherever they run, unless a test
  // names its own ("LANG=en_US.UTF-8", or "" for none).
  std::string locale = "LC_ALL=ru_RU.UTF-8";
};

// Runs the tool through the shell with the given arguments and standard input, in the
// shell's locale.
CliRun RunCli(const std::string& args, const std::string& input = "", const Shell& shell = {});

std::size_t Lines(const std::string& text);

// Expects the tool to refuse the arguments with status 2, nothing on standard output and
// the one line that names the mistake and the help: in Russian, or in English under an
// English locale.
void ExpectRefused(const std::string& args, const std::string& message);
void ExpectRefusedInEnglish(const std::string& args, const std::string& message,
                            const std::string& locale = "LANG=en_US.UTF-8");

struct MeasuredRun {
  int status = -1;
  std::size_t outBytes = 0;
  std::size_t outLines = 0;
  double seconds = 0;
  double firstByteSeconds = 0;  // when the first byte of output came
  long peakKilobytes = 0;
};

// Runs the tool without the shell, counting its output as it comes, and measures its
// time and its peak memory.
MeasuredRun RunMeasured(const std::vector<std::string>& args);

}  // namespace mincard::testing
