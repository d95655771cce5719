/*
 * Runs mincard-cli as a child process for the tests and returns what it did as plain values.
 * RunCli goes through the shell and temporary files, so a test can add redirections and limits;
 * RunMeasured spawns the program directly and reads a pipe, so large output is counted without
 * being kept. The refusal checks build on RunCli and compare the whole error text, closing hint
 * included.
 */
#include "cli_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mincard::testing {

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Runs the tool through the shell with the given arguments and standard input.
CliRun RunCli(const std::string& args, const std::string& input, const Shell& shell) {
  // Tests may run in parallel processes: the files carry the process id.
  const std::string dir = ::testing::TempDir() + std::to_string(getpid()) + "_";
  // Every call in a process uses the same three files, so a second call must not start before the
  // first has read its results back.
  const std::string in = dir + "cli_in", out = dir + "cli_out", err = dir + "cli_err";
  std::ofstream(in, std::ios::binary) << input;
  // Empties the file even when stdoutTo sends the output elsewhere; otherwise the result would
  // carry the text of an earlier call.
  std::ofstream(out, std::ios::binary | std::ios::trunc);
  // The set-up has a line of its own, so a limit set there is inherited by the tool. The locale is
  // an assignment in front of the command and reaches the tool alone. A stdoutTo of "&-" turns
  // into ">&-".
  const std::string command = shell.setUp + "\nunset LC_ALL LC_MESSAGES LANG\n" + shell.locale +
                              " " + MINCARD_CLI + " " + args + " <" +
                              (shell.stdinFrom.empty() ? in : shell.stdinFrom) + " >" +
                              (shell.stdoutTo.empty() ? out : shell.stdoutTo) + " 2>" + err;
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
}

std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Runs the tool without the shell, counting its output as it comes, and measures its
// time and its peak memory.
MeasuredRun RunMeasured(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(MINCARD_CLI)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  MeasuredRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, MINCARD_CLI, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before the loop: while it is open, read never
  // reports the end of the output and the loop would hang.
  close(pipeEnds[1]);
  std::vector<char> buffer(1 << 20);
  for (ssize_t count; (count = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
    if (run.outBytes == 0) {
      run.firstByteSeconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    run.outBytes += static_cast<std::size_t>(count);
    run.outLines +=
        static_cast<std::size_t>(std::count(buffer.data(), buffer.data() + count, '\n'));
  }
  close(pipeEnds[0]);
  // Without a child there is nothing to wait for, and status keeps its -1.
  if (spawned != 0) return run;
  int raw = 0;
  rusage usage{};
  // Waiting comes after the pipe is drained, since a child blocked on a full pipe would never
  // exit. wait4 reports the usage of this child, not of earlier ones.
  wait4(child, &raw, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.peakKilobytes = usage.ru_maxrss;
  return run;
}

namespace {

void ExpectRefusedWith(const std::string& args, const std::string& line,
                       const std::string& locale) {
  const CliRun run = RunCli(args, "", {.locale = locale});
  EXPECT_EQ(run.status, 2) << args;
  EXPECT_EQ(run.out, "") << args;
  EXPECT_EQ(run.err, line) << args;
}

}  // namespace

void ExpectRefused(const std::string& args, const std::string& message) {
  ExpectRefusedWith(args, "mincard-cli: " + message + " (справка: mincard-cli --help)\n",
                    Shell{}.locale);
}

void ExpectRefusedInEnglish(const std::string& args, const std::string& message,
                            const std::string& locale) {
  ExpectRefusedWith(args, "mincard-cli: " + message + " (help: mincard-cli --help)\n", locale);
}

}  // namespace mincard::testing
