// The last step off the front end's thread: a search that a cancel or a limit stops
// keeps what it found, marked as incomplete, and a session that went on meanwhile takes
// no outcome of a search made before.
#include "session/answer_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/answer_check.h"
#include "engine/answer_text.h"
#include "entry/function_column.h"
#include "entry/sample_function.h"
#include "session/session.h"

namespace mincard {
namespace {

// The symmetric function of n variables that is 1 where the count of ones is among the
// given counts: its shortest forms are very many, and the search for them long.
BooleanFunction Symmetric(int n, std::initializer_list<int> counts) {
  std::string column;
  for (int row = 0; row < 1 << n; ++row) {
    bool one = false;
    for (int count : counts) one |= std::popcount(static_cast<unsigned>(row)) == count;
    column += one ? '1' : '0';
  }
  return *ReadFunctionColumn(column).Function;
}

// A session with the function, at the step before the last, within the limits.
void WalkToSearch(Session& session, const BooleanFunction& function, const SearchLimits& limits) {
  session.SetSearchLimits(limits);
  session.SetFunction(function);
  while (StepAfter(session.CurrentStep()) != kLastStep) session.Next();
}

// Every answer listed is a form of the function.
void ExpectFormsOfTheFunction(const Session& session) {
  for (const Answer& answer : session.Answers()) {
    EXPECT_NE(CheckAnswer(session.Function(), answer, std::span(&answer, 1)).Kind,
              VerdictKind::Differs)
        << AnswerText(answer, Language::English);
  }
}

std::string NoteIn(const Session& session, Language language) {
  std::string text;
  for (const Message& line : session.SearchNotes()) text += line.In(language) + "\n";
  return text;
}

TEST(AnswerSearch, CancelEndsTheSearchAtOnceWithWhatItFound) {
  Session session;
  // Takes far longer than a minute to finish.
  WalkToSearch(session, Symmetric(7, {3, 4}),
               {.Seconds = 0, .MaxAnswers = 200000, .KeepFound = true});
  const std::unique_ptr<AnswerSearch> search = session.StartSearch();
  ASSERT_TRUE(search);
  std::thread worker([&] { search->Run(); });
  while (search->Nodes() == 0) std::this_thread::yield();  // under way
  const auto asked = std::chrono::steady_clock::now();
  search->Cancel();
  worker.join();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
  std::printf("the search ended %.2f ms after the cancel\n", ms);
  // A search that heeded no cancel would run on for minutes; on a busy machine the thread
  // may wait a while for a core.
  EXPECT_LT(ms, 1000);

  const Changes changes = session.FinishSearch(*search);
  EXPECT_TRUE(changes.Answers);
  EXPECT_TRUE(session.Finished());
  EXPECT_TRUE(session.Outcome().Cancelled);
  EXPECT_FALSE(session.Outcome().Complete());
  ASSERT_FALSE(session.Answers().empty());
  ExpectFormsOfTheFunction(session);
  EXPECT_NE(NoteIn(session, Language::Russian).find("прерван"), std::string::npos);
  EXPECT_NE(NoteIn(session, Language::English).find("cancelled"), std::string::npos);
}

// A front end with one thread: the search calls its poll as it goes, the poll sees it
// get on, and a cancel from the poll ends it with what it found.
TEST(AnswerSearch, APollOnTheSearchThreadSeesItGoOnAndMayCancelIt) {
  Session session;
  WalkToSearch(session, Symmetric(7, {3, 4}),
               {.Seconds = 0, .MaxAnswers = 200000, .KeepFound = true});
  const std::unique_ptr<AnswerSearch> search = session.StartSearch();
  ASSERT_TRUE(search);
  static std::vector<std::uint64_t> nodesSeen;
  nodesSeen.clear();
  search->PollWith([](SearchControl& control) {
    nodesSeen.push_back(control.Nodes.load());
    if (control.Found.load() > 0 && nodesSeen.size() >= 3) control.CancelRequested.store(true);
  });
  search->Run();  // would take minutes without the cancel
  ASSERT_GE(nodesSeen.size(), 3u);
  EXPECT_TRUE(std::is_sorted(nodesSeen.begin(), nodesSeen.end()));
  EXPECT_GT(nodesSeen.back(), nodesSeen.front());
  EXPECT_TRUE(search->Outcome().Cancelled);
  session.FinishSearch(*search);
  ASSERT_FALSE(session.Answers().empty());
  ExpectFormsOfTheFunction(session);
  EXPECT_NE(NoteIn(session, Language::English).find("cancelled"), std::string::npos);
}

TEST(AnswerSearch, ASessionThatWentOnTakesNoOutcomeOfAnEarlierSearch) {
  Session session;
  WalkToSearch(session, Symmetric(6, {1, 2}), kSessionSearchLimits);
  const std::unique_ptr<AnswerSearch> search = session.StartSearch();
  ASSERT_TRUE(search);
  ASSERT_TRUE(session.Next().Answers);  // the session searches itself meanwhile
  search->Run();
  EXPECT_EQ(session.FinishSearch(*search), Changes{});  // finished already
  session.Back();
  session.Back();
  session.Next();  // at the step before the last again, but a later moment
  EXPECT_EQ(session.FinishSearch(*search), Changes{});
  EXPECT_FALSE(session.Finished());
  EXPECT_FALSE(session.StartSearch() == nullptr);
  session.Next();
  EXPECT_EQ(session.StartSearch(), nullptr);  // only at the step before the last
}

TEST(AnswerSearch, TheSearchApartListsWhatNextLists) {
  const BooleanFunction function = Symmetric(6, {1, 2});
  Session apart;
  WalkToSearch(apart, function, kSessionSearchLimits);
  const std::unique_ptr<AnswerSearch> search = apart.StartSearch();
  search->Run();
  const Changes changes = apart.FinishSearch(*search);
  Session here;
  WalkToSearch(here, function, kSessionSearchLimits);
  EXPECT_EQ(changes, here.Next());
  ASSERT_EQ(apart.Answers().size(), 26624u);
  EXPECT_TRUE(std::equal(apart.Answers().begin(), apart.Answers().end(), here.Answers().begin(),
                         here.Answers().end()));
  EXPECT_TRUE(apart.Outcome().Complete());
  EXPECT_TRUE(apart.SearchNotes().empty());
}

// The limits stop the search; the answers it had are listed, each a form of the function.
TEST(AnswerSearch, ALimitKeepsTheAnswersFoundAndSaysWhy) {
  const BooleanFunction many = Symmetric(6, {1, 2});  // 26,624 shortest forms
  Session complete;
  WalkToSearch(complete, many, kSessionSearchLimits);
  complete.Next();
  ASSERT_TRUE(complete.Outcome().Complete());

  Session counted;
  WalkToSearch(counted, many, {.Seconds = 0, .MaxAnswers = 1000, .KeepFound = true});
  counted.Next();
  EXPECT_TRUE(counted.Outcome().TooManyAnswers);
  EXPECT_TRUE(counted.Outcome().LeastLengthKnown);
  ASSERT_EQ(counted.Answers().size(), 1000u);
  for (const Answer& answer : counted.Answers()) {
    const auto all = complete.Answers();
    EXPECT_NE(std::find(all.begin(), all.end(), answer), all.end())
        << AnswerText(answer, Language::English) << " is not a shortest form";
  }
  EXPECT_EQ(NoteIn(counted, Language::English),
            "There are more shortest answers than the list holds (1000).\n"
            "1000 answers found; the list is incomplete.\n");
  EXPECT_EQ(NoteIn(counted, Language::Russian),
            "Кратчайших ответов больше, чем список вмещает (1000).\n"
            "Найдено 1000 ответов, список неполный.\n");

  Session timed;
  WalkToSearch(timed, Symmetric(7, {3, 4}),
               {.Seconds = 0.2, .MaxAnswers = 200000, .KeepFound = true});
  timed.Next();
  EXPECT_TRUE(timed.Outcome().TimedOut);
  ASSERT_FALSE(timed.Answers().empty());
  ExpectFormsOfTheFunction(timed);
  EXPECT_NE(NoteIn(timed, Language::English).find("took more than 0.2 s"), std::string::npos);

  // The two answers of the three-variable sample, held to one.
  Session one;
  WalkToSearch(one, SampleFunction(3), {.Seconds = 0, .MaxAnswers = 1, .KeepFound = true});
  one.Next();
  EXPECT_TRUE(one.Outcome().TooManyAnswers);
  EXPECT_EQ(one.Answers().size(), 1u);
  EXPECT_EQ(NoteIn(one, Language::English),
            "There are more shortest answers than the list holds (1).\n"
            "1 answer found; the list is incomplete.\n");

  // Without keeping what it found, as mincard-cli searches, a stopped search lists nothing.
  Session bare;
  WalkToSearch(bare, many, {.Seconds = 0, .MaxAnswers = 1000});
  bare.Next();
  EXPECT_TRUE(bare.Outcome().TooManyAnswers);
  EXPECT_TRUE(bare.Answers().empty());
}

// Limits set after a search began, as the window's settings may be while it runs or
// once it is listed, leave its note naming the limit that stopped it; the next search
// runs within them.
TEST(AnswerSearch, TheNoteNamesTheLimitThatStoppedTheSearch) {
  const std::string note =
      "There are more shortest answers than the list holds (1000).\n"
      "1000 answers found; the list is incomplete.\n";
  const SearchLimits thousand{.Seconds = 0, .MaxAnswers = 1000, .KeepFound = true};
  const SearchLimits five{.Seconds = 0, .MaxAnswers = 5, .KeepFound = true};
  for (const bool apart : {false, true}) {
    Session session;
    WalkToSearch(session, Symmetric(6, {1, 2}), thousand);
    if (apart) {
      const std::unique_ptr<AnswerSearch> search = session.StartSearch();
      session.SetSearchLimits(five);
      search->Run();
      session.FinishSearch(*search);
    } else {
      session.Next();
    }
    session.SetSearchLimits(five);
    EXPECT_EQ(NoteIn(session, Language::English), note) << (apart ? "apart" : "here");
    EXPECT_EQ(session.Limits().MaxAnswers, 5u);
    session.Back();
    session.Next();
    EXPECT_EQ(session.Answers().size(), 5u);
    EXPECT_NE(NoteIn(session, Language::English).find("(5)"), std::string::npos);
  }
}

// The function as the disjunction of its one rows, "A'B'C + ...".
std::string RowsDnf(const BooleanFunction& function) {
  std::string text;
  for (int row = 0; row < function.RowCount(); ++row) {
    if (!function.IsOne(row)) continue;
    if (!text.empty()) text += " + ";
    for (int k = 0; k < function.VarCount(); ++k) {
      text += static_cast<char>('A' + k);
      if (!(row >> (function.VarCount() - 1 - k) & 1)) text += '\'';
    }
  }
  return text;
}

std::vector<Answer> Found(AnswerSearch& search) {
  std::vector<Answer> answers(search.Outcome().List.Size());
  for (std::size_t i = 0; i < answers.size(); ++i) search.Outcome().List.Read(i, answers[i]);
  return answers;
}

// The check's search stopped by the count of answers, once it knew the least cost: an
// answer found is one of the shortest, a shortest form that it did not find is told as
// one all the same, a longer answer is longer, and another function is told at once.
TEST(AnswerSearch, ACheckAfterAStoppedSearchSaysWhatItCan) {
  const BooleanFunction many = Symmetric(6, {1, 2});
  Session wider;
  wider.SetSearchLimits({.Seconds = 0, .MaxAnswers = 3, .KeepFound = true});
  wider.SetFunction(many);
  wider.Check(RowsDnf(many));
  const std::unique_ptr<AnswerSearch> three = wider.StartCheckSearch();
  three->Run();

  Session session;
  session.SetSearchLimits({.Seconds = 0, .MaxAnswers = 2, .KeepFound = true});
  session.SetFunction(many);
  session.Check(RowsDnf(many));
  const std::unique_ptr<AnswerSearch> search = session.StartCheckSearch();
  ASSERT_NE(search, nullptr);
  search->Run();
  ASSERT_TRUE(search->Outcome().TooManyAnswers);
  ASSERT_TRUE(search->Outcome().LeastLengthKnown);
  const std::vector<Answer> found = Found(*search);
  EXPECT_TRUE(session.FinishCheckSearch(*search).Checked);
  EXPECT_TRUE(session.LastCheck().Incomplete);
  EXPECT_FALSE(session.LastCheck().Unproven);
  const std::string longer = session.CheckNotes().English;
  EXPECT_TRUE(longer.starts_with("The answer is the function, but not a shortest DNF: it costs "))
      << longer;

  session.Check(AnswerText(found.back(), Language::English));
  EXPECT_EQ(session.CheckNotes().English,
            "The answer is one of the shortest DNFs; its place in the list shows at step 10.\n");
  const std::vector<Answer> more = Found(*three);
  const auto unlisted = std::find_if(more.begin(), more.end(), [&](const Answer& a) {
    return CheckAnswer(many, a, found).Kind != VerdictKind::Shortest;
  });
  ASSERT_NE(unlisted, more.end());
  session.Check(AnswerText(*unlisted, Language::English));
  EXPECT_EQ(session.CheckNotes().English,
            "The answer is one of the shortest forms (it costs " +
                std::to_string(AnswerCost(*unlisted)) +
                "), though not among those the search found before it stopped.\n");
  session.Check("A");
  EXPECT_EQ(session.LastCheck().Verdict->Kind, VerdictKind::Differs);
  EXPECT_FALSE(session.LastCheck().Judging);
}

}  // namespace
}  // namespace mincard
