/*
 * Drives one function through the steps of the method and keeps the results that front ends read.
 * A function given whole, an undo, a redo, a change of form and a restart go through Begin, which
 * resets the method. Next, or StartSearch followed by FinishSearch, moves one step forward, while
 * Back replays the earlier steps. These paths meet in StepDone, which derives the loops and
 * answers anew and raises state_, so that a search started earlier can be told as stale. The
 * returned Changes name what has to be shown again.
 */
#include "session/session.h"

#include <algorithm>

#include "engine/mark_step.h"
#include "engine/masks.h"
#include "entry/function_number.h"
#include "entry/random_function.h"
#include "entry/sample_function.h"
#include "texts/mark_phrases.h"
#include "texts/step_phrases.h"

namespace mincard {

namespace {

// Everything a new start shows anew.
constexpr Changes kEverything{true, true, true, true, true, true, true};

// The card column of the mask's conjunctions; the label column for the empty mask, the
// constant 1; -1 for a mask that the card has no column of.
int ColumnOfMask(const Card& card, std::uint8_t mask) {
  if (mask == 0) return 0;
  for (int column = 1; column < card.CombCount; ++column) {
    if (card.ColumnOrder[column].Mask == mask) return column;
  }
  return -1;
}

// The caption of a category's mark in its table's order: the categories csZero to
// csMulti, then csDontCare.
const Phrase* CaptionOf(std::uint8_t state, NormalForm form) {
  // The table is indexed by distance from csZero, so csZero takes entry 0; the don't-care caption
  // is the last entry. Any other state has no caption and gives null.
  const MarkCaptionTable& captions = form == NormalForm::Dnf ? kDnfMarkCaptions : kCnfMarkCaptions;
  if (state == csDontCare) return &captions.back();
  if (state >= csZero && state <= csMulti) return &captions[state - csZero];
  return nullptr;
}

// The unique conjunctions as the card marks them from the step that finds them: the one
// live conjunction of each row marked unique (or marked again, for a conjunction that an
// earlier row has), each once, in the order of their rows; into the memory of out.
void ReadMarkedUniqueConjunctions(const Card& card, std::vector<Conjunction>& out) {
  out.clear();
  for (int row = 0; row < card.CombCount; ++row) {
    // Column 0 holds the state of the row as a whole; RowPick then gives the column of its one
    // live conjunction.
    const std::uint8_t state = card.CardState[row][0];
    if (state != csSingle && state != csAgain) continue;
    const std::uint8_t mask = card.ColumnOrder[card.RowPick[row]].Mask;
    // Only the bits under the mask belong to the conjunction: row 6 (0110) with mask 3 (0011)
    // gives 2 (0010). Rows that share a conjunction thus give equal values, which the search below
    // drops.
    const Conjunction conjunction{static_cast<std::uint8_t>(row & mask), mask};
    if (std::find(out.begin(), out.end(), conjunction) == out.end()) out.push_back(conjunction);
  }
}

}  // namespace

void ReadConjunctionsOfEveryAnswer(std::span<const Answer> answers, std::vector<Conjunction>& out) {
  out.clear();
  if (answers.empty()) return;
  // An intersection: starts from the first answer's conjunctions and strikes those that some
  // answer lacks, so the order of the first answer is kept.
  out = answers.front().Conjunctions;
  for (const Answer& answer : answers) {
    std::erase_if(out, [&answer](const Conjunction& c) {
      return std::none_of(answer.Conjunctions.begin(), answer.Conjunctions.end(),
                          [&c](const Conjunction& held) {
                            return held.Mask == c.Mask && SameConjunction(c.Mask, c.Row, held.Row);
                          });
    });
    if (out.empty()) break;
  }
}

// Joins the flags one by one; a flag added to Changes has to be added here too, or it is lost when
// two changes are merged.
Changes& Changes::operator|=(const Changes& more) {
  Function |= more.Function;
  Table |= more.Table;
  Cells |= more.Cells;
  StepRan |= more.StepRan;
  Answers |= more.Answers;
  Chosen |= more.Chosen;
  Checked |= more.Checked;
  return *this;
}

// savedFunction_ copies function_, so function_ has to be declared before it in the class: members
// are initialised in that order.
Session::Session() : function_(SampleFunction(4)), savedFunction_(function_) {
  method_.UseExactSearch(limits_);
  Begin(function_);
}

void Session::SetSearchLimits(const SearchLimits& limits) {
  limits_ = limits;
  // The limits are held twice: the method uses its copy when Next runs the last step, StartSearch
  // uses limits_.
  method_.UseExactSearch(limits);
}

std::unique_ptr<AnswerSearch> Session::StartSearch() const {
  if (Finished() || StepAfter(CurrentStep()) != kLastStep) return nullptr;
  return std::make_unique<AnswerSearch>(GetCard(), Form(), limits_, state_);
}

Changes Session::FinishSearch(AnswerSearch& search) {
  // Back and then Next return to the same step but raise state_ by two, so a search started before
  // them is refused here.
  if (search.SessionState() != state_ || Finished() || StepAfter(CurrentStep()) != kLastStep) {
    return {};
  }
  method_.TakeLastStep(std::move(search.Outcome()));
  // Taken from the search, since SetSearchLimits may have changed limits_ while it ran.
  listedLimits_ = search.Limits();
  listedLimits_.Control = nullptr;  // the search's own, gone with it
  return StepRanForward(kLastStep);
}

BooleanFunction Session::StartFunctionOf(int varCount) {
  switch (startKind_) {
    case StartFunction::Random:
      return RandomFunction(varCount, random_);
    case StartFunction::RandomWithDontCares:
      return RandomFunctionWithDontCares(varCount, random_);
    case StartFunction::Sample:
      break;
  }
  return SampleFunction(varCount);
}

Changes Session::StartWith(const BooleanFunction& function) {
  // Starting again with an equal function adds nothing to undo and leaves the functions to redo in
  // place.
  if (function.VarCount() != function_.VarCount() || function != function_) {
    history_.Replaced(function_);
  }
  return Begin(function);
}

Changes Session::Begin(const BooleanFunction& function) {
  // Compared before the assignment below, which would make the two equal. Restart and SetForm may
  // pass function_ itself, which counts as unchanged.
  if (function.VarCount() != function_.VarCount() || function != function_) {
    ForgetCheckShortest();
  }
  function_ = function;
  method_.Restart(static_cast<std::uint8_t>(function.VarCount()));
  StepDone();
  Judge();
  return kEverything;
}

Changes Session::SetVarCount(int n) {
  // Under a random start kind this draws a new function even when n is the current count.
  return StartWith(StartFunctionOf(std::clamp(n, 1, kMaxFunctionVars)));
}

Changes Session::SetFunction(const BooleanFunction& function) {
  return StartWith(function);
}

Changes Session::SetRowValue(int row, RowValue value) {
  if (CurrentStep() != Step::TruthTable || row < 0 || row >= function_.RowCount()) return {};
  if (function_.Value(row) == value) return {};
  // The history needs the function as it was, so this comes before SetValue. An equal value has
  // already returned above and leaves no entry to undo.
  history_.Replaced(function_);
  function_.SetValue(row, value);
  ForgetCheckShortest();
  Changes changes = Judge();
  changes.Function = true;
  return changes;
}

Changes Session::SetForm(NormalForm form) {
  // Begin gets the same function and would not forget the check, so a change of form has to do it
  // here. The form is not in the history: an undo keeps the current one.
  if (form != Form()) ForgetCheckShortest();
  method_.SetForm(form);
  return Begin(function_);
}

Changes Session::Undo() {
  const std::optional<BooleanFunction> before = history_.Undo(function_);
  // Calls Begin and not StartWith, whose call to Replaced would clear the functions to redo, among
  // them the one just put there.
  return before ? Begin(*before) : Changes{};
}

Changes Session::Redo() {
  const std::optional<BooleanFunction> after = history_.Redo(function_);
  return after ? Begin(*after) : Changes{};
}

void Session::MarkSaved() {
  savedFunction_ = function_;
  savedForm_ = Form();
}

Changes Session::Restart() {
  // A random start kind draws another function of the same size, which can be undone; otherwise
  // the current function stays, even one typed by the user.
  if (startKind_ != StartFunction::Sample) return SetVarCount(VarCount());
  return Begin(function_);
}

Changes Session::Next() {
  if (Finished()) return {};
  const Step next = StepAfter(CurrentStep());
  // SetRowValue changes function_ alone, so the method gets the function only now, when the card
  // is built from it.
  if (next == Step::BuildCard) method_.SetFunction(function_);
  if (next == kLastStep) listedLimits_ = limits_;
  method_.RunStep(next);
  return StepRanForward(next);
}

Changes Session::StepRanForward(Step next) {
  StepDone();
  Changes changes{.Table = next == Step::BuildCard, .Cells = true, .StepRan = true};
  changes.Answers = next == kLastStep;
  if (next == kLastStep) changes |= Judge();  // a shortest answer's place can now be told
  return changes;
}

Changes Session::Back() {
  if (!CanGoBack()) return {};
  const Step target = StepBefore(CurrentStep());
  // Both are read before the restart, because StepDone clears the choice and the step changes.
  const bool fromLast = Finished();
  const bool hadChoice = chosen_ >= 0;
  method_.Restart(static_cast<std::uint8_t>(VarCount()));
  if (target != Step::TruthTable) {
    method_.SetFunction(function_);
    // Steps are not reversed but run again from the card up to the target. The target lies before
    // the current step, so the replay never repeats the search of the last step.
    for (Step k = Step::BuildCard;; k = StepAfter(k)) {
      method_.RunStep(k);
      if (k == target) break;
    }
  }
  StepDone();
  Changes changes{.Table = target == Step::TruthTable, .Cells = true, .StepRan = true};
  changes.Answers = fromLast;
  changes.Chosen = hadChoice;
  changes.Checked = fromLast;
  return changes;
}

// What every step ends with: the answers of the last step, no answer chosen, and the
// unique conjunctions that the map loops.
void Session::StepDone() {
  // Makes every search started before this point stale for FinishSearch.
  ++state_;
  ClearAnswers();
  uniqueLoops_.clear();
  const Step step = CurrentStep();
  if (step >= Step::MarkUniqueConjunctions) {
    ReadMarkedUniqueConjunctions(GetCard(), unique_);
    for (const Conjunction& unique : unique_) {
      uniqueLoops_.push_back({unique, ColumnOfMask(GetCard(), unique.Mask), kCategoryColour, true});
    }
  } else {
    unique_.clear();
  }
  if (step == kLastStep) {
    const AnswerList& list = Outcome().List;
    answers_.resize(list.Size());
    for (std::size_t i = 0; i < list.Size(); ++i) list.Read(i, answers_[i]);
    // Needs answers_ filled first; ChooseAnswer later uses the result to tell which conjunctions
    // no answer can do without.
    ReadConjunctionsOfEveryAnswer(answers_, inEveryAnswer_);
  }
}

void Session::ClearAnswers() {
  answers_.clear();
  inEveryAnswer_.clear();
  chosen_ = -1;
  framed_.clear();
}

Changes Session::ChooseAnswer(int index) {
  const int before = chosen_;
  // The old choice goes first, so an index out of range, such as -1, simply clears it.
  chosen_ = -1;
  framed_.clear();
  if (index >= 0 && static_cast<std::size_t>(index) < answers_.size()) {
    const Answer& answer = answers_[static_cast<std::size_t>(index)];
    // A card whose function is 1 everywhere (F = 1, or F = 0 of a CNF) frames the one
    // conjunction of no letter, which is 1 on every row; the other constant frames nothing.
    static constexpr Conjunction kEveryRow{};
    const AnswerKind everyRow =
        answer.Form == NormalForm::Dnf ? AnswerKind::ConstantOne : AnswerKind::ConstantZero;
    const std::span<const Conjunction> framed =
        answer.Kind == everyRow ? std::span(&kEveryRow, 1) : std::span(answer.Conjunctions);
    // All or nothing: if one conjunction has no column on the card, the frames are dropped and no
    // answer is chosen.
    bool onCard = true;
    for (const Conjunction& conjunction : framed) {
      const int column = ColumnOfMask(GetCard(), conjunction.Mask);
      onCard &= column >= 0;
      bool everywhere = conjunction.Mask == 0;  // the constant is the only answer
      for (const Conjunction& c : inEveryAnswer_) {
        everywhere |= c.Mask == conjunction.Mask && SameConjunction(c.Mask, c.Row, conjunction.Row);
      }
      // The third value is the count of frames before this one, so the conjunctions are numbered
      // 0, 1, 2 in the order of the answer.
      framed_.push_back({conjunction, column, static_cast<int>(framed_.size()), everywhere});
    }
    if (onCard) {
      chosen_ = index;
    } else {
      framed_.clear();
    }
  }
  Changes changes;
  // Set also when the same answer is chosen again, but not when there was no choice before and
  // there is none now.
  changes.Chosen = chosen_ != before || chosen_ >= 0;
  return changes;
}

std::span<const FramedConjunction> Session::MapLoops() const {
  // The span points into the session's own vectors, so it holds only until the next step, new
  // start or choice.
  if (chosen_ >= 0) return framed_;
  return uniqueLoops_;
}

std::uint64_t Session::ProposeFunctionNumber() {
  const std::uint64_t top = TopFunctionNumber(static_cast<unsigned>(VarCount()));
  // Widened to 64 bits before the 1 is added, so the sum cannot wrap round to 0.
  return std::uint64_t{random_.RandomBelow(static_cast<std::uint32_t>(top))} + 1;
}

std::string Session::ColumnLetters(int column) const {
  const Card& card = GetCard();
  if (column <= 0 || column >= card.CombCount) return {};
  return MaskLetters(card.ColumnOrder[column].Mask, card.TopBit);
}

std::string Session::MarkNote(int row, int column, Language language) const {
  const Card& card = GetCard();
  // The bounds are checked before the card is indexed; a cell outside it has an empty note.
  if (!ShowsCard() || row < 0 || row >= card.CombCount || column < 0 || column >= card.CombCount) {
    return {};
  }
  const std::optional<Step> step = StepOfMark(card, row, column);
  const Phrase* caption = CaptionOf(card.CardState[row][column], Form());
  // A mark needs both the step that made it and a caption; without either the note is empty.
  if (!step || caption == nullptr) return {};
  return Fill(Message(kMarkOfStep).In(language),
              {Message(*caption).In(language), std::to_string(StepNumber(*step)),
               Headline(*step, language)});
}

bool Session::RowStruck(int row) const {
  // The step is tested first, so a row already marked csZero does not count as struck before the
  // striking begins.
  return CurrentStep() >= Step::StrikeFirstZeroRow && row >= 0 && row < GetCard().CombCount &&
         GetCard().CardState[row][0] == csZero;
}

StepExplanation Session::Explanation(Language language) const {
  StepExplanation explanation{texts_.Lines(Form(), language, CurrentStep()), {}};
  // The note stays empty for a function without don't-care rows.
  if (function_.DontCares().any()) {
    explanation.DontCareNote = DontCareNote(Form(), language, CurrentStep());
  }
  return explanation;
}

}  // namespace mincard
