// The functions a session held before its current one, and those it held after it until
// they were undone: every change to the function (a row typed, a function given whole, a
// new number of variables, a random function drawn) can be undone and done again. The
// history keeps the last kMaxHistory functions; a change after an undo forgets what was
// undone, as editors do.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/boolean_function.h"

namespace mincard {

inline constexpr std::size_t kMaxHistory = 1000;

class FunctionHistory {
 public:
  // The function is about to be replaced by another: it becomes the one to go back to.
  void Replaced(const BooleanFunction& before);
  // The function before the current one, which takes the current one's place among those
  // to do again; none when there is none.
  std::optional<BooleanFunction> Undo(const BooleanFunction& current);
  // The function undone last, with the current one going back among those to undo.
  std::optional<BooleanFunction> Redo(const BooleanFunction& current);
  bool CanUndo() const { return !past_.empty(); }
  bool CanRedo() const { return !future_.empty(); }

 private:
  std::vector<BooleanFunction> past_;    // the oldest first
  std::vector<BooleanFunction> future_;  // the next one to do again last
};

}  // namespace mincard
