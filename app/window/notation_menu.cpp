/*
 * Builds an exclusive submenu from one table of notations and ties it to the choice held behind
 * ShownNotation and SetShownNotation. Each action carries its notation as an integer, from which
 * its caption is written at the start and again at every language switch. The stored choice is
 * taken before the actions are made, because their check marks are set from it.
 */
#include "app/window/notation_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <array>

#include "app/language/window_language.h"
#include "app/texts/shown_notation.h"

namespace mincard {

namespace {

struct Entry {
  Notation Value;
  const char* Name;  // the object name
};

constexpr std::array<Entry, 5> kEntries{{{Notation::Card, "notationCardAction"},
                                         {Notation::Prime, "notationPrimeAction"},
                                         {Notation::Bar, "notationBarAction"},
                                         {Notation::Logic, "notationLogicAction"},
                                         {Notation::C, "notationCAction"}}};

// The entry's caption: its name and a sample answer written in it.
QString Caption(Notation notation) {
  // A single "&" marks the access key and "&&" shows one ampersand, so "!A&&&&B" would be needed
  // to show two.
  switch (notation) {
    case Notation::Card:
      return QCoreApplication::translate("NotationMenu", "&Как на карте: ^A&& B v  A&& C");
    case Notation::Prime:
      return QCoreApplication::translate("NotationMenu", "Со &штрихами: A'B + AC");
    case Notation::Bar:
      return QCoreApplication::translate("NotationMenu", "С &чертой: ĀB ∨ AC");
    case Notation::Logic:
      return QCoreApplication::translate("NotationMenu", "Знаками &логики: ¬A∧B ∨ A∧C");
    case Notation::C:
      return QCoreApplication::translate("NotationMenu", "Как в &программах: !A&&B | A&&C");
  }
  return {};
}

void ShowTexts(QMenu& menu) {
  menu.setTitle(QCoreApplication::translate("NotationMenu", "&Запись ответов"));
  for (QAction* action : menu.actions()) {
    action->setText(Caption(static_cast<Notation>(action->data().toInt())));
  }
}

}  // namespace

void AddNotationMenu(QWidget& window, QMenu& viewMenu) {
  TakeStoredNotation();
  auto* menu = new QMenu(&window);
  menu->setObjectName(QStringLiteral("notationMenu"));
  auto* group = new QActionGroup(menu);
  for (const Entry& entry : kEntries) {
    // The caption stays empty until ShowTexts, which needs the data set below.
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(entry.Name));
    action->setCheckable(true);
    action->setChecked(entry.Value == ShownNotation());
    action->setData(static_cast<int>(entry.Value));
    group->addAction(action);
    const Notation notation = entry.Value;
    // A toggled signal would also come from the entry that the group unchecks; triggered comes
    // from the chosen one alone.
    QObject::connect(action, &QAction::triggered, menu, [notation] { SetShownNotation(notation); });
  }
  viewMenu.addSeparator();
  viewMenu.addMenu(menu);
  ShowTexts(*menu);
  // With the menu as context the connection ends with it, so the captured pointer is not used
  // after its deletion.
  QObject::connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, menu,
                   [menu] { ShowTexts(*menu); });
}

}  // namespace mincard
