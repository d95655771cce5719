// What the page's worker calls: the method on one function, step by step, the function
// box's reader, and the answers of many functions at once for the comparison with
// mincard-cli. Values cross as numbers, arrays and byte arrays, never as text read back.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <new>
#include <string>

#include "display/legends.h"
#include "engine/answer_text.h"
#include "engine/column_order.h"
#include "engine/masks.h"
#include "engine/method.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/sample_function.h"
#include "web/function_box.h"

namespace mincard {
namespace {

using emscripten::val;

NormalForm FormNamed(bool cnf) {
  return cnf ? NormalForm::Cnf : NormalForm::Dnf;
}

// A copy of the bytes, which the worker hands on to the page.
val Bytes(const std::uint8_t* bytes, std::size_t count) {
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(count, bytes));
}

val MessageValue(const Message& message) {
  val value = val::object();
  value.set("ru", message.Russian);
  value.set("en", message.English);
  return value;
}

// One function walked through the method; steps go forward by Next and back by running
// the method again up to the step before.
class WalkedFunction {
 public:
  WalkedFunction() {
    method_.UseExactSearch(SearchLimits{});
    Restart();
  }

  // Reads the function box for a table of vars variables and restarts at step 0 with its
  // function; null when it reads, or else why not: {ru, en, position}.
  val ReadFunction(const std::string& text, int vars) {
    const FunctionBoxReading reading = ReadFunctionBox(text, vars);
    if (!reading.Function) {
      val error = MessageValue(reading.Error);
      error.set("position",
                reading.Position ? val(static_cast<int>(*reading.Position)) : val::null());
      return error;
    }
    SetFunction(*reading.Function);
    return val::null();
  }

  void UseSample(int vars) { SetFunction(SampleFunction(vars)); }

  // Gives the row its value (0, 1, or 2 for don't-care) and restarts at step 0.
  void SetRow(int row, int value) {
    if (row < 0 || row >= function_.RowCount() || value < 0 || value > 2) return;
    function_.SetValue(row, static_cast<RowValue>(value));
    Restart();
  }

  void SetForm(bool cnf) {
    method_.SetForm(FormNamed(cnf));
    Restart();
  }

  // Runs or replays the method up to the step (0 to 10).
  void GoTo(int step) {
    if (step < StepNumber(method_.CurrentStep())) Restart();
    while (StepNumber(method_.CurrentStep()) < step && Next()) {
    }
  }

  // What the page draws: the function, the card at the current step and, once the method
  // is finished, the answers.
  val View() const {
    const Card& card = method_.GetCard();
    const int rows = function_.RowCount();
    val view = val::object();
    view.set("vars", function_.VarCount());
    view.set("step", StepNumber(method_.CurrentStep()));
    view.set("lastStep", StepNumber(kLastStep));
    view.set("cnf", method_.Form() == NormalForm::Cnf);
    view.set("column", ColumnText(function_));
    std::uint8_t values[kMaxFunctionRows];
    for (int r = 0; r < rows; ++r) values[r] = static_cast<std::uint8_t>(function_.Value(r));
    view.set("values", Bytes(values, static_cast<std::size_t>(rows)));
    // The columns depend on the variables alone: the page makes the card ready from them
    // while it shows the truth table.
    const ColumnEntry* columns = ColumnTablesOf(function_.VarCount()).Order;
    std::uint8_t masks[kMaxRows];
    for (int c = 0; c < rows; ++c) masks[c] = columns[c].Mask;
    view.set("masks", Bytes(masks, static_cast<std::size_t>(rows)));
    if (method_.CurrentStep() != Step::TruthTable) {
      std::uint8_t states[kMaxRows * kMaxRows];
      for (int r = 0; r < card.CombCount; ++r) {
        std::copy_n(card.CardState[r], card.CombCount, states + r * card.CombCount);
      }
      view.set("states", Bytes(states, static_cast<std::size_t>(card.CombCount) * card.CombCount));
    }
    view.set("outOfMemory", outOfMemory_);
    if (method_.Finished()) view.set("answers", Answers());
    return view;
  }

 private:
  void SetFunction(const BooleanFunction& function) {
    function_ = function;
    Restart();
  }

  void Restart() {
    method_.Restart(static_cast<std::uint8_t>(function_.VarCount()));
    method_.SetFunction(function_);
    outOfMemory_ = false;
  }

  bool Next() {
    try {
      return method_.Next();
    } catch (const std::bad_alloc&) {
      outOfMemory_ = true;
      return false;
    }
  }

  // The answers of step 10 as the program lists them, in both languages: they differ in
  // the constants' sentences alone.
  val Answers() const {
    val texts = val::object();
    for (const Language language : {Language::Russian, Language::English}) {
      val list = val::array();
      const AnswerList& answers = method_.Outcome().List;
      Answer answer;
      for (std::size_t i = 0; i < answers.Size(); ++i) {
        answers.Read(i, answer);
        list.call<void>("push", AnswerText(answer, language));
      }
      texts.set(language == Language::Russian ? "ru" : "en", list);
    }
    return texts;
  }

  Method method_;
  BooleanFunction function_ = SampleFunction(4);
  bool outOfMemory_ = false;
};

// mincard-cli --batch on the numbers from..to of n variables: per function the count of
// its answers and then each answer after a tab.
val BatchAnswers(int vars, double from, double to, bool cnf) {
  Method method;
  method.UseExactSearch(SearchLimits{});
  method.SetForm(FormNamed(cnf));
  val lines = val::array();
  Answer answer;
  for (double k = from; k <= to; ++k) {
    const std::vector<Answer> answers = ShortestAnswers(
        method, FunctionWithNumber(vars, static_cast<std::uint64_t>(k)), FormNamed(cnf));
    std::string line = std::to_string(answers.size());
    for (const Answer& a : answers) {
      line += '\t';
      AppendAnswerText(line, a);
    }
    lines.call<void>("push", line);
  }
  return lines;
}

// The legend's default colours (0xBBGGRR) and figure bits, by cell state.
val DefaultLegends() {
  LegendTable legends;
  SetDefaultLegends(legends);
  val entries = val::array();
  for (const std::uint8_t state : LegendTable::kStates) {
    val entry = val::object();
    entry.set("state", state);
    entry.set("color", legends[state].Color);
    entry.set("figures", legends[state].Figures);
    entries.call<void>("push", entry);
  }
  return entries;
}

}  // namespace
}  // namespace mincard

EMSCRIPTEN_BINDINGS(mincard) {
  using namespace emscripten;
  using mincard::WalkedFunction;
  class_<WalkedFunction>("WalkedFunction")
      .constructor<>()
      .function("readFunction", &WalkedFunction::ReadFunction)
      .function("useSample", &WalkedFunction::UseSample)
      .function("setRow", &WalkedFunction::SetRow)
      .function("setForm", &WalkedFunction::SetForm)
      .function("goTo", &WalkedFunction::GoTo)
      .function("view", &WalkedFunction::View);
  function("batchAnswers", &mincard::BatchAnswers);
  function("defaultLegends", &mincard::DefaultLegends);
}
