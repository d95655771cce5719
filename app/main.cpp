#include <QApplication>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TfmMinimizingCard window;
  window.show();
  return QApplication::exec();
}
