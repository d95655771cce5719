// What the window says when the settings file cannot serve: one line on standard error
// and a note in the window's status bar, which follows a switch of language.
#pragma once

class QMainWindow;

namespace mincard {

// Tells the first trouble with the settings file of this run in the window, now when
// there was one already, else when it happens.
void NoteSettingsTrouble(QMainWindow& window);

}  // namespace mincard
