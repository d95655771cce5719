// F10 opens the window's first menu, as it does in the desktops' own programs; Alt and
// the underlined letter of a menu's title (the "&" of its caption) open that menu.
#pragma once

class QMainWindow;

namespace mincard {

void AddMenuKey(QMainWindow& window);

}  // namespace mincard
