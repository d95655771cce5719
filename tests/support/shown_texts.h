// Every text that a window shows its user, each with the control it stands on, for the
// tests of the window's languages; and the switch of the language that the tests make.
#pragma once

#include <QStringList>

#include "texts/language.h"

class QWidget;

// "object: kind: text" for every non-empty text of the widget and of everything in it,
// shown or hidden: window titles, captions, button, menu and action texts, tooltips and
// status tips, placeholders and typed texts, the items of combo boxes, and every item
// view's model data and header data.
QStringList ShownTexts(const QWidget& root);

// The texts that hold a Cyrillic letter.
QStringList CyrillicTexts(const QStringList& texts);

// True when no text holds a Cyrillic letter; otherwise each that does is written to the
// test's log, whole, one a line.
bool NoneCyrillic(const QStringList& texts);

// Installs the language's translations and delivers the events that the change posts,
// so that every window and dialog has its texts in it on return.
void SwitchLanguage(mincard::Language language);
