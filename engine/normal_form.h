// Which shortest normal forms the method finds. The shortest CNFs of f are the duals of
// the shortest DNFs of not-f: the method runs on not-f, and each of its conjunctions,
// with every letter inverted, is a clause of f.
#pragma once

#include <cstdint>

#include "engine/boolean_function.h"

namespace mincard {

enum class NormalForm : std::uint8_t {
  Dnf,  // conjunctions joined by "or"
  Cnf,  // clauses (disjunctions of letters) joined by "and"
};

// The function whose shortest DNFs the method finds for f's shortest forms: f itself, or
// for the CNF its negation, the one and zero rows swapped, the don't-care rows kept.
BooleanFunction MinimizedFunction(const BooleanFunction& function, NormalForm form);

}  // namespace mincard
