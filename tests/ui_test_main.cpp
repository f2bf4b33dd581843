// Entry point of the tests that need a QApplication. Every such test runs
// with its own empty home and config folder, never the user's.
//   --sources=a.cpp,b.cpp  only the tests those files define (TestSelection.h)
//   --private-bus          a session bus of the program's own, for the tests
//                          that serve a fake desktop portal on it
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "FakePortal.h"
#include "TestSelection.h"

namespace {

// Removes `option` from argv; true when it was there.
bool TakeOption(int& argc, char** argv, const char* option) {
  bool found = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0)
      found = true;
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  // Without an X server the X11 tests fall back to offscreen, where they fail
  // and say that they need one.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
      (qgetenv("QT_QPA_PLATFORM") == "xcb" && !qEnvironmentVariableIsSet("DISPLAY")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir bus;
  QProcess daemon;
  const bool privateBus = TakeOption(argc, argv, "--private-bus");
  if (privateBus && !fake_portal::UsePrivateSessionBus(bus, daemon)) {
    std::fprintf(stderr, "cannot start dbus-daemon\n");
    return 2;
  }
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
  int status = 0;
  {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Duskmoor"));
    QApplication::setApplicationName(QStringLiteral("Tintwright"));
    ::testing::InitGoogleTest(&argc, argv);
    if (!test_selection::SelectSources(argc, argv)) return 2;
    status = RUN_ALL_TESTS();
  }
  if (privateBus) {
    daemon.terminate();
    daemon.waitForFinished(3000);
  }
  return status;
}
