// mincard-cli with files: the PLA of logic tools (--pla and --output read one, --batch
// --pla answers each output, --format pla writes an answer as one) and the program's own
// function file (--file); and --batch reads function columns beside numbers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "cli_run.h"
#include "fifo_guard.h"

namespace {

using namespace mincard::testing;

// A file of the test's own, named after it.
std::string WriteFile(const std::string& name, const std::string& text) {
  // The process id keeps test processes that run at the same time apart. Within one process the
  // path depends on the name alone, and a second call with the same name would overwrite the first
  // file, so each call below passes a name of its own.
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tool is started on it. Binary mode keeps the bytes as given.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Two inputs and two outputs that differ. Cube 01 gives F the value 1 and leaves G open; cube 1-
// gives G the value 1 on rows 10 and 11. So F is ^A&B and G is A, and a test can tell from the
// answer which output was read.
const std::string kTwoOutputs = ".i 2\n.o 2\n.ob F G\n01 1-\n1- 01\n.e\n";

TEST(CliPla, ReadsAFunctionAndChoosesAnOutput) {
  // The cubes cover rows 001, 101, 010, 110 and 000. The two cubes with a dash need a term each,
  // and row 000 can join 001 (^A&^B) or 010 (^A&^C), hence two shortest DNFs. The zeros 011, 111
  // and 100 give the single CNF.
  const std::string sample = WriteFile("sample.pla", ".i 3\n.o 1\n.p 3\n-01 1\n-10 1\n000 1\n.e\n");
  const std::string two = WriteFile("two.pla", kTwoOutputs);
  const struct {
    std::string args;
    std::string input;
    std::string out;
  } cases[] = {
      {"--pla " + sample, "", "^B& C v  B&^C v ^A&^B\n^B& C v  B&^C v ^A&^C\n"},
      {"--pla " + sample + " --form cnf", "", "(^B v ^C)&(^A v  B v  C)\n"},
      {"--pla " + two + " --output 1", "", "^A& B\n"},
      // row 01 does not matter for G
      {"--pla " + two + " --output=2", "", " A\n"},
      {"--pla - --output 2", kTwoOutputs, " A\n"},
      {"--pla " + sample + " --check \"B'C + BC' + A'C'\"", "",
       "shortest 2\nОтвет — кратчайшая ДНФ, № 2 из 2 в списке программы.\n"},
      {"--batch --pla " + two, "", "1\t1\t^A& B\n2\t1\t A\n"},
      {"--batch --pla - --notation c", kTwoOutputs, "1\t1\t!A&B\n2\t1\tA\n"},
  };
  for (const auto& c : cases) {
    // The input matters to the rows that pass - as the file. In the rows with --batch each output
    // line holds the output's number, the count of its answers and the answers, separated by tabs.
    const CliRun run = RunCli(c.args, c.input);
    EXPECT_EQ(run.status, 0) << c.args << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
  }
}

// A file that cannot be read is refused with its reason, and with its line where it
// goes wrong; a FIFO or a device is never opened for reading.
TEST(CliPla, RefusesWhatItCannotRead) {
  const std::string two = WriteFile("refused_two.pla", kTwoOutputs);
  // The x stands in the fourth line, counting .i as the first, and that is the line number the
  // message must give.
  const std::string bad = WriteFile("bad.pla", ".i 2\n.o 1\n01 1\n1x 1\n");
  const std::string big = WriteFile("big.pla", "");
  // Extends the empty file to 16777217 bytes, one more than the limit of 1 << 24, without writing
  // that much data.
  ASSERT_EQ(truncate(big.c_str(), (1 << 24) + 1), 0);
  // In a folder of its own, removed after the FIFO: one that an earlier process of the
  // same number left in the shared folder would be there already.
  struct OwnFolder {
    // mkdtemp replaces the six X in place, so after the next initialiser this string is the real
    // name of the folder. The field has to stay above made, because members are initialised in the
    // order of their declaration.
    std::string path = ::testing::TempDir() + "mincard_pla_XXXXXX";
    bool made = mkdtemp(path.data()) != nullptr;
    // rmdir removes only an empty folder. Locals are destroyed in reverse order, so this object
    // must be declared before the FIFO guard for the FIFO to go first.
    ~OwnFolder() { ::rmdir(path.c_str()); }
  } folder;
  // Stops here if mkdtemp failed, since the FIFO's path is built from the name it fills in.
  ASSERT_TRUE(folder.made);
  const std::string fifoPath = folder.path + "/fifo.pla";
  FifoGuard fifo(fifoPath);
  ASSERT_TRUE(fifo.Made());
  const struct {
    std::string args;
    std::string err;
  } cases[] = {
      {"--pla " + two, "“" + two + "” has 2 outputs; choose one with --output K, K from 1 to 2"},
      {"--pla " + two + " --output 3", "there is no output 3: “" + two + "” has 2 outputs"},
      {"--pla " + bad,
       "“" + bad + "”, line 4: the inputs of the cube “1x 1” hold “x”; allowed are 0, 1 and -"},
      {"--pla " + big, "the file “" + big + "” is larger than 16777216 bytes"},
      {"--pla /dev/zero",
       "“/dev/zero” is not a regular file: a FIFO, a device or a folder is not read"},
      {"--pla " + fifoPath,
       "“" + fifoPath + "” is not a regular file: a FIFO, a device or a folder is not read"},
      {"--pla /nonexistent.pla",
       "the file “/nonexistent.pla” cannot be read: No such file or directory"},
      {"--pla -", "standard input: the file has no line .i"},
  };
  for (const auto& c : cases) {
    // The expected texts are English, while the shell's default locale is Russian, so the locale
    // has to be named.
    const CliRun run = RunCli(c.args, "", {.locale = "LANG=en_US.UTF-8"});
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    // Compares the whole of standard error, so a second line or a missing line end fails as well
    // as a wrong word.
    EXPECT_EQ(run.err, "mincard-cli: " + c.err + "\n") << c.args;
  }
  // Stands after the loop so that it covers the run that was given the FIFO's path.
  EXPECT_FALSE(fifo.WasOpened());
  // The same broken file under the default Russian locale: the line number and the quoted cube
  // stay, while the words and the quotation marks change.
  const CliRun russian = RunCli("--pla " + bad);
  EXPECT_EQ(russian.err, "mincard-cli: «" + bad +
                             "», строка 4: во входах куба «1x 1» знак «x»; допустимы 0, 1 и -\n");
}

// The files x and y are not created by these tests. The expected messages speak of the options, so
// a wrong combination has to be reported ahead of a file that cannot be read.
TEST(CliPla, OptionsThatDoNotGoWithIt) {
  ExpectRefusedInEnglish("--output 2", "--output is allowed only with --pla");
  ExpectRefusedInEnglish("--pla x --output 0",
                         "the output “0” does not fit; allowed are whole numbers from 1 to 65536");
  ExpectRefusedInEnglish("--pla x --vars 3", "--vars cannot be used with --pla");
  ExpectRefusedInEnglish("--pla x --number 3", "--number cannot be used with --pla");
  ExpectRefusedInEnglish("--pla x --batch --output 1", "--output cannot be used with --batch");
  ExpectRefusedInEnglish("--exercises 3 --pla x", "--pla cannot be used with --exercises");
  ExpectRefusedInEnglish("--format pla --batch", "--batch cannot be used with --format pla");
  ExpectRefusedInEnglish("--format pla --trace", "--trace cannot be used with --format pla");
  ExpectRefusedInEnglish("--format pla --notation c",
                         "--notation cannot be used with --format pla");
  ExpectRefusedInEnglish(
      "--format pla --check A",
      "--format pla cannot be used with --check: the verdict is written as text");
  ExpectRefusedInEnglish("--format pla --exercises 3",
                         "--format pla cannot be used with --exercises");
  ExpectRefusedInEnglish(
      "--format plain",
      "the notation of answers “plain” is unknown; allowed are text, latex and pla");
}

// The first answer as a PLA, which --pla reads back as a function that the answer is a
// shortest form of.
TEST(CliPla, WritesAnAnswerAsAPla) {
  // The first answer ^B&C v B&^C v ^A&^B becomes one cube per term, with a dash for a variable the
  // term lacks: -01, -10 and 00-.
  const CliRun dnf = RunCli("--vars 3 --format pla");
  EXPECT_EQ(dnf.out, ".i 3\n.o 1\n.ilb A B C\n.ob f\n.type f\n.p 3\n-01 1\n-10 1\n00- 1\n.e\n");
  // Compares the full lists: the cubes of one answer define the whole function, so reading them
  // back must also bring the second answer.
  EXPECT_EQ(RunCli("--pla " + WriteFile("written_dnf.pla", dnf.out)).out, RunCli("--vars 3").out);
  const std::string function = "--ones 'm(1,3,4) + d(0,7)' --vars 3 --form cnf";
  const CliRun cnf = RunCli(function + " --format pla");
  // The first 36 characters are exactly the five header lines; the cubes after them are not
  // compared.
  EXPECT_EQ(cnf.out.substr(0, 36), ".i 3\n.o 1\n.ilb A B C\n.ob f\n.type fr\n");
  const std::string first = RunCli(function).out;
  // The answer goes in single quotes because its spaces, parentheses and & would otherwise be
  // taken by the shell.
  const CliRun check = RunCli("--pla " + WriteFile("written_cnf.pla", cnf.out) +
                              " --form cnf --check '" + first.substr(0, first.find('\n')) + "'");
  // Only the verdict is compared, not the answer's place in the list. The PLA may stand for
  // another function than the one given, as that one has rows that do not matter.
  EXPECT_EQ(check.out.substr(0, 9), "shortest ") << check.out << check.err;
  // A constant 0 has no ones to list, so it is written as one cube that gives 0 to every row.
  EXPECT_EQ(RunCli("--vars 2 --number 0 --format pla").out,
            ".i 2\n.o 1\n.ilb A B\n.ob f\n.type fr\n.p 1\n-- 0\n.e\n");
}

// A --batch line of 2^N signs 0, 1 and - is a column, any other a number.
TEST(CliPla, BatchReadsColumnsBesideNumbers) {
  const CliRun run = RunCli("--vars 2 --batch", "01-1\n6\n0010\n1--0\n01x\n1-\n");
  // One bad line is enough for status 2, yet the good lines are still answered.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "01-1\t1\t B\n6\t1\t^A& B v  A&^B\n0010\t1\t A&^B\n1--0\t2\t^A\t^B\n");
  EXPECT_NE(run.err.find("строка 5: длина столбца функции 3 не подходит; для 2 переменных нужна "
                         "длина 4"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("строка 6: длина столбца функции 2"), std::string::npos) << run.err;
  // Past five variables a line is a column alone.
  const std::string column(64, '1');
  const CliRun six = RunCli("--vars 6 --batch", column + "\n12\n");
  EXPECT_EQ(six.out, column + "\t1\tF = 1 (тождественная истина)\n");
  EXPECT_NE(six.err.find("строка 2: номер функции задаёт функцию от 1 до 5 переменных"),
            std::string::npos)
      << six.err;
}

TEST(CliFile, ReadsTheProgramsOwnFunctionFile) {
  const std::string numbered = WriteFile(
      "numbered.mincard", "mincard function 1\nvariables 2\ncolumn 0110\nform dnf\nnumber 6\n");
  // The lines stand in another order than in the file above, with a # comment between them: column
  // may come before variables.
  const std::string cnf = WriteFile("cnf.mincard",
                                    "mincard function 1\n# by hand\nform cnf\ncolumn 00010111\n"
                                    "variables 3\n");
  const struct {
    std::string args;
    std::string input;
    std::string out;
  } cases[] = {
      {"--file " + numbered, "", "^A& B v  A&^B\n"},
      // the file's form, unless --form says another
      {"--file " + cnf, "", "( A v  B)&( A v  C)&( B v  C)\n"},
      {"--file " + cnf + " --form dnf", "", " B& C v  A& C v  A& B\n"},
      {"--file - --notation prime", "mincard function 1\nvariables 2\ncolumn 01-1\n", "B\n"},
      {"--file " + numbered + " --check '^A&B v A&^B'", "",
       "shortest 1\nОтвет — кратчайшая ДНФ, № 1 из 1 в списке программы.\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args, c.input);
    EXPECT_EQ(run.status, 0) << c.args << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
  }
}

TEST(CliFile, RefusesABrokenFileWithItsLine) {
  const std::string newer = WriteFile("newer.mincard", "mincard function 2\nvariables 2\n");
  const std::string wrong =
      WriteFile("wrong.mincard", "mincard function 1\nvariables 2\ncolumn 0110\nnumber 7\n");
  const struct {
    std::string args;
    std::string err;
  } cases[] = {
      {"--file " + newer, "“" + newer +
                              "”, line 1: the file is of version 2 and this program reads "
                              "version 1; a newer program is needed"},
      {"--file " + wrong,
       "“" + wrong + "”, line 4: the number “7” is not that of the column, which is 6"},
      {"--file /dev/zero",
       "“/dev/zero” is not a regular file: a FIFO, a device or a folder is not read"},
      {"--file -",
       "standard input, line 1: the file does not begin with “mincard function 1”: "
       "it is not a function file"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args, "", {.locale = "LANG=en_US.UTF-8"});
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(run.err, "mincard-cli: " + c.err + "\n") << c.args;
  }
  ExpectRefusedInEnglish("--file x --number 3", "--number cannot be used with --file");
  ExpectRefusedInEnglish("--file x --pla y", "--pla cannot be used with --file");
  ExpectRefusedInEnglish("--file x --batch", "--batch cannot be used with --file");
  ExpectRefusedInEnglish("--exercises 3 --file x", "--file cannot be used with --exercises");
}

}  // namespace
