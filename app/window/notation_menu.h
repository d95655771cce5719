// The submenu "Запись ответов" (notationMenu) of the menu "Вид": the notation in which the
// window writes the answers, one of five exclusive entries (notationCardAction,
// notationPrimeAction, notationBarAction, notationLogicAction, notationCAction), each
// with a sample of its answers. The choice is kept for the next start, and
// taken again as the menu is made.
#pragma once

class QMenu;
class QWidget;

namespace mincard {

void AddNotationMenu(QWidget& window, QMenu& viewMenu);

}  // namespace mincard
