// mincard-cli --check: the first line and the status of each verdict beside every way of
// giving the function, the notes after it, and unreadable answers; --exercises: one seed
// one sheet, a drawn seed that makes the sheet again, and the options it refuses.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"

namespace {

using namespace mincard::testing;

// Gives the text up to its first newline, without it. When there is no newline, find returns npos
// and substr hands back the whole text, so empty output gives an empty string.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The costs follow from 3 a letter and 2 a conjunction: ^A&^B v B&^C v A&C has 6 letters in 3
// conjunctions, 18 + 6 = 24, and a fourth conjunction A&B makes it 24 + 8 = 32, hence "longer 32
// 24". A constant costs 0, so A v ^A on column 1-11 is "longer 10 0".
TEST(CliCheck, FirstLineAndStatusOfEachVerdict) {
  const struct {
    const char* args;
    // Compared as a prefix of the first line, so the last case's bare "differs" leaves the row
    // list open. The rows named after "differs" are defined ones: for -01-0101 the answer A v B is
    // also 1 on row 3, but that row is don't-care and only 4 and 6 are listed.
    const char* first;
    // 0 for a shortest answer; 1 for one that is longer or differs, which is still a verdict and
    // not a refusal.
    int status;
  } cases[] = {
      {"--ones 'm(0,1,2,5,6,7)' --vars 3 --check '^A&^B v B&^C v A&C'", "shortest 2", 0},
      {"--column 11100111 --check 'CA + C′B + B′A′'", "shortest 2", 0},
      {"--expr '^A&^B v B&^C v A&C' --check '!A!C v !BC v AB'", "shortest 1", 0},
      {"--number 231 --vars 3 --check '^A&^B v B&^C v A&C v A&B'", "longer 32 24", 1},
      {"--column 11100111 --check '^A&^B&C v ^A&^B v B&^C v A&C'", "longer 35 24", 1},
      {"--column 11100111 --check 'A v B'", "differs 0,1,3,4", 1},
      {"--ones 'm(2,5,7) + d(0,3)' --vars 3 --check '^A&B v A&C'", "shortest 1", 0},
      {"--ones 'm(2,5,7)' --dc '0,3' --vars 3 --check 'B v A&C'", "differs 6", 1},
      {"--column -01-0101 --form cnf --check '(A v ^C)(^A v C)'", "shortest 2", 0},
      {"--column -01-0101 --form cnf --check 'A v B'", "differs 4,6", 1},
      {"--column 1-11 --check 1", "shortest 1", 0},
      {"--column 1-11 --check 'A v ^A'", "longer 10 0", 1},
      {"--column 0000 --form cnf --check 'F = 0 (тождественная ложь)'", "shortest 1", 0},
      // without a function: the sample of four variables
      {"--check 0", "differs", 1},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
    EXPECT_EQ(FirstLine(run.out).substr(0, std::string(c.first).size()), c.first) << c.args;
    // Holds at status 1 too: a verdict against the answer goes to standard output and leaves
    // standard error empty.
    EXPECT_EQ(run.err, "") << c.args;
  }
}

TEST(CliCheck, NotesExplainTheVerdictOneALine) {
  // ^A&^B&C is row 1 alone. Dropping A adds row 5 and dropping C adds row 0, both 1 in the column,
  // while dropping B would add row 3, which is 0; so the note offers A or C. Row 1 is also covered
  // by ^A&^B, so the conjunction can go altogether.
  const CliRun longer = RunCli("--column 11100111 --check '^A&^B&C v ^A&^B v B&^C v A&C'");
  EXPECT_EQ(longer.out,
            "longer 35 24\n"
            "Ответ равен функции, но это не кратчайшая ДНФ: стоимость 35, у кратчайших 24 (3 за "
            "букву, 2 за конъюнкцию).\n"
            "Конъюнкция «^A&^B& C» обходится без буквы A или C.\n"
            "Конъюнкцию «^A&^B& C» можно опустить: её единицы покрыты остальными.\n");
  const CliRun differs = RunCli("--column -01-0101 --form cnf --check 'A v B'");
  EXPECT_EQ(differs.out,
            "differs 4,6\n"
            "Ответ задаёт другую функцию.\n"
            "Строка 4 (100): функция 0, ответ 1.\n"
            "Строка 6 (110): функция 0, ответ 1.\n");
  // The other of the two shortest answers to this column; the cases above give ^A&^B v B&^C v A&C
  // as number 2.
  const CliRun shortest = RunCli("--column 11100111 --check '^A&^C v ^B&C v A&B'");
  EXPECT_EQ(shortest.out, "shortest 1\nОтвет — кратчайшая ДНФ, № 1 из 2 в списке программы.\n");
}

// Each names the mistake and the help, as every refusal does.
TEST(CliCheck, UnreadableAnswersAndOptionsAreRefusedWithStatusTwo) {
  const struct {
    const char* args;
    // Positions in these messages count characters from 1, spaces included: in 'A v D' the D is
    // character 5.
    const char* message;
  } cases[] = {
      {"--column 11100111 --check 'A ^ B'",
       "--check, знак 3: исключающее или не входит в нормальную форму"},
      {"--column 11100111 --check 'A v D'",
       "--check, знак 5: переменная «D» недопустима: буквы от A до C"},
      {"--column 11100111 --form cnf --check 'A v B & C'",
       "--check, знак 1: «и» связывает сильнее «или»: заключите каждую дизъюнкцию КНФ в скобки"},
      {"--column 11100111 --check '(A v B)&C'",
       "--check, знак 4: внутри скобки ДНФ буквы соединяются знаком «и», а здесь «v»"},
      {"--column 11100111 --check A --trace", "--trace несовместим с --check"},
      {"--column 11100111 --check A --format latex",
       "--format latex несовместим с --check: вердикт пишется текстом"},
  };
  for (const auto& c : cases) ExpectRefused(c.args, c.message);
}

// Parentheses that only group a term or its letters are read through.
TEST(CliCheck, RedundantParenthesesAreReadThrough) {
  // Column 0011 is the letter A alone, which reads the same as a DNF and as a CNF.
  for (const char* args :
       {"--column 0011 --check '((A))'", "--column 0011 --form cnf --check '((A))'",
        "--column 11100111 --check '(^A&(^C)) v ((^B)C) v (A)(B)'"}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0) << args << "\n" << run.err;
    EXPECT_EQ(FirstLine(run.out), "shortest 1") << args;
  }
}

TEST(CliExercises, OneSeedGivesOneSheet) {
  for (const char* args : {"--exercises 6 --vars 4 --seed 31",
                           "--exercises 4 --vars 5 --seed 31 --dont-cares --form cnf",
                           "--exercises 3 --vars 3 --seed 2 --format latex"}) {
    const CliRun first = RunCli(args);
    const CliRun second = RunCli(args);
    EXPECT_EQ(first.status, 0) << args << "\n" << first.err;
    // Two empty outputs would be equal as well, so the sheet must first have some length.
    EXPECT_GT(Lines(first.out), 8u) << args;
    EXPECT_EQ(first.out, second.out) << args;
  }
  // Without this, a tool that ignored the seed and printed one fixed sheet would pass the loop
  // above.
  EXPECT_NE(RunCli("--exercises 6 --vars 4 --seed 31").out,
            RunCli("--exercises 6 --vars 4 --seed 32").out);
}

// Without --seed the heading names the drawn seed and the command that makes the sheet
// again, and that command does.
TEST(CliExercises, ADrawnSeedIsPrintedAndMakesTheSheetAgain) {
  const CliRun drawn = RunCli("--exercises 3 --vars 4 --dont-cares");
  ASSERT_EQ(drawn.status, 0) << drawn.err;
  const std::string marker = "Тот же листок: mincard-cli ";
  const std::size_t at = drawn.out.find(marker);
  // The slice below starts from this position, so the test stops here when the heading lacks the
  // command.
  ASSERT_NE(at, std::string::npos);
  const std::size_t from = at + marker.size();
  const std::string again = drawn.out.substr(from, drawn.out.find('\n', from) - from);
  // A command without the seed would draw another one, and the comparison below would then fail
  // only by chance of the draw.
  EXPECT_NE(again.find("--seed "), std::string::npos);
  // The whole output is compared, heading included, so the command has to carry --dont-cares and
  // the counts too, and a run with a given seed must print the same command line.
  EXPECT_EQ(RunCli(again).out, drawn.out) << again;
}

TEST(CliExercises, OptionsItRefuses) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--exercises 0", "число заданий «0» не подходит; допустимы целые от 1 до 100"},
      {"--exercises 5 --vars 2",
       "число переменных 2 не подходит для листка заданий; допустимы целые от 3 до 6 (функции "
       "двух переменных не требуют выбора)"},
      {"--exercises 5 --seed -1", "зерно «-1» не подходит; допустимы целые от 0 до 4294967295"},
      {"--exercises 5 --ones 1", "--ones несовместим с --exercises"},
      {"--seed 4", "--seed допустим только вместе с --exercises"},
      {"--dont-cares", "--dont-cares допустим только вместе с --exercises"},
      // more than there are: how many there are, whatever was asked
      {"--exercises 29 --vars 3 --seed 1",
       "функций 3 переменных без безразличных строк, стоящих решения, всего 28; попросите не "
       "больше 28 заданий, больше переменных или --dont-cares"},
      {"--exercises 40 --vars 3 --seed 2 --form cnf",
       "функций 3 переменных без безразличных строк, стоящих решения, всего 28; попросите не "
       "больше 28 заданий, больше переменных или --dont-cares"},
  };
  for (const auto& c : cases) ExpectRefused(c.args, c.message);
  // The bound is inclusive: 29 is refused above with the same seed and variables, while exactly 28
  // still makes a sheet.
  EXPECT_EQ(RunCli("--exercises 28 --vars 3 --seed 1").status, 0);
}

}  // namespace
