#include "ui/ProgramStart.h"

#include <QApplication>
#include <QWidget>

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.show();
  return app.exec();
}
