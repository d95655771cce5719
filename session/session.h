// One learner's walk through the method of the minimizing card: the function, the
// normal form, the method at its step, the answer chosen and the last check of the
// learner's own answer. It is plain C++ so that every front end holds the same session:
// the window (through one Qt adapter), the page (through its WebAssembly binding, in a
// worker) and the tests.
//
// The shape a front end uses:
// - commands in: the user's operations (SetRowValue, SetFunction, SetVarCount,
//   SetStartFunction, SetForm, Next, Back, Restart, ChooseAnswer, Check), each taking
//   plain values and running whole before it returns;
// - a change notification out: each command returns the Changes it made, which the front
//   end passes on to the views that show them (a Qt signal, a message to the page);
// - const views: everything a view draws is read from the session by const member
//   functions, in the language the view passes; no view holds a copy of the session's
//   state, and no part of the session is handed out to be changed.
//
// Back returns to the step before by running the method again up to it: the steps are
// quick and always give the same card, so the history is the function and the step.
// Only the last step allocates beyond what the method holds already, for the answers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/answer_check.h"
#include "engine/answer_outcome.h"
#include "engine/boolean_function.h"
#include "engine/card.h"
#include "engine/method.h"
#include "engine/normal_form.h"
#include "engine/step.h"
#include "entry/function_text.h"
#include "entry/random.h"
#include "session/answer_search.h"
#include "session/function_history.h"
#include "session/search_note.h"
#include "session/step_text_book.h"
#include "texts/language.h"
#include "texts/message.h"

namespace mincard {

// What step 0 fills the truth table with when a number of variables is chosen or the
// method restarts: the sample, a random function, or a random function with about a
// quarter of its rows don't-care.
enum class StartFunction : std::uint8_t { Sample, Random, RandomWithDontCares };

// What a command changed, for the front end to show again.
struct Changes {
  bool Function = false;  // the function's values (one row, or all)
  bool Table = false;     // the kind or size of the table: the truth table or the card, the
                          // number of variables, the form whose card it is
  bool Cells = false;     // the card's cell states
  bool StepRan = false;   // the current step, and with it the step's text (also when it is
                          // the same step again)
  bool Answers = false;   // the list of answers
  bool Chosen = false;    // the answer chosen, and with it the frames (a step, which chooses
                          // none, tells it only when one was chosen; the map's loops
                          // follow the step as well)
  bool Checked = false;   // the last check of a student's answer

  Changes& operator|=(const Changes& more);
  bool Any() const { return Function || Table || Cells || StepRan || Answers || Chosen || Checked; }
  friend bool operator==(const Changes&, const Changes&) = default;
};

// A conjunction of the chosen answer as the card frames it and the map loops it; also a
// unique conjunction that the map loops before an answer is chosen.
struct FramedConjunction {
  Conjunction Value;
  int Column = 0;              // its card column; 0, the label column, for the constant 1
  int Colour = 0;              // its place in the answer, from 0, which the front end colours;
                               // kCategoryColour for a loop drawn before an answer is chosen
  bool InEveryAnswer = false;  // held by every answer listed (the unique conjunctions
                               // among them): drawn solid
  friend bool operator==(const FramedConjunction&, const FramedConjunction&) = default;
};

// The colour of the unique conjunctions' category, which the map's loops take while no
// answer is chosen.
inline constexpr int kCategoryColour = -1;

// The explanation of the current step: its lines, then (for a function with don't-care
// rows, at a step that treats them apart) the note on those rows. Valid until the next
// command.
struct StepExplanation {
  std::span<const std::string> Lines;
  std::string_view DontCareNote;
};

// The last check of a student's answer.
struct StudentCheck {
  std::string Text;            // as typed; empty: nothing to judge
  std::optional<Answer> Form;  // the text read as a normal form of the session's form
  TextError Error;             // why it could not be read, when Form is empty
  std::optional<AnswerVerdict> Verdict;
  BooleanFunction::Rows DifferingRows;  // where the answer is another function
  // The answer is the function, and its verdict waits for the shortest forms, which the
  // session's check search gives.
  bool Judging = false;
  // The verdict compares with forms that a search found before a limit or a cancel stopped
  // it: Incomplete, not every shortest form; Unproven, their least cost not proven
  // either. An answer that is the function has no verdict when that search found none.
  bool Incomplete = false;
  bool Unproven = false;
};

// The conjunctions that each of the answers holds, in the order of the first, into the
// memory of out; none when there is no answer. The unique conjunctions are among them,
// and with one answer all of its conjunctions are.
void ReadConjunctionsOfEveryAnswer(std::span<const Answer> answers, std::vector<Conjunction>& out);

// The limits of a session's search until a front end sets others: a minute, and as many
// answers as a list that a student scrolls through can sensibly hold. A search stopped
// by them, or cancelled, lists what it found, marked as incomplete.
inline constexpr SearchLimits kSessionSearchLimits{
    .Seconds = 60, .MaxAnswers = 200000, .KeepFound = true};

class Session {
 public:
  // Four variables, the sample function, the DNF, at step 0.
  Session();

  // --- Commands. Each restarts at step 0 unless it says otherwise.

  // n variables (kept within 1 to 8), with the start function of that many.
  Changes SetVarCount(int n);
  // What the next choice of variables, and Restart, fill the truth table with; changes
  // nothing now.
  void SetStartFunction(StartFunction kind) { startKind_ = kind; }
  // The function, from whatever source the user gave it.
  Changes SetFunction(const BooleanFunction& function);
  // One row of the truth table, at step 0 alone: nothing at a later step or past the table.
  Changes SetRowValue(int row, RowValue value);
  // The form whose shortest answers the method lists, with the same function.
  Changes SetForm(NormalForm form);
  // The function last given (as typed), or a new random one when a random start function
  // is chosen.
  Changes Restart();
  // The step after this one; nothing once the method is finished.
  Changes Next();
  // The state before the last step; nothing at step 0.
  Changes Back();
  // Answer number index of the list (from 0) on the card and the map, or none for -1;
  // nothing, and no answer, for an index that is not in the list.
  Changes ChooseAnswer(int index);
  // Judges the text as the student's answer of the session's form, for the function; an
  // empty or blank text clears the check.
  Changes Check(std::string_view text);
  // The function before the last change to it, or the one undone last, at step 0 with
  // the same form; nothing when there is none.
  Changes Undo();
  Changes Redo();
  // The function and the form are now those of a file, saved or opened: nothing of them
  // is unsaved until they change.
  void MarkSaved();
  // A function number for the user to start from: 1 to the top number of the card's
  // variables, drawn from the session's random numbers.
  std::uint64_t ProposeFunctionNumber();

  // The limits of the last step's search (kSessionSearchLimits until set), and a control
  // through which another thread may cancel the search that Next runs; kept until set
  // again. The check's search runs within the same time and count.
  void SetSearchLimits(const SearchLimits& limits);

  // The last step off the front end's thread. At the step before the last, StartSearch
  // gives the search that Next would run (null at any other step); the front end runs it
  // where it likes, may cancel it, and hands it to FinishSearch, which takes its outcome
  // as the last step when the session has not changed since the search was made, and
  // does nothing otherwise (Back, another function, ... went on meanwhile).
  std::unique_ptr<AnswerSearch> StartSearch() const;
  Changes FinishSearch(AnswerSearch& search);
  // The check's search, off the front end's thread as well: while a check is Judging,
  // StartCheckSearch gives the search of the function's shortest forms (null otherwise),
  // CheckSearchFits tells whether one made before still serves the session's function
  // and form, and FinishCheckSearch judges the check with what it found (nothing when it
  // no longer fits). Before the last step the check compares with these forms, at the
  // last step with the list shown.
  std::unique_ptr<AnswerSearch> StartCheckSearch() const;
  bool CheckSearchFits(const AnswerSearch& search) const {
    return search.SessionState() == checkState_;
  }
  Changes FinishCheckSearch(AnswerSearch& search);
  // The DNF's explanation of a step in a language, from a message file; a step given no
  // line keeps its text.
  void ReplaceStepText(Language language, Step step, std::vector<std::string> lines) {
    texts_.Replace(language, step, std::move(lines));
  }

  // --- Views.

  const BooleanFunction& Function() const { return function_; }
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // The function or the form differs from those last saved or opened (from those of the
  // start before any was).
  bool Unsaved() const { return function_ != savedFunction_ || Form() != savedForm_; }
  int VarCount() const { return function_.VarCount(); }
  NormalForm Form() const { return method_.Form(); }
  Step CurrentStep() const { return method_.CurrentStep(); }
  bool Finished() const { return method_.Finished(); }
  bool CanGoBack() const { return CurrentStep() != Step::TruthTable; }
  // The truth table at step 0, the card after it.
  bool ShowsCard() const { return CurrentStep() != Step::TruthTable; }

  // The card's tables: its rows and columns (column 0 the rows' own states), the column
  // order, the cell states.
  const Card& GetCard() const { return method_.GetCard(); }
  // The letters of a card column's conjunction, "AC"; empty for the label column.
  std::string ColumnLetters(int column) const;
  // A marked card cell (a row and column of the card) named in the language: its
  // category's caption and the step that made the mark, "Уникальные конъюнкции — шаг 7:
  // Пометим …"; empty for a cell without a mark or off the card.
  std::string MarkNote(int row, int column, Language language) const;
  // A zero row that the card has struck out.
  bool RowStruck(int row) const;

  // The answers of the last step, in their order; none before it.
  std::span<const Answer> Answers() const { return answers_; }
  // How the last step ended: Outcome().Complete() unless a limit or a cancel stopped the
  // search, whose answers found are listed then.
  const AnswerOutcome& Outcome() const { return method_.Outcome(); }
  const SearchLimits& Limits() const { return limits_; }
  // Why the answers are not all of them, one line a Message; none for a complete list.
  // The limits named are those the listed search ran with, whatever was set since.
  std::vector<Message> SearchNotes() const { return SearchNote(Outcome(), listedLimits_); }
  // The number of the answer chosen, or -1.
  int ChosenAnswer() const { return chosen_; }
  // The conjunctions that every answer listed holds, in the order of the first; none
  // before the last step.
  std::span<const Conjunction> InEveryAnswer() const { return inEveryAnswer_; }
  // The chosen answer's conjunctions, each in its card column; none without a choice.
  std::span<const FramedConjunction> Framed() const { return framed_; }
  // What the map loops: the chosen answer's conjunctions, or without a choice, from the
  // step that marks them, the unique conjunctions in their category's colour.
  std::span<const FramedConjunction> MapLoops() const;

  StepExplanation Explanation(Language language) const;
  // The step's explanation as a tooltip names it: its first line, cut when long.
  std::string Headline(Step step, Language language) const {
    return texts_.Headline(Form(), language, step);
  }

  const StudentCheck& LastCheck() const { return check_; }
  // The verdict's notes, one a line; empty without a verdict. A shortest answer's place
  // in the list is told once the list is shown.
  Message CheckNotes() const;

 private:
  // The function, kept in the history when it is another than the current one.
  Changes StartWith(const BooleanFunction& function);
  // The function at step 0, the history untouched.
  Changes Begin(const BooleanFunction& function);
  BooleanFunction StartFunctionOf(int varCount);
  void StepDone();
  Changes StepRanForward(Step step);
  void ClearAnswers();
  Changes Judge();
  void ForgetCheckShortest();

  Method method_;
  SearchLimits limits_ = kSessionSearchLimits;
  SearchLimits listedLimits_ = kSessionSearchLimits;  // those of the last step's search
  std::uint64_t state_ = 0;  // counts the steps done, so that a search knows its moment
  BooleanFunction function_;
  StartFunction startKind_ = StartFunction::Sample;
  FunctionHistory history_;
  BooleanFunction savedFunction_;
  NormalForm savedForm_ = NormalForm::Dnf;
  RandomGenerator random_;
  StepTextBook texts_;
  std::vector<Answer> answers_;
  int chosen_ = -1;
  std::vector<Conjunction> unique_;         // the card's unique conjunctions, from step 7
  std::vector<Conjunction> inEveryAnswer_;  // the conjunctions that every answer holds
  std::vector<FramedConjunction> framed_;
  std::vector<FramedConjunction> uniqueLoops_;
  StudentCheck check_;
  // The shortest forms that a check compares with, found by a search of its own so that
  // the session's stays at its step; searched again when the function or the form
  // changes, which checkState_ counts.
  std::vector<Answer> checkShortest_;
  bool checkShortestValid_ = false;
  bool checkComplete_ = true;    // checkShortest_ are all the shortest forms
  bool checkLeastKnown_ = true;  // checkShortest_ are of the least cost
  std::uint64_t checkState_ = 0;
  bool hadCheck_ = false;  // the last check judged a text
};

}  // namespace mincard
