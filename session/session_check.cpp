// The session's check of a student's answer: the text read as a normal form of the
// function's variables, judged against the shortest forms that the last step listed, or,
// before it, that a search of the check's own finds; another function is told from its
// rows at once.
#include "engine/verdict_text.h"
#include "entry/normal_form_text.h"
#include "session/session.h"
#include "texts/verdict_phrases.h"

namespace mincard {

Changes Session::Check(std::string_view text) {
  check_.Text = text;
  return Judge();
}

Changes Session::Judge() {
  StudentCheck& check = check_;
  check.Form.reset();
  check.Error = {};
  check.Verdict.reset();
  check.DifferingRows.reset();
  check.Judging = false;
  check.Incomplete = false;
  check.Unproven = false;
  Changes changes;
  // A blank text judges nothing: only a check that showed something changes.
  const bool blank = check.Text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
  changes.Checked = !blank || hadCheck_;
  hadCheck_ = !blank;
  if (blank) return changes;
  NormalFormReading reading = ParseNormalFormText(check.Text, Form(), VarCount());
  if (!reading.Form) {
    check.Error = std::move(reading.Error);
    return changes;
  }
  check.Form = std::move(reading.Form);
  if (Finished()) {
    // The place of a shortest answer is its place in the list shown.
    checkShortest_.assign(answers_.begin(), answers_.end());
    checkComplete_ = Outcome().Complete();
    checkLeastKnown_ = Outcome().Complete() || Outcome().LeastLengthKnown;
    checkShortestValid_ = true;
  }
  if (checkShortestValid_ && !checkShortest_.empty()) {
    check.Verdict = CheckAnswer(function_, *check.Form, checkShortest_);
  } else if (std::vector<DifferingRow> rows = DifferingRowsOf(function_, *check.Form);
             !rows.empty()) {
    // Another function is told from the rows alone.
    check.Verdict.emplace().DifferingRows = std::move(rows);  // a verdict is Differs at first
  } else {
    check.Judging = !checkShortestValid_;
  }
  check.Incomplete = checkShortestValid_ && !checkComplete_;
  check.Unproven = check.Incomplete && !checkLeastKnown_;
  if (check.Verdict) {
    for (const DifferingRow& row : check.Verdict->DifferingRows) {
      check.DifferingRows.set(static_cast<std::size_t>(row.Row));
    }
  }
  return changes;
}

void Session::ForgetCheckShortest() {
  checkShortestValid_ = false;
  ++checkState_;
}

std::unique_ptr<AnswerSearch> Session::StartCheckSearch() const {
  if (!check_.Judging) return nullptr;
  if (!Finished() && StepAfter(CurrentStep()) == kLastStep) {
    return std::make_unique<AnswerSearch>(GetCard(), Form(), limits_, checkState_);
  }
  Method own;
  own.Restart(static_cast<std::uint8_t>(VarCount()));
  own.SetForm(Form());
  own.SetFunction(function_);
  for (Step k = Step::BuildCard; k != kLastStep; k = StepAfter(k)) own.RunStep(k);
  return std::make_unique<AnswerSearch>(own.GetCard(), Form(), limits_, checkState_);
}

Changes Session::FinishCheckSearch(AnswerSearch& search) {
  if (!CheckSearchFits(search) || checkShortestValid_) return {};
  const AnswerList& list = search.Outcome().List;
  checkShortest_.resize(list.Size());
  for (std::size_t i = 0; i < list.Size(); ++i) list.Read(i, checkShortest_[i]);
  checkComplete_ = search.Outcome().Complete();
  checkLeastKnown_ = checkComplete_ || search.Outcome().LeastLengthKnown;
  checkShortestValid_ = true;
  return Judge();
}

Message Session::CheckNotes() const {
  if (check_.Judging) return kJudging;
  if (!check_.Verdict) return check_.Form ? Message(kNoneFound) : Message();
  if (check_.Unproven) return UnprovenVerdictNotes(*check_.Verdict, *check_.Form);
  const AnswerVerdict& verdict = *check_.Verdict;
  if (check_.Incomplete && verdict.Kind == VerdictKind::Longer &&
      verdict.Cost == verdict.LeastCost) {
    return Fill(kShortestUnlisted, {std::to_string(verdict.Cost)});
  }
  return VerdictNotes(*check_.Verdict, *check_.Form, checkShortest_.size(), Finished());
}

}  // namespace mincard
