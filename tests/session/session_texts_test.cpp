// The session's texts: the step's explanation in the form and the language, the texts of
// a message file, the headline's cut and the names of marked cells.
#include <gtest/gtest.h>

#include <string>

#include "session/session.h"
#include "session_test_support.h"

namespace mincard {
namespace {

// Puts the whole explanation into one string, so that a single comparison checks the number of
// lines, their order and the note. Every line ends in a bar, which keeps an empty line visible:
// "First", "" and "third" give "First||third|", and a don't-care note would follow the last bar.
std::string Lines(const StepExplanation& explanation) {
  std::string text;
  for (const std::string& line : explanation.Lines) text += line + "|";
  if (!explanation.DontCareNote.empty()) text += "note:" + std::string(explanation.DontCareNote);
  return text;
}

TEST(Session, ExplanationsFollowTheFormTheLanguageAndTheDontCareRows) {
  Session session;
  session.SetFunction(Column("01-1"));
  struct Case {
    Step At;
    NormalForm Form;
    Language In;
    bool Note;
  };
  const Case cases[] = {
      {Step::TruthTable, NormalForm::Dnf, Language::Russian, true},
      {Step::BuildCard, NormalForm::Cnf, Language::English, true},
      {Step::StrikeZeroRows, NormalForm::Dnf, Language::English, true},
      {Step::RemainingConjunctions, NormalForm::Cnf, Language::Russian, false},
      {Step::StrikeFirstZeroRow, NormalForm::Cnf, Language::Russian, true},
      {Step::MarkUniqueConjunctions, NormalForm::Cnf, Language::English, true},
      {Step::MarkUniqueConjunctions, NormalForm::Dnf, Language::Russian, true},
      {Step::CollectChoices, NormalForm::Dnf, Language::English, false},
  };
  for (const Case& c : cases) {
    // One session serves all the cases. Walk only steps forward, so a case whose step comes before
    // the one already reached needs SetForm to take the session back to step 0.
    session.SetForm(c.Form);
    Walk(session, c.At);
    const StepExplanation shown = session.Explanation(c.In);
    const StepPhraseTable& table = c.Form == NormalForm::Dnf ? kDnfStepPhrases : kCnfStepPhrases;
    const StepPhrase& phrase = table[static_cast<std::size_t>(StepNumber(c.At))];
    ASSERT_EQ(shown.Lines.size(), phrase.LineCount());
    for (std::size_t i = 0; i < shown.Lines.size(); ++i) {
      EXPECT_EQ(shown.Lines[i], Message(phrase.Lines[i]).In(c.In));
    }
    EXPECT_EQ(!shown.DontCareNote.empty(), c.Note) << StepNumber(c.At);
    // Each form's note speaks of its own terms: a CNF's of disjunctions alone.
    const std::string_view own = c.In == Language::Russian
                                     ? (c.Form == NormalForm::Dnf ? "конъюнкц" : "дизъюнкц")
                                     : (c.Form == NormalForm::Dnf ? "conjunction" : "disjunction");
    const std::string_view other =
        c.In == Language::Russian ? (c.Form == NormalForm::Dnf ? "дизъюнкц" : "конъюнкц")
                                  : (c.Form == NormalForm::Dnf ? "disjunction" : "conjunction");
    // The truth table's note need not name either kind of term, so only the later steps must use
    // the form's own word.
    if (c.At != Step::TruthTable && c.Note) {
      EXPECT_NE(shown.DontCareNote.find(own), std::string_view::npos) << shown.DontCareNote;
    }
    EXPECT_EQ(shown.DontCareNote.find(other), std::string_view::npos) << shown.DontCareNote;
  }
  // A function without don't-care rows has no notes.
  session.SetFunction(Column("0111"));
  EXPECT_TRUE(session.Explanation(Language::Russian).DontCareNote.empty());
}

// A replaced text belongs to one language, one step and the DNF: the Russian explanation and the
// English one of the CNF keep the built-in words.
TEST(Session, MessageFileTextsReplaceTheDnfsInTheirLanguage) {
  Session session;
  session.ReplaceStepText(Language::English, Step::TruthTable, {"First", "", "third"});
  session.ReplaceStepText(Language::English, Step::BuildCard, {});  // keeps its text
  EXPECT_EQ(Lines(session.Explanation(Language::English)), "First||third|");
  EXPECT_EQ(Lines(session.Explanation(Language::Russian)),
            "Задаём значения функции (это выполняется автоматически).|");
  session.SetForm(NormalForm::Cnf);
  EXPECT_EQ(Lines(session.Explanation(Language::English)),
            "We set the values of the function (this is done automatically).|");
  session.SetForm(NormalForm::Dnf);
  session.Next();
  EXPECT_EQ(Lines(session.Explanation(Language::English)), "We fill in the table.|");
}

// The limit counts UTF-16 units, and the ellipsis takes one of the 200. Of 201 letters, 199 stay
// before it. The wide line has 101 characters, 202 units; a cut at 199 units would fall inside a
// pair, so 99 whole characters, 198 units, stay.
TEST(Session, HeadlinesAreCutAfterTwoHundredCharacters) {
  Session session;
  const std::string exact(200, 'x');
  std::string wide;  // 100 characters past the basic plane: two units each
  for (int i = 0; i < 101; ++i) wide += "\xF0\x9D\x90\x80";
  struct Case {
    std::string Line;
    std::string Headline;
  };
  const Case cases[] = {
      {"  " + exact + "  ", exact},
      {exact + "y", std::string(199, 'x') + "…"},
      {wide,
       [&] {
         std::string kept;
         for (int i = 0; i < 99; ++i) kept += "\xF0\x9D\x90\x80";
         return kept + "…";
       }()},
  };
  for (const Case& c : cases) {
    // The second line is there to show that the headline takes the first alone.
    session.ReplaceStepText(Language::Russian, Step::TruthTable, {c.Line, "second"});
    EXPECT_EQ(session.Headline(Step::TruthTable, Language::Russian), c.Headline);
  }
  EXPECT_EQ(session.Headline(kLastStep, Language::Russian), "");
}

TEST(Session, MarkedCellsNameTheirMarkAndStep) {
  Session session;
  // Rows 3, 4 and 7 are the zeros of this column, and it has unique conjunctions too, so one card
  // carries both kinds of mark.
  session.SetFunction(Column("11100110"));
  EXPECT_EQ(session.MarkNote(3, 0, Language::Russian), "");  // the truth table
  Walk(session, Step::MarkUniqueConjunctions);
  const Card& card = session.GetCard();
  // Looks for a row whose label cell carries the unique mark; the search has no bound of its own
  // and relies on the function having such a row. RowPick then gives the column marked in it.
  int row = 0;
  while (card.CardState[row][0] != csSingle) ++row;
  EXPECT_EQ(session.MarkNote(row, card.RowPick[row], Language::Russian),
            "Уникальные конъюнкции — шаг 7: Пометим конъюнкции, оставшиеся единственными на "
            "своих строках.");
  // Row 3 is the first zero row and is struck at step 2, so the mark of row 7 must be credited to
  // step 3.
  EXPECT_EQ(session.MarkNote(7, 0, Language::English),  // not the first zero row
            "Conjunctions on \"zero\" rows — step 3: We strike out all the \"zero\" rows and every "
            "occurrence of every conjunction of those rows.");
  session.SetForm(NormalForm::Cnf);
  Walk(session, Step::StrikeFirstZeroRow);
  // The CNF's card is that of not-f, so its zero rows are those where the function is 1; row 0 is
  // the first of them here.
  int struck = 0;
  while (card.CardState[struck][0] != csZero) ++struck;
  EXPECT_EQ(session.MarkNote(struck, 0, Language::English),
            "Disjunctions on \"one\" rows — step 2: We strike out a \"one\" row, and with it every "
            "occurrence of every disjunction of that row.");
  EXPECT_TRUE(session.RowStruck(struck));
  for (const int off : {-1, 8}) EXPECT_EQ(session.MarkNote(off, 0, Language::Russian), "");
  // Column 1 stands for a single variable, column 7 for all three, and column 0 holds the labels
  // and so has no letters.
  EXPECT_EQ(session.ColumnLetters(1).size(), 1u);
  EXPECT_EQ(session.ColumnLetters(7), "ABC");
  EXPECT_EQ(session.ColumnLetters(0), "");
}

}  // namespace
}  // namespace mincard
