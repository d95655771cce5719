// What the window says when the settings file cannot serve: one line on standard error
// and a note in the window's status bar, which follows a switch of language.
#pragma once

class QMainWindow;

namespace mincard {

// Tells the first trouble with each settings file of this run in the window, now for
// those found already, else when they happen.
void NoteSettingsTrouble(QMainWindow& window);

}  // namespace mincard
