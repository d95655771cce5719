// The name of the form being built: the window's title and the printed document's name.
#pragma once

#include <QString>

#include "engine/normal_form.h"

namespace mincard {

inline QString FormTitle(NormalForm form) {
  return form == NormalForm::Dnf ? QStringLiteral("Минимизация ДНФ")
                                 : QStringLiteral("Минимизация КНФ");
}

}  // namespace mincard
