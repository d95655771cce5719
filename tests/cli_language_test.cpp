// mincard-cli in the user's language: --help, the messages on standard error and the
// notes for a student follow the locale (LC_ALL, then LC_MESSAGES, then LANG), and the
// answers on standard output are the same bytes in every locale.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "cyrillic.h"

namespace {

using namespace mincard::testing;

// Environment assignments, not bare locale names: the tables below pass the same form with several
// separated by blanks, and an empty string sets none.
const std::string kEnglish = "LANG=en_US.UTF-8";
const std::string kRussian = "LANG=ru_RU.UTF-8";

// Reads in binary so that the bytes can be compared with the program's output exactly. A file that
// can't be opened gives an empty string and no error, so the caller has to check the size.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The options a help names at the start of its lines after blanks, in its order and as
// often as it does: each once, where its description begins.
std::vector<std::string> Described(const std::string& help) {
  std::vector<std::string> options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    // Descriptions begin on indented lines, so a line with text in its first column is passed over
    // even if it names an option. The test for npos has to come before compare, which throws when
    // its start lies past the end of the line.
    const std::size_t start = line.find_first_not_of(' ');
    if (start == 0 || start == std::string::npos || line.compare(start, 2, "--") != 0) continue;
    // The name runs over small letters and hyphens, so a line "  --vars N" gives "--vars". When
    // the name ends the line, end is npos; the length is then far too large and substr cuts it to
    // what is left.
    const std::size_t end = line.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", start + 2);
    options.push_back(line.substr(start, end - start));
  }
  return options;
}

// Drops the order but keeps the number of times each option occurs, so an option described twice
// in one language and once in the other still makes the two helps differ.
std::multiset<std::string> Options(const std::string& help) {
  const std::vector<std::string> described = Described(help);
  return {described.begin(), described.end()};
}

TEST(CliLanguage, HelpInEnglishNamesEveryOptionOfTheRussianAndNoCyrillic) {
  const CliRun english = RunCli("--help", "", {.locale = kEnglish});
  const CliRun russian = RunCli("--help", "", {.locale = kRussian});
  EXPECT_EQ(english.status, 0);
  // rfind with position 0 can match only at the very start, so this asks whether the output begins
  // with the usage line; the later tests use it the same way.
  EXPECT_EQ(english.out.rfind("Usage: mincard-cli [options]\n", 0), 0u) << english.out;
  EXPECT_FALSE(HasCyrillic(english.out)) << english.out;
  // The fixed count keeps the comparison below from passing on two empty sets, which Described
  // would give if the layout of the help changed. It has to be raised or lowered with the options.
  EXPECT_EQ(Options(russian.out).size(), 23u);
  EXPECT_EQ(Options(english.out), Options(russian.out));
  // Both list the same exit statuses.
  for (const char* status : {"0 —", "1 —", "2 —", "3 —", "4 —"}) {
    EXPECT_NE(english.out.find(status), std::string::npos) << status;
  }
}

// The options that an unknown one is answered with are those that the help describes, in
// its order, and each is accepted.
TEST(CliLanguage, UnknownOptionListsTheOptionsOfTheHelp) {
  const CliRun help = RunCli("--help", "", {.locale = kEnglish});
  const std::vector<std::string> described = Described(help.out);
  const CliRun unknown = RunCli("--bogus", "", {.locale = kEnglish});
  // The list starts after the first "are " of "the options are --vars, ..." and is cut below at "
  // (help", where the hint at the end of the line begins. Other wording around the list would need
  // both marks changed.
  const std::string listed = unknown.err.substr(unknown.err.find("are ") + 4);
  std::string expected;
  // A separator goes before every name but the first, giving "--vars, --number, ..." with nothing
  // after the last, so the string can be compared whole, order included.
  for (const std::string& name : described) expected += (expected.empty() ? "" : ", ") + name;
  EXPECT_EQ(listed.substr(0, listed.find(" (help")), expected);
  // Each is known: given a value it may refuse, it is never refused as unknown.
  for (const std::string& name : described) {
    // The value is joined with "=", so an option that needs one has it and an option that takes
    // none is refused for another reason. Only the wording is checked, since the status may differ
    // from option to option. The text searched for leaves out the closing quote, so it also
    // matches a message that quotes the argument whole, as “--vars=x”.
    const CliRun run = RunCli(name + "=x", "", {.locale = kEnglish});
    EXPECT_EQ(run.err.find("unknown option “" + name), std::string::npos) << run.err;
  }
}

// The Russian help is what mincard-cli printed before it learnt English.
TEST(CliLanguage, HelpInRussianIsAsBefore) {
  // The macro has to be a string literal, since it is joined to the file name by adjacency when
  // compiled.
  const std::string before = ReadFile(MINCARD_TEST_DATA "/cli_help_ru.txt");
  // ReadFile gives "" for a missing file; stopping here tells that apart from a real difference in
  // the help.
  ASSERT_GT(before.size(), 1000u);
  const CliRun russian = RunCli("--help", "", {.locale = kRussian});
  EXPECT_EQ(russian.status, 0);
  EXPECT_EQ(russian.out, before);
  EXPECT_EQ(russian.err, "");
}

// The first variable that is set and not empty decides alone: LC_MESSAGES=C with a Russian LANG
// gives English, as LANG isn't consulted any more. A bare "ru" is enough for Russian, and another
// language, such as uk_UA, gets English.
TEST(CliLanguage, LcAllBeatsLcMessagesBeatsLang) {
  const struct {
    const char* locale;
    bool russian;
  } cases[] = {
      {"LANG=ru_RU.UTF-8", true},
      {"LANG=en_US.UTF-8", false},
      {"LANG=C", false},
      {"LANG=ru", true},
      {"", false},  // no locale at all
      {"LANG=uk_UA.UTF-8", false},
      {"LC_MESSAGES=ru_RU.UTF-8 LANG=en_US.UTF-8", true},
      {"LC_MESSAGES=C LANG=ru_RU.UTF-8", false},
      {"LC_ALL=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8 LANG=ru_RU.UTF-8", false},
      {"LC_ALL=ru_RU.UTF-8 LC_MESSAGES=en_US.UTF-8 LANG=C", true},
      {"LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8", true},  // an empty variable is not set
      {"LC_ALL= LC_MESSAGES=en_GB.UTF-8 LANG=ru_RU.UTF-8", false},
  };
  for (const auto& c : cases) {
    const CliRun help = RunCli("--help", "", {.locale = c.locale});
    EXPECT_EQ(help.out.rfind(c.russian ? "Использование:" : "Usage:", 0), 0u) << c.locale;
    // Nine is just past the highest variable count, so this run is refused and writes to standard
    // error. Together with the help above, it shows that both streams follow the same choice of
    // language.
    const CliRun refused = RunCli("--vars 9", "", {.locale = c.locale});
    EXPECT_EQ(refused.err,
              c.russian ? "mincard-cli: число переменных «9» вне диапазона; допустимы целые от 1 "
                          "до 8 (справка: mincard-cli --help)\n"
                        : "mincard-cli: the number of variables “9” is out of range; allowed are "
                          "whole numbers from 1 to 8 (help: mincard-cli --help)\n")
        << c.locale;
  }
}

// The numbers in the messages follow from the arguments: three variables make 2^3 = 8 rows, so the
// highest function number is 2^8 - 1 = 255 and 300 is refused.
TEST(CliLanguage, RefusalsInEnglish) {
  const struct {
    const char* args;
    // Positions in these texts count from 1 and point at the offending place: in "m(1) + d(1)"
    // character 10 is the 1 inside d(...), the second mention of the row, not the first.
    const char* message;
  } cases[] = {
      {"--bogus",
       "unknown option “--bogus”; the options are --vars, --number, --column, --expr, --ones, "
       "--dc, --file, --pla, --output, --batch, --trace, --exhaustive, --time-limit, "
       "--max-answers, "
       "--format, --notation, --form, --check, --exercises, --seed, --dont-cares, --help, "
       "--version"},
      {"--vars 3 --number 300",
       "the function number “300” is greater than 255, the highest for N = 3; allowed are whole "
       "numbers from 0 to 255"},
      {"--column 011",
       "the function column's length 3 does not fit; the length must be 2^N for N "
       "from 1 to 8 (2, 4, 8, ..., 256)"},
      {"--expr 'A+Б'",
       "--expr, character 3: Cyrillic letter “Б”: the variables are the Latin letters A to H"},
      {"--ones 'm(1) + d(1)'",
       "--ones, character 10: row 1 is both in m(…) and in d(…): the function is either 1 there "
       "or its value does not matter"},
      {"--ones 1 --dc 1",
       "row 1 is both in --ones and in --dc: the function is either 1 there or its value does "
       "not matter"},
      {"--trace --batch", "--trace cannot be used with --batch"},
      {"--exercises 40 --vars 3",
       "only 28 functions of 3 variables without don't-care rows are worth solving; ask for at "
       "most 28 exercises, more variables or --dont-cares"},
      {"--column 1110 --check 'A ^ B'",
       "--check, character 3: exclusive or has no place in a normal form"},
      {"--exercises 3 --vars 2",
       "the number of variables 2 does not suit an exercise sheet; allowed are whole numbers from "
       "3 to 6 (functions of two variables need no choice)"},
  };
  for (const auto& c : cases) ExpectRefusedInEnglish(c.args, c.message);
}

// Every refusal that a user can meet on the command line, in English: one line, and no
// Cyrillic in it but what the user typed.
TEST(CliLanguage, NoRefusalInEnglishHoldsCyrillic) {
  for (const char* args : {"--vars 9",
                           "--vars",
                           "--help=1",
                           "--vars 3 --vars 3",
                           "--number -3 --vars 3",
                           "--number x",
                           "--column 0102",
                           "--vars 3 --column 0110",
                           "--expr 'A v I'",
                           "--expr 'A, B'",
                           "--expr 'A = B'",
                           "--expr 'A - B'",
                           "--expr 'A & 2'",
                           "--expr '()'",
                           "--expr '(A'",
                           "--expr 'A)'",
                           "--expr \"'A\"",
                           "--expr 'A &'",
                           "--expr @",
                           "--expr ''",
                           "--ones ''",
                           "--ones 'm(1,3'",
                           "--ones 'm(1,,3)'",
                           "--ones 'm(3-1)'",
                           "--ones 'm(300)'",
                           "--ones 'm(1) x'",
                           "--ones 'm(1) +'",
                           "--ones 'm(1) + m(2)'",
                           "--ones 'ΣM(1)'",
                           "--ones 'm 1'",
                           "--dc 0",
                           "--ones 1 --dc ''",
                           "--ones 1 --dc 'm(1)'",
                           "--seed 1",
                           "--dont-cares",
                           "--exercises 3 --number 4",
                           "--format pdf",
                           "--form x",
                           "--time-limit -1",
                           "--max-answers 0",
                           "--exercises 1000",
                           "--seed x --exercises 1",
                           "--format latex --check A",
                           "--vars 6 --number 1",
                           "--column 1110 --check 'A ^ B'",
                           "--column 1110 --check 'A v D'",
                           "--column 11100111 --form cnf --check 'A v B & C'",
                           "--column 11100111 --check ''",
                           "--column 11100111 --check 'A&^A'",
                           "--column 11100111 --check 'A(B v C)'",
                           "--column 11100111 --check '(A B'",
                           "--exercises 100 --vars 3 --seed 1"}) {
    // None of the arguments holds Cyrillic, so a Cyrillic letter found in the output can come only
    // from a message left untranslated.
    const CliRun run = RunCli(args, "", {.locale = kEnglish});
    // Status 2 marks input that is refused, also with --check; an answer that was read but isn't a
    // shortest one ends with 1, as the next test shows.
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    EXPECT_EQ(Lines(run.err), 1u) << args << "\n" << run.err;
    EXPECT_EQ(run.err.rfind("mincard-cli: ", 0), 0u) << args;
    EXPECT_FALSE(HasCyrillic(run.err)) << args << "\n" << run.err;
  }
  const CliRun batch = RunCli("--batch --vars 2", "7\nx\n", {.locale = kEnglish});
  EXPECT_EQ(batch.status, 2);
  EXPECT_EQ(batch.err,
            "mincard-cli: line 2: the function number “x” is not a whole number; allowed are "
            "whole numbers from 0 to 15\n");
}

TEST(CliLanguage, NotesAndSheetsForTheStudentInEnglish) {
  // The answer has 3 + 2 + 2 + 2 = 9 letters in 4 conjunctions, so it costs 9 * 3 + 4 * 2 = 35;
  // three conjunctions of two letters cost 6 * 3 + 3 * 2 = 24. The column is 1 on rows 0, 1, 2, 5,
  // 6 and 7. ^A&^B&C covers row 1 alone: without A it would cover 1 and 5, without C 0 and 1, all
  // ones, and ^A&^B covers row 1 already.
  const CliRun check =
      RunCli("--column 11100111 --check '^A&^B&C v ^A&^B v B&^C v A&C'", "", {.locale = kEnglish});
  EXPECT_EQ(check.status, 1);
  // The notes are part of the result and go to standard output. They quote the term in the card's
  // layout, with a blank where a letter has no ^, and not as it was typed.
  EXPECT_EQ(check.out,
            "longer 35 24\n"
            "The answer is the function, but not a shortest DNF: it costs 35, the shortest cost 24 "
            "(3 per letter, 2 per conjunction).\n"
            "The conjunction “^A&^B& C” does without the letter A or C.\n"
            "The conjunction “^A&^B& C” can be left out: its ones are covered by the others.\n");
  for (const char* format : {"text", "latex"}) {
    // The variable count is left out on purpose of the arguments: the heading and the command
    // printed on the sheet must both give it as 4.
    const std::string args = std::string("--exercises 5 --seed 3 --dont-cares --format ") + format;
    const CliRun english = RunCli(args, "", {.locale = kEnglish});
    const CliRun russian = RunCli(args, "", {.locale = kRussian});
    EXPECT_EQ(english.status, 0) << args;
    EXPECT_FALSE(HasCyrillic(english.out)) << english.out;
    // Shows that the sheet does have text that follows the locale, so the English check above
    // isn't met by a sheet without words.
    EXPECT_TRUE(HasCyrillic(russian.out)) << args;
    EXPECT_NE(english.out.find("Exercise sheet: 5 functions of 4 variables"), std::string::npos)
        << english.out;
    // The command that the sheet prints for making it again. Format is turned into a string so
    // that the text is compared and not the pointers. In LaTeX each hyphen stands in braces, which
    // keeps TeX from joining two of them into a dash.
    const std::string again = std::string(format) == "text"
                                  ? "mincard-cli --exercises 5 --vars 4 --seed 3 --dont-cares"
                                  : "\\texttt{mincard{-}cli {-}{-}exercises 5 {-}{-}vars 4 "
                                    "{-}{-}seed 3 {-}{-}dont{-}cares}";
    EXPECT_NE(english.out.find(again), std::string::npos) << english.out;
    // The seed is the same in both runs, so a translation may change the words but not add or drop
    // a line.
    EXPECT_EQ(Lines(english.out), Lines(russian.out)) << args;
  }
}

// Programs read the answers: every locale gets the same bytes, the Russian sentences for
// the constants included, and the same first line of --check.
TEST(CliLanguage, AnswersAreTheSameBytesInEveryLocale) {
  // The input is what the run reads from standard input; only the --batch cases need any.
  const struct {
    const char* args;
    const char* input;
  } cases[] = {
      {"--vars 3 --column 11111111", ""},
      {"--column 0-00 --form cnf", ""},
      {"--vars 3", ""},
      {"--vars 3 --trace", ""},
      {"--vars 4 --format latex", ""},
      {"--ones 'm(1, 3) + d(0, 7)' --vars 3 --format latex", ""},
      {"--batch --vars 3", "0\n230\n255\n"},
      {"--batch --vars 2 --format latex", "6\n15\n"},
      {"--vars 4 --form cnf", ""},
      {"--ones '1, 3' --dc '0, 7' --vars 3", ""},
      {"--expr 'F = 0 (identically false)' --vars 2", ""},
      {"--column 11100111 --check '^A&^B&C v ^A&^B v B&^C v A&C'", ""},
      {"--column 11111111 --check 1", ""},
  };
  for (const auto& c : cases) {
    const CliRun russian = RunCli(c.args, c.input, {.locale = kRussian});
    // The Russian run is the reference for the other locales, and an empty one would let runs that
    // print nothing agree with it.
    ASSERT_FALSE(russian.out.empty()) << c.args;
    const bool check = std::string(c.args).find("--check") != std::string::npos;
    // With --check only the first line, such as "longer 35 24", is meant for programs; the notes
    // after it follow the locale and are cut off. The + 1 keeps the line's newline in the
    // comparison.
    const auto answers = [check](const std::string& out) {
      return check ? out.substr(0, out.find('\n') + 1) : out;
    };
    for (const std::string locale : {"LANG=C", "LANG=en_US.UTF-8", "", "LC_ALL=C.UTF-8"}) {
      const CliRun other = RunCli(c.args, c.input, {.locale = locale});
      // The status is part of the answer for a calling program, so it may not depend on the locale
      // either.
      EXPECT_EQ(other.status, russian.status) << c.args << " " << locale;
      EXPECT_EQ(answers(other.out), answers(russian.out)) << c.args << " " << locale;
    }
  }
  // The loop only compares runs with one another; this fixes the bytes themselves. Four ones on
  // two variables are the constant 1, and its sentence stays Russian under an English locale.
  EXPECT_EQ(RunCli("--vars 2 --column 1111", "", {.locale = kEnglish}).out,
            "F = 1 (тождественная истина)\n");
}

}  // namespace
