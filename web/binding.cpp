// What the page's worker calls: the session of the method, the function box's reader, and
// the answers of many functions at once for the comparison with mincard-cli. Values cross
// as numbers, arrays and byte arrays, never as text read back.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "display/conjunction_colours.h"
#include "display/legends.h"
#include "engine/answer_latex.h"
#include "engine/answer_text.h"
#include "engine/column_order.h"
#include "engine/mark_step.h"
#include "engine/masks.h"
#include "engine/method.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "session/answer_search.h"
#include "session/session.h"
#include "texts/answer_phrases.h"
#include "texts/mark_phrases.h"
#include "web/check_value.h"
#include "web/function_box.h"
#include "web/map_value.h"
#include "web/message_value.h"

namespace mincard {
namespace {

using emscripten::val;

constexpr Language kLanguages[] = {Language::Russian, Language::English};

const char* LanguageKey(Language language) {
  return language == Language::Russian ? "ru" : "en";
}

NormalForm FormNamed(bool cnf) {
  return cnf ? NormalForm::Cnf : NormalForm::Dnf;
}

// A copy of the bytes, which the worker hands on to the page.
val Bytes(const std::uint8_t* bytes, std::size_t count) {
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(count, bytes));
}

// The last step's search as the worker runs it, in slices: every 50 ms the search tells
// the worker how far it got (the worker's mincardSearchProgress) and sleeps for a moment,
// in which the worker's messages have their turn (a Cancel among them). One at a time.
AnswerSearch* slicedSearch = nullptr;
bool slicedOutOfMemory = false;
double sliceStart = 0;
constexpr double kSliceMilliseconds = 50;

EM_JS(void, ReportSearchProgress, (double nodes, double found),
      { mincardSearchProgress(nodes, found); });

// Sleeps until the messages that came meanwhile have had their turn: a message to itself
// comes after them, and at once (a timer would wait 4 ms, a tenth of a slice).
// clang-format off
EM_ASYNC_JS(void, YieldToMessages, (), {
  await new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
});
// clang-format on

void PollSlicedSearch(SearchControl& control) {
  const double now = emscripten_get_now();
  if (now - sliceStart < kSliceMilliseconds) return;
  ReportSearchProgress(static_cast<double>(control.Nodes.load()),
                       static_cast<double>(control.Found.load()));
  YieldToMessages();
  sliceStart = emscripten_get_now();
}

// The page's session: the user's operations, and what the page draws after them.
class PageSession {
 public:
  // Reads the function box for a table of vars variables, of at most maxVars, and starts
  // again with its function; null when it reads, or else why not: {ru, en, position}, and
  // nothing changes.
  val ReadFunction(const std::string& text, int vars, int maxVars) {
    const FunctionBoxReading reading = ReadFunctionBox(text, vars, maxVars);
    if (!reading.Function) {
      val error = MessageValue(reading.Error);
      error.set("position",
                reading.Position ? val(static_cast<int>(*reading.Position)) : val::null());
      return error;
    }
    Run([&] { session_.SetFunction(*reading.Function); });
    return val::null();
  }

  // The sample function of n variables.
  void UseSample(int vars) {
    Run([&] { session_.SetVarCount(vars); });
  }

  // Gives a row of the truth table its value (0, 1, or 2 for don't-care), at step 0.
  void SetRow(int row, int value) {
    if (value < 0 || value > 2) return;
    Run([&] { session_.SetRowValue(row, static_cast<RowValue>(value)); });
  }

  void SetForm(bool cnf) {
    Run([&] { session_.SetForm(FormNamed(cnf)); });
  }

  // Goes forward by Next or back by Back to the step (0 to 10); forward stops early when
  // the search runs out of memory.
  void GoTo(int step) {
    Run([&] {
      if (step == 0) session_.Restart();
      while (StepNumber(session_.CurrentStep()) > step) session_.Back();
      while (StepNumber(session_.CurrentStep()) < step && !session_.Finished()) session_.Next();
    });
  }

  // At the step before the last: makes the last step's search, which the worker runs in
  // slices (mincard_run_search) and hands to FinishSearch; false at any other step.
  bool StartSearch() {
    search_ = session_.StartSearch();
    if (!search_) return false;
    search_->PollWith(PollSlicedSearch);
    slicedSearch = search_.get();
    slicedOutOfMemory = false;
    sliceStart = emscripten_get_now();
    return true;
  }

  // Takes what the search found as the last step, all of it or, after a limit or a
  // Cancel, what it had; a search that ran out of memory leaves the step as it was.
  void FinishSearch() {
    if (!search_) return;
    outOfMemory_ = slicedOutOfMemory;
    if (!outOfMemory_) Run([&] { session_.FinishSearch(*search_); });
    slicedSearch = nullptr;
    search_.reset();
  }

  // Answer number index (from 0) framed on the card, or none for -1.
  void ChooseAnswer(int index) { session_.ChooseAnswer(index); }

  // count answers from number from (from 0) as the window lists them, in the language:
  // the page asks for those it shows.
  val AnswerTexts(int from, int count, bool russian) const {
    const auto answers = session_.Answers();
    const std::size_t begin = std::min(answers.size(), static_cast<std::size_t>(std::max(from, 0)));
    const std::size_t end =
        std::min(answers.size(), begin + static_cast<std::size_t>(std::max(count, 0)));
    const Language language = russian ? Language::Russian : Language::English;
    val list = val::array();
    for (std::size_t k = begin; k < end; ++k)
      list.call<void>("push", AnswerText(answers[k], language));
    return list;
  }

  // Every answer, one a line, as mincard-cli writes them.
  std::string AnswersText(bool russian) const {
    const Language language = russian ? Language::Russian : Language::English;
    std::string text;
    for (const Answer& answer : session_.Answers()) text += AnswerText(answer, language) + '\n';
    return text;
  }

  // The limits of the last step's search: {seconds, maxAnswers}.
  val Limits() const {
    val limits = val::object();
    limits.set("seconds", session_.Limits().Seconds);
    limits.set("maxAnswers", static_cast<double>(session_.Limits().MaxAnswers));
    return limits;
  }

  int CurrentStep() const { return StepNumber(session_.CurrentStep()); }

  // The answers as a LaTeX block, as the window copies them.
  std::string AnswersLatexBlock() const { return AnswersLatex(session_.Answers()); }

  // Judges the text as the student's answer; a blank text clears the check.
  void Check(const std::string& text) {
    Run([&] { session_.Check(text); });
  }

  val View() const {
    const BooleanFunction& function = session_.Function();
    const int rows = function.RowCount();
    val view = val::object();
    view.set("vars", function.VarCount());
    view.set("step", StepNumber(session_.CurrentStep()));
    view.set("lastStep", StepNumber(kLastStep));
    view.set("cnf", session_.Form() == NormalForm::Cnf);
    view.set("column", ColumnText(function));
    std::uint8_t values[kMaxFunctionRows];
    for (int r = 0; r < rows; ++r) values[r] = static_cast<std::uint8_t>(function.Value(r));
    view.set("values", Bytes(values, static_cast<std::size_t>(rows)));
    // The columns depend on the variables alone: the page makes the card ready from them
    // while it shows the truth table.
    const ColumnEntry* columns = ColumnTablesOf(function.VarCount()).Order;
    std::uint8_t masks[kMaxRows];
    for (int c = 0; c < rows; ++c) masks[c] = columns[c].Mask;
    view.set("masks", Bytes(masks, static_cast<std::size_t>(rows)));
    if (session_.ShowsCard()) {
      view.set("states", States());
      view.set("notes", MarkNotes());
    }
    view.set("explanation", Explanation());
    view.set("outOfMemory", outOfMemory_);
    if (session_.Finished()) {
      view.set("answerCount", static_cast<double>(session_.Answers().size()));
      view.set("answersHeading", MessageValue(kAnswersHeading));
      view.set("answersFound",
               MessageValue(Fill(kAnswersFound, {std::to_string(session_.Answers().size())})));
      val notes = val::array();
      for (const Message& note : session_.SearchNotes())
        notes.call<void>("push", MessageValue(note));
      view.set("searchNotes", notes);
    }
    view.set("chosen", session_.ChosenAnswer());
    view.set("frames", Frames());
    view.set("map", MapValue(session_));
    view.set("check", CheckValue(session_));
    return view;
  }

 private:
  template <class Command>
  void Run(Command command) {
    outOfMemory_ = false;
    try {
      command();
    } catch (const std::bad_alloc&) {
      outOfMemory_ = true;
    }
  }

  // The cells' states: 2^n rows of 2^n bytes, byte 0 of a row its own state.
  val States() const {
    const Card& card = session_.GetCard();
    std::uint8_t states[kMaxRows * kMaxRows];
    for (int r = 0; r < card.CombCount; ++r) {
      std::copy_n(card.CardState[r], card.CombCount, states + r * card.CombCount);
    }
    return Bytes(states, static_cast<std::size_t>(card.CombCount) * card.CombCount);
  }

  // What each marked cell's tooltip says, as the window's does: its category and the step
  // that made the mark. The few different notes, in both languages, and per cell (2^n rows
  // of 2^n bytes, as the states) the number of its note, from 1; 0 for a cell without one.
  // A note depends on the cell's state and the step of its mark alone, so each is made
  // once.
  val MarkNotes() const {
    const Card& card = session_.GetCard();
    const int size = card.CombCount;
    constexpr int kSteps = StepNumber(kLastStep) + 1;
    std::uint8_t numberOf[256 * kSteps] = {};  // by state and step
    val russian = val::array();
    val english = val::array();
    int count = 0;
    std::uint8_t numbers[kMaxRows * kMaxRows] = {};
    for (int r = 0; r < size; ++r) {
      for (int c = 0; c < size; ++c) {
        const std::optional<Step> step = StepOfMark(card, r, c);
        if (!step) continue;
        std::uint8_t& number = numberOf[card.CardState[r][c] * kSteps + StepNumber(*step)];
        if (number == 0) {
          const std::string note = session_.MarkNote(r, c, Language::Russian);
          if (note.empty()) continue;
          russian.call<void>("push", note);
          english.call<void>("push", session_.MarkNote(r, c, Language::English));
          number = static_cast<std::uint8_t>(++count);
        }
        numbers[r * size + c] = number;
      }
    }
    val notes = val::object();
    notes.set("ru", russian);
    notes.set("en", english);
    notes.set("cells", Bytes(numbers, static_cast<std::size_t>(size) * size));
    return notes;
  }

  // The step's lines and its note on don't-care rows, in both languages.
  val Explanation() const {
    val texts = val::object();
    for (const Language language : kLanguages) {
      const StepExplanation explanation = session_.Explanation(language);
      val lines = val::array();
      for (const std::string& line : explanation.Lines) lines.call<void>("push", line);
      val text = val::object();
      text.set("lines", lines);
      text.set("note", std::string(explanation.DontCareNote));
      texts.set(LanguageKey(language), text);
    }
    return texts;
  }

  // The cells that the chosen answer frames: in each conjunction's column, the rows it
  // covers that need a cover (where the minimized function is 1), with the conjunction's
  // colour (0xRRGGBB) and whether every answer holds it (a solid frame).
  val Frames() const {
    val frames = val::array();
    const BooleanFunction covered = MinimizedFunction(session_.Function(), session_.Form());
    for (const FramedConjunction& framed : session_.Framed()) {
      const Conjunction& c = framed.Value;
      for (int r = 0; r < covered.RowCount(); ++r) {
        if (!covered.IsOne(r) || !SameConjunction(c.Mask, static_cast<std::uint8_t>(r), c.Row)) {
          continue;
        }
        val frame = val::object();
        frame.set("row", r);
        frame.set("column", framed.Column);
        frame.set("colour", kConjunctionColours[static_cast<std::size_t>(framed.Colour) %
                                                kConjunctionColours.size()]);
        frame.set("solid", framed.InEveryAnswer);
        frames.call<void>("push", frame);
      }
    }
    return frames;
  }

  Session session_;
  std::unique_ptr<AnswerSearch> search_;
  bool outOfMemory_ = false;
};

// mincard-cli --batch on the numbers from..to of n variables: per function the count of
// its answers and then each answer after a tab.
val BatchAnswers(int vars, double from, double to, bool cnf) {
  Method method;
  method.UseExactSearch(SearchLimits{});
  val lines = val::array();
  for (double k = from; k <= to; ++k) {
    const std::vector<Answer> answers = ShortestAnswers(
        method, FunctionWithNumber(vars, static_cast<std::uint64_t>(k)), FormNamed(cnf));
    std::string line = std::to_string(answers.size());
    for (const Answer& answer : answers) {
      line += '\t';
      AppendAnswerText(line, answer);
    }
    lines.call<void>("push", line);
  }
  return lines;
}

// The legend's categories in their order: each one's cell state, default colour
// (0xBBGGRR) and figure bits, and its caption on the card of a DNF and of a CNF.
val DefaultLegends() {
  LegendTable legends;
  SetDefaultLegends(legends);
  val entries = val::array();
  for (std::size_t k = 0; k < LegendTable::kStates.size(); ++k) {
    const std::uint8_t state = LegendTable::kStates[k];
    val entry = val::object();
    entry.set("state", state);
    entry.set("color", legends[state].Color);
    entry.set("figures", legends[state].Figures);
    entry.set("dnf", MessageValue(kDnfMarkCaptions[k]));
    entry.set("cnf", MessageValue(kCnfMarkCaptions[k]));
    entries.call<void>("push", entry);
  }
  return entries;
}

}  // namespace
}  // namespace mincard

// The search that StartSearch made, run by the worker as an asynchronous call: it
// returns once the search has every answer, a limit stops it or it is cancelled.
extern "C" EMSCRIPTEN_KEEPALIVE void mincard_run_search() {
  if (mincard::slicedSearch == nullptr) return;
  try {
    mincard::slicedSearch->Run();
  } catch (const std::bad_alloc&) {
    mincard::slicedOutOfMemory = true;
  }
}

// While the search sleeps between two slices: it stops at its next look at the deadline,
// with what it found.
extern "C" EMSCRIPTEN_KEEPALIVE void mincard_cancel_search() {
  if (mincard::slicedSearch != nullptr) mincard::slicedSearch->Cancel();
}

EMSCRIPTEN_BINDINGS(mincard) {
  using namespace emscripten;
  using mincard::PageSession;
  class_<PageSession>("PageSession")
      .constructor<>()
      .function("readFunction", &PageSession::ReadFunction)
      .function("useSample", &PageSession::UseSample)
      .function("setRow", &PageSession::SetRow)
      .function("setForm", &PageSession::SetForm)
      .function("goTo", &PageSession::GoTo)
      .function("chooseAnswer", &PageSession::ChooseAnswer)
      .function("check", &PageSession::Check)
      .function("startSearch", &PageSession::StartSearch)
      .function("finishSearch", &PageSession::FinishSearch)
      .function("answersLatex", &PageSession::AnswersLatexBlock)
      .function("answerTexts", &PageSession::AnswerTexts)
      .function("answersText", &PageSession::AnswersText)
      .function("limits", &PageSession::Limits)
      .function("step", &PageSession::CurrentStep)
      .function("view", &PageSession::View);
  function("batchAnswers", &mincard::BatchAnswers);
  function("defaultLegends", &mincard::DefaultLegends);
}
