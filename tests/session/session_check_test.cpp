// The check of a student's answer in the session: the verdict for the function and the
// form, how it follows the session, and the check's own search.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "session/session.h"
#include "session_test_support.h"

namespace mincard {
namespace {

// The check as a front end runs it: the check's search, if the verdict waits for one, at
// once.
Changes CheckNow(Session& session, std::string_view text) {
  Changes changes = session.Check(text);
  if (const std::unique_ptr<AnswerSearch> search = session.StartCheckSearch()) {
    EXPECT_TRUE(session.LastCheck().Judging);
    search->Run();
    changes |= session.FinishCheckSearch(*search);
  }
  EXPECT_FALSE(session.LastCheck().Judging);
  return changes;
}

TEST(Session, ChecksJudgeTheTextForTheFunctionAndTheForm) {
  struct Case {
    const char* Text;
    NormalForm Form;
    std::optional<VerdictKind> Kind;  // none: the text cannot be read
    std::size_t DifferingRows = 0;
  };
  const Case cases[] = {
      {"B'C + BC' + A'C'", NormalForm::Dnf, VerdictKind::Shortest},
      {"^B&C v B&^C v ^A&^B&^C", NormalForm::Dnf, VerdictKind::Longer},
      {"B v C", NormalForm::Dnf, VerdictKind::Differs, 3},
      {"(^B v ^C)&(^A v B v C)", NormalForm::Cnf, VerdictKind::Shortest},
      {"A & (B v", NormalForm::Dnf, std::nullopt},
      {"A v D", NormalForm::Dnf, std::nullopt},  // a letter past the function's
  };
  for (const Case& c : cases) {
    Session session;
    session.SetForm(c.Form);
    session.SetVarCount(3);
    EXPECT_TRUE(CheckNow(session, c.Text).Checked);
    const StudentCheck& check = session.LastCheck();
    EXPECT_EQ(check.Text, c.Text);
    EXPECT_EQ(check.Verdict.has_value(), c.Kind.has_value()) << c.Text;
    if (!c.Kind) {
      EXPECT_FALSE(check.Error.Message.Empty()) << c.Text;
      continue;
    }
    EXPECT_EQ(check.Verdict->Kind, *c.Kind) << c.Text;
    EXPECT_EQ(check.DifferingRows.count(), c.DifferingRows) << c.Text;
  }
}

// The place of a shortest answer is told once the list is shown; a blank text clears the
// check, and a new function is judged again.
TEST(Session, ChecksFollowTheSession) {
  Session session;
  session.SetVarCount(3);
  CheckNow(session, "B'C + BC' + A'C'");
  EXPECT_EQ(session.CheckNotes().Russian,
            "Ответ — одна из кратчайших ДНФ; её место в списке видно на шаге 10.\n");
  Walk(session, kLastStep);
  EXPECT_EQ(session.CheckNotes().English,
            "The answer is a shortest DNF, no. 2 of 2 in the program's list.\n");
  EXPECT_TRUE(session.Back().Checked);
  EXPECT_EQ(session.CheckNotes().English,
            "The answer is one of the shortest DNFs; its place in the list shows at step 10.\n");
  session.Restart();
  session.SetRowValue(7, RowValue::One);
  EXPECT_EQ(session.LastCheck().Verdict->Kind, VerdictKind::Differs);
  EXPECT_TRUE(session.LastCheck().DifferingRows[7]);
  session.Check("  ");
  EXPECT_FALSE(session.LastCheck().Verdict.has_value());
  EXPECT_TRUE(session.CheckNotes().Empty());
}

// Before the last step a check that needs the shortest forms waits for the check's own
// search; another function is told from the rows at once, and a search made for a
// function since changed gives nothing.
TEST(Session, ChecksWaitForTheirSearchUnlessTheRowsDecide) {
  Session session;
  session.SetVarCount(3);
  EXPECT_EQ(session.StartCheckSearch(), nullptr);
  session.Check("B v C");
  EXPECT_EQ(session.LastCheck().Verdict->Kind, VerdictKind::Differs);
  EXPECT_EQ(session.StartCheckSearch(), nullptr);
  session.Check("B'C + BC' + A'C'");
  EXPECT_TRUE(session.LastCheck().Judging);
  EXPECT_FALSE(session.LastCheck().Verdict.has_value());
  EXPECT_EQ(session.CheckNotes().English,
            "The answer is the function; searching for the shortest forms to compare it with…\n");
  const std::unique_ptr<AnswerSearch> stale = session.StartCheckSearch();
  ASSERT_NE(stale, nullptr);
  stale->Run();
  session.SetForm(NormalForm::Cnf);
  session.SetForm(NormalForm::Dnf);
  EXPECT_FALSE(session.CheckSearchFits(*stale));
  EXPECT_FALSE(session.FinishCheckSearch(*stale).Any());
  EXPECT_TRUE(session.LastCheck().Judging);
  // The same function's search serves every text checked meanwhile.
  const std::unique_ptr<AnswerSearch> search = session.StartCheckSearch();
  session.Check("^B&C v B&^C v ^A&^B&^C");
  EXPECT_TRUE(session.CheckSearchFits(*search));
  search->Run();
  EXPECT_TRUE(session.FinishCheckSearch(*search).Checked);
  EXPECT_EQ(session.LastCheck().Verdict->Kind, VerdictKind::Longer);
  EXPECT_EQ(session.StartCheckSearch(), nullptr);
}

}  // namespace
}  // namespace mincard
