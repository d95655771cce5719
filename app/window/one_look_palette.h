// A window whose palette has the same colours whether or not the window is active is
// not repainted whole each time it gains or loses the activation: when the answers' box
// of the last step opens and closes, or any dialog. The price is that a selection keeps
// its colours in an inactive window.
#pragma once

#include <QPalette>

namespace mincard {

// The palette with its inactive colours replaced by its active ones.
QPalette WithOneLook(QPalette palette);

}  // namespace mincard
