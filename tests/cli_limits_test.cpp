// The limits of mincard-cli: the memory that millions of answers take, running out of
// memory, and the time limit over the whole run. Run alone, since the figures depend
// on the machine's load.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using namespace mincard::testing;

// An eight-variable column: the four-variable functions of the given numbers on the
// values of A to D with an even number of ones, 0 elsewhere. No conjunction joins two
// of them, so the function's answers are every choice of one answer of each.
std::string EvenBlocks(std::initializer_list<unsigned> numbers) {
  std::string column(256, '0');
  auto number = numbers.begin();
  for (int block = 0; block < 16 && number != numbers.end(); ++block) {
    if (__builtin_popcount(block) % 2 != 0) continue;
    for (int r = 0; r < 16; ++r) column[block * 16 + r] = (*number >> (15 - r)) & 1 ? '1' : '0';
    ++number;
  }
  return column;
}

#ifndef MINCARD_SANITIZED  // the sanitizers' own memory would be measured

// 6014 has 32 answers, 445 has 4: 32^4 * 4 = 4,194,304, the most that is listed by default.
TEST(CliLimits, FourMillionAnswersOfEightVariablesInLittleMemory) {
  const MeasuredRun run =
      RunMeasured({"--column", EvenBlocks({6014, 6014, 6014, 6014, 445}), "--time-limit", "0"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.outLines, 4194304u);
  EXPECT_LT(run.peakKilobytes, 1 << 20) << "the answers take more than 1 GB";
  std::printf("4194304 answers, %zu bytes written in %.1f s, peak memory %ld MB\n", run.outBytes,
              run.seconds, run.peakKilobytes >> 10);
}

TEST(CliLimits, OutOfMemoryIsReportedWithStatusThree) {
  const std::string eightCopies =
      EvenBlocks({32766, 32766, 32766, 32766, 32766, 32766, 32766, 32766});
  const CliRun run = RunCli("--column " + eightCopies + " --time-limit 0", "",
                            {.setUp = "ulimit -v 150000"});  // 150 MB of address space
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("не хватило памяти"), std::string::npos) << run.err;
  EXPECT_EQ(Lines(run.err), 1u);
}

#endif

// The time limit covers everything up to the first byte written: the search, the
// ordering of the answers and the enumeration of --exhaustive. Past it nothing is
// written, and the run ends at once.
TEST(CliLimits, TimeLimitBoundsTheWholeRun) {
  const std::string fourMillion = EvenBlocks({6014, 6014, 6014, 6014, 445});
  // How long the search alone takes here: with one answer fewer allowed, the run ends
  // when the search has counted them all. A limit a little past it falls while the
  // answers are put in order.
  const MeasuredRun search =
      RunMeasured({"--column", fourMillion, "--time-limit", "0", "--max-answers", "4194303"});
  ASSERT_EQ(search.status, 3);
  const std::string whileOrdering = std::to_string(search.seconds + 0.2);
#ifdef MINCARD_SANITIZED
  const double slack = 3;  // the sanitizers slow the start, every allocation and the end
#else
  const double slack = 0.5;
#endif
  const struct {
    std::vector<std::string> args;
  } cases[] = {
      {{"--column", fourMillion, "--time-limit", "0.3"}},
      {{"--column", fourMillion, "--time-limit", whileOrdering}},
      {{"--vars", "5", "--number", "1532883903", "--exhaustive", "--time-limit", "0.5"}},
  };
  for (const auto& c : cases) {
    const double limit = std::stod(c.args.back());
    const MeasuredRun run = RunMeasured(c.args);
    if (run.status == 0) {  // a fast machine that made the list in time
      EXPECT_LT(run.firstByteSeconds, limit + slack) << "limit " << limit;
      continue;
    }
    EXPECT_EQ(run.status, 3) << limit;
    EXPECT_EQ(run.outBytes, 0u) << limit;
    EXPECT_LT(run.seconds, limit + slack) << "limit " << limit;
    std::printf("limit %.2f s: stopped after %.2f s\n", limit, run.seconds);
  }
}

}  // namespace
