// Qt's own texts (dialog buttons, the file and colour dialogs, the input box) in
// Russian, as the rest of the program speaks.
#pragma once

class QCoreApplication;

namespace mincard {

// Loads Qt's Russian translations into the application; false when they cannot be
// found, and Qt's texts stay English.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace mincard
