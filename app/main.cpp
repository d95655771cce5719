#include <QApplication>

#include "app/main_window.h"
#include "app/qt_translations.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  mincard::InstallQtTranslations(application);
  mincard::TfmMinimizingCard window;
  window.show();
  return QApplication::exec();
}
