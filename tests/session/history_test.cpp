// Undo and redo of the session's function: every change to it can be undone and done
// again, in any order of the user's commands, and each goes back to step 0.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "entry/sample_function.h"
#include "session/session.h"
#include "session_test_support.h"

namespace mincard {
namespace {

// Covers both ways a command can leave the history empty: it never touches the function (a step,
// the form, a restart), or it sets the function to what it already is. Undo and Redo are then
// still allowed, and report no changes.
TEST(SessionHistory, NothingToUndoAtTheStartOrAfterCommandsThatKeepTheFunction) {
  Session session;
  EXPECT_FALSE(session.CanUndo());
  EXPECT_FALSE(session.CanRedo());
  session.Next();
  session.SetForm(NormalForm::Cnf);
  session.Restart();
  session.SetFunction(session.Function());  // the same function again
  session.SetVarCount(4);                   // the sample it already shows
  session.SetRowValue(3, session.Function().Value(3));
  EXPECT_FALSE(session.CanUndo());
  EXPECT_FALSE(session.Undo().Any());
  EXPECT_FALSE(session.Redo().Any());
}

TEST(SessionHistory, UndoGoesBackToStepZeroKeepingTheForm) {
  Session session;
  const BooleanFunction sample = session.Function();
  const BooleanFunction other = Column("0110100110010110");
  session.SetFunction(other);
  // The form is set after the function but makes no history entry of its own, so the single Undo
  // below takes back SetFunction and leaves Cnf in place.
  session.SetForm(NormalForm::Cnf);
  while (!session.Finished()) session.Next();
  const Changes changes = session.Undo();
  EXPECT_TRUE(changes.Function && changes.Table && changes.StepRan);
  EXPECT_EQ(session.Function(), sample);
  EXPECT_EQ(session.CurrentStep(), Step::TruthTable);
  EXPECT_EQ(session.Form(), NormalForm::Cnf);
  EXPECT_TRUE(session.Answers().empty());
  // Stepping forward between Undo and Redo must not drop the function waiting to be redone, and
  // Redo must return to the truth table from a later step too.
  session.Next();
  session.Redo();
  EXPECT_EQ(session.Function(), other);
  EXPECT_EQ(session.CurrentStep(), Step::TruthTable);
  // The card of the function done again is the function's own.
  while (!session.Finished()) session.Next();
  // A session that reached the same function and form without any undo gives the expected answers,
  // so state left over from the sample would show as a difference.
  Session fresh;
  fresh.SetFunction(other);
  fresh.SetForm(NormalForm::Cnf);
  while (!fresh.Finished()) fresh.Next();
  // The sizes must match before the loop, which indexes both lists by the fresh session's count.
  ASSERT_EQ(session.Answers().size(), fresh.Answers().size());
  for (std::size_t i = 0; i < fresh.Answers().size(); ++i) {
    EXPECT_EQ(session.Answers()[i].Conjunctions, fresh.Answers()[i].Conjunctions);
  }
}

// Random commands in any order, against a plain list of the functions and the place in it.
TEST(SessionHistory, AnyOrderOfCommandsFollowsTheListOfFunctions) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    Session session;
    std::vector<BooleanFunction> line{session.Function()};
    std::size_t at = 0;
    // The model of a new entry: an unchanged function adds nothing, otherwise whatever lay ahead
    // is cut off before the new function goes in. With three functions and the place at 0, the
    // list shrinks to one, grows to two, and the place becomes 1.
    const auto changed = [&](const BooleanFunction& now) {
      if (now == line[at]) return;
      line.resize(at + 1);
      line.push_back(now);
      ++at;
    };
    for (int command = 0; command < 200; ++command) {
      switch (random() % 7) {
        case 0:
          session.Undo();
          // Undo is also called at the start of the list, where the model stays put and the
          // session must too; Redo at the end likewise.
          if (at > 0) --at;
          break;
        case 1:
          session.Redo();
          if (at + 1 < line.size()) ++at;
          break;
        case 2:
          if (session.CurrentStep() == Step::TruthTable) {
            session.SetRowValue(static_cast<int>(random() % 8),
                                static_cast<RowValue>(random() % 3));
            changed(session.Function());
          }
          break;
        case 3:
          session.SetVarCount(2 + static_cast<int>(random() % 3));
          changed(session.Function());
          break;
        case 4:
          // With only two columns to draw from, the same function often comes twice running, which
          // must add no entry.
          session.SetFunction(Column(random() % 2 ? "0111" : "1000"));
          changed(session.Function());
          break;
        case 5:
          session.Next();
          break;
        default:
          session.Back();
          break;
      }
      // Checked after every command, so a failure names the first one at which session and list
      // part.
      ASSERT_EQ(session.Function(), line[at]) << "seed " << seed << ", command " << command;
      ASSERT_EQ(session.CanUndo(), at > 0);
      ASSERT_EQ(session.CanRedo(), at + 1 < line.size());
    }
  }
}

TEST(SessionHistory, AChangeAfterAnUndoForgetsWhatWasUndone) {
  Session session;
  session.SetFunction(Column("0111"));
  session.SetFunction(Column("0001"));
  session.Undo();
  // Row 0 of 0111 becomes one, giving 1111. The entry 0001 is gone, and the next Undo leads to
  // 0111.
  session.SetRowValue(0, RowValue::One);
  EXPECT_FALSE(session.CanRedo());
  EXPECT_EQ(session.Function(), Column("1111"));
  session.Undo();
  EXPECT_EQ(session.Function(), Column("0111"));
}

TEST(SessionHistory, KeepsTheLastThousandFunctions) {
  Session session;
  // Each number gives a different set of ones, so every call makes an entry: kMaxHistory + 6 of
  // them after the starting sample.
  for (std::size_t i = 0; i <= kMaxHistory + 5; ++i) {
    session.SetFunction(BooleanFunction(8, BooleanFunction::Rows(i + 1)));
  }
  std::size_t undone = 0;
  while (session.CanUndo()) {
    session.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, kMaxHistory);
  // The last function set has the number kMaxHistory + 6; going back kMaxHistory entries ends at
  // 6. The sample and numbers 1 to 5 have been dropped from the old end.
  EXPECT_EQ(session.Function(), BooleanFunction(8, BooleanFunction::Rows(6)));
}

TEST(SessionHistory, UnsavedUntilTheFunctionAndFormAreSavedOrBackToTheSavedOnes) {
  Session session;
  EXPECT_FALSE(session.Unsaved());
  session.SetRowValue(0, RowValue::DontCare);
  EXPECT_TRUE(session.Unsaved());
  // Returning to the saved function is enough to clear the mark, without MarkSaved.
  session.Undo();
  EXPECT_FALSE(session.Unsaved());
  session.SetForm(NormalForm::Cnf);
  EXPECT_TRUE(session.Unsaved());
  session.MarkSaved();
  EXPECT_FALSE(session.Unsaved());
  // The step is no part of what counts as saved, so moving on leaves the session saved.
  session.Next();
  EXPECT_FALSE(session.Unsaved());
  session.SetVarCount(3);
  EXPECT_TRUE(session.Unsaved());
}

}  // namespace
}  // namespace mincard
