// "Run on Startup" as an autostart entry in a private config folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <stdexcept>

#include "platform/Autostart.h"

namespace {

class Autostart : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    QDir(platform::AutostartFolder()).removeRecursively();
    QFile::remove(platform::AutostartFolder());
  }
  static QString entryPath() { return platform::AutostartFolder() + QStringLiteral("/Tintwright.desktop"); }
  static QString readEntry() {
    QFile file(entryPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
  }
  static void writeEntry(const QByteArray& text) {
    QDir().mkpath(platform::AutostartFolder());
    QFile file(entryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
};

TEST_F(Autostart, FolderFollowsXdgConfigHome) {
  EXPECT_EQ(platform::AutostartFolder(),
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart"));
}

TEST_F(Autostart, OnWritesAValidEntryOffRemovesIt) {
  const QString program = QStringLiteral("/opt/Colour Tools/tintwright");
  EXPECT_FALSE(platform::IsRunOnStartup(QStringLiteral("Tintwright")));
  platform::SetRunOnStartup(QStringLiteral("Tintwright"), platform::RunOnStartupCommand(program), false);
  EXPECT_TRUE(platform::IsRunOnStartup(QStringLiteral("Tintwright")));
  const QString entry = readEntry();
  EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
  EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/Colour Tools/tintwright\" /autostart\n")))
      << entry.toStdString();

  // The desktop's own validator accepts what was written.
  QProcess validate;
  validate.start(QStringLiteral("desktop-file-validate"), {entryPath()});
  ASSERT_TRUE(validate.waitForFinished(30000)) << "desktop-file-validate did not run";
  EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();

  platform::SetRunOnStartup(QStringLiteral("Tintwright"), QString(), true);
  EXPECT_FALSE(QFile::exists(entryPath()));
  EXPECT_FALSE(platform::IsRunOnStartup(QStringLiteral("Tintwright")));
  // Removing what is not there passes silently.
  EXPECT_NO_THROW(platform::SetRunOnStartup(QStringLiteral("Tintwright"), QString(), true));
}

TEST_F(Autostart, ExecQuotesThePathAsDesktopEntriesNeed) {
  struct Row {
    const char* name;
    const char* path;
    const char* exec;
  };
  const Row rows[] = {
      {"plain", "/usr/bin/tintwright", R"("/usr/bin/tintwright" /autostart)"},
      {"space", "/home/a b/tintwright", R"("/home/a b/tintwright" /autostart)"},
      {"double quote", "/x/\"q\"/tw", R"("/x/\\"q\\"/tw" /autostart)"},
      {"dollar and backtick", "/x/$HOME/`id`", R"("/x/\\$HOME/\\`id\\`" /autostart)"},
      {"backslash", "/x/a\\b", R"("/x/a\\\\b" /autostart)"},
      {"percent is no field code", "/x/100%/tw", R"("/x/100%%/tw" /autostart)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::RunOnStartupCommand(QString::fromUtf8(row.path)), QString::fromUtf8(row.exec));
  }
}

TEST_F(Autostart, AnEntryWrittenByAnyoneElseCountsUnlessHidden) {
  writeEntry("[Desktop Entry]\nType=Application\nName=Tintwright\nExec=tintwright\n");
  EXPECT_TRUE(platform::IsRunOnStartup(QStringLiteral("Tintwright")));
  writeEntry("[Desktop Entry]\nType=Application\nName=Tintwright\nExec=tintwright\nHidden = true\n");
  EXPECT_FALSE(platform::IsRunOnStartup(QStringLiteral("Tintwright")));
  EXPECT_FALSE(platform::IsRunOnStartup(QStringLiteral("Other")));
}

TEST_F(Autostart, AFailedWriteSaysWhichEntry) {
  // A file where the folder belongs: no write can succeed, not even as root.
  QDir().mkpath(QFileInfo(platform::AutostartFolder()).path());
  QFile blocker(platform::AutostartFolder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  try {
    platform::SetRunOnStartup(QStringLiteral("Tintwright"), QStringLiteral("\"/x\" /autostart"), false);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for 'Tintwright'");
  }
  EXPECT_FALSE(platform::IsRunOnStartup(QStringLiteral("Tintwright")));
}

}  // namespace
