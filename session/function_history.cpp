#include "session/function_history.h"

namespace mincard {

namespace {

// The last function of the list, which leaves it, and the current one that takes its
// side's place on the other list.
std::optional<BooleanFunction> Move(std::vector<BooleanFunction>& from,
                                    std::vector<BooleanFunction>& to,
                                    const BooleanFunction& current) {
  if (from.empty()) return std::nullopt;
  BooleanFunction taken = from.back();
  from.pop_back();
  to.push_back(current);
  return taken;
}

}  // namespace

void FunctionHistory::Replaced(const BooleanFunction& before) {
  future_.clear();
  if (past_.size() == kMaxHistory) past_.erase(past_.begin());
  past_.push_back(before);
}

std::optional<BooleanFunction> FunctionHistory::Undo(const BooleanFunction& current) {
  return Move(past_, future_, current);
}

std::optional<BooleanFunction> FunctionHistory::Redo(const BooleanFunction& current) {
  return Move(future_, past_, current);
}

}  // namespace mincard
