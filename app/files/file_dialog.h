// The program's file dialogs list a folder without reading its files. Qt's file model
// asks the icon provider for each file's icon and type, and Qt's provider guesses both
// from the file's content: a file such as /proc/kmsg then blocks the window for good.
#pragma once

class QFileDialog;

namespace mincard {

// Makes the dialog list files by what the file system says of them alone (a drive, a
// folder, a file, a link): Qt's own widget dialog, whatever the desktop, with icons and
// types that never open a file. Called before anything selects a file in it.
void ListWithoutReading(QFileDialog& dialog);

// The same for the file lists inside the dialogs that Qt makes itself (the print dialog's
// completion of a file name, its "..." file dialog): each list gets those icons and types
// when its window is shown, before it lists anything. The first call does it for the
// rest of the run; later calls do nothing.
void ListQtsFileModelsWithoutReading();

}  // namespace mincard
