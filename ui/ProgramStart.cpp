#include "ui/ProgramStart.h"

#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/SingleInstance.h"

int RunProgram(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  const StartOptions options = ParseCommandLine(args);

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tintwright"));
  QApplication::setOrganizationName(QStringLiteral("Duskmoor"));

  // A second copy of the same executable hands over to the first and ends
  // before it creates any window.
  platform::SingleInstance instance(QCoreApplication::applicationFilePath());
  if (options.singleInstance && !options.noTray && !instance.acquire()) return 0;

  QWidget w;
  QObject::connect(&instance, &platform::SingleInstance::activationRequested, &w, [&w] {
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    w.raise();
    w.activateWindow();
  });
  w.show();
  return app.exec();
}
