// The name of the form being built: the window's title and the printed document's name,
// in the window's language.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/normal_form.h"

namespace mincard {

inline QString FormTitle(NormalForm form) {
  return form == NormalForm::Dnf ? QCoreApplication::translate("FormTitle", "Минимизация ДНФ")
                                 : QCoreApplication::translate("FormTitle", "Минимизация КНФ");
}

}  // namespace mincard
