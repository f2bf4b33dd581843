// Entry point of the tests that need a QApplication. Every such test runs
// with its own empty home and config folder, never the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  // Without an X server the X11 tests fall back to offscreen, where they fail
  // and say that they need one.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
      (qgetenv("QT_QPA_PLATFORM") == "xcb" && !qEnvironmentVariableIsSet("DISPLAY")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Duskmoor"));
  QApplication::setApplicationName(QStringLiteral("Tintwright"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
