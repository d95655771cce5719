/*
 * For a CNF swaps ones and zeros; masking with Defined() keeps rows outside it from becoming ones
 * when Ones() is inverted.
 */
#include "engine/normal_form.h"

namespace mincard {

BooleanFunction MinimizedFunction(const BooleanFunction& function, NormalForm form) {
  if (form == NormalForm::Dnf) return function;
  return BooleanFunction(function.VarCount(), function.Defined() & ~function.Ones(),
                         function.DontCares());
}

}  // namespace mincard
