// What the page makes besides the walk through the method: exercise sheets, as
// mincard-cli --exercises writes them, and the display settings in the window's file
// form, read and written by the window's own coder.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/legends.h"
#include "entry/exercise_set.h"
#include "entry/exercise_sheet.h"

namespace mincard {
namespace {

using emscripten::val;

// The sheet of count functions of vars variables (3 to 5) for the seed, in the language
// (ru or en): {text, problems, drawn}, problems the part before the key, drawn how many
// functions it holds (fewer than asked for when there are not that many worth solving).
val ExerciseSheet(int count, int vars, bool dontCares, bool cnf, double seed,
                  const std::string& lang) {
  ExerciseRequest request;
  request.Count = std::clamp(count, 1, kMaxExercises);
  request.VarCount = std::clamp(vars, kMinExerciseVars, kMaxExerciseVars);
  request.DontCares = dontCares;
  request.Form = cnf ? NormalForm::Cnf : NormalForm::Dnf;
  request.Seed = static_cast<std::uint32_t>(seed);
  const ExerciseSet set = DrawExercises(request);
  const Language language = lang == "ru" ? Language::Russian : Language::English;
  val sheet = val::object();
  sheet.set("text", ExerciseSheetText(set, language));
  sheet.set("problems", ExerciseProblemsText(set, language));
  sheet.set("latex", ExerciseSheetLatex(set, language));
  sheet.set("drawn", static_cast<int>(set.Exercises.size()));
  return sheet;
}

// The legend entries {state, color (0xBBGGRR), figures} as the settings file's bytes.
val EncodeSettings(const val& entries) {
  LegendTable legends;
  SetDefaultLegends(legends);
  const int count = entries["length"].as<int>();
  for (int k = 0; k < count; ++k) {
    const val entry = entries[k];
    const int state = entry["state"].as<int>();
    if (!LegendTable::IsCategory(state)) continue;
    legends[state].Color = entry["color"].as<std::uint32_t>();
    legends[state].Figures = static_cast<std::uint8_t>(entry["figures"].as<int>());
  }
  const LegendBytes bytes = EncodeLegends(legends);
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// The legend's entries {state, color (0xBBGGRR), figures}, by cell state.
val LegendsValue(const LegendTable& legends) {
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

// A settings file's bytes as legend entries, or null for a file of another length, which
// the window does not read either.
val DecodeSettings(const val& file) {
  const std::vector<std::uint8_t> bytes =
      emscripten::convertJSArrayToNumberVector<std::uint8_t>(file);
  if (bytes.size() != static_cast<std::size_t>(kLegendFileSize) &&
      bytes.size() != static_cast<std::size_t>(kEightCategoryFileSize)) {
    return val::null();
  }
  return LegendsValue(DecodeLegends(bytes));
}

}  // namespace
}  // namespace mincard

EMSCRIPTEN_BINDINGS(mincard_tools) {
  emscripten::function("exerciseSheet", &mincard::ExerciseSheet);
  emscripten::function("encodeSettings", &mincard::EncodeSettings);
  emscripten::function("decodeSettings", &mincard::DecodeSettings);
}
