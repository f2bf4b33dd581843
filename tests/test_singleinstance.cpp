#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

#include "platform/SingleInstance.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(base_.isValid());
    for (const char* sub : {"home", "config", "runtime"}) ASSERT_TRUE(QDir(base_.path()).mkpath(sub));
    // The copies never ask the network for a new version.
    ASSERT_TRUE(QDir(base_.path()).mkpath("config/Duskmoor"));
    QFile settings(base_.filePath("config/Duskmoor/Tintwright.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nCheckNewVersion=FALSE\n");
    settings.close();
    ASSERT_TRUE(QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // This process looks for the lock and socket where the children put them.
    oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), runtime());
  }
  void TearDown() override {
    for (auto& p : children_) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
    }
    if (oldRuntime_.isNull()) {
      qunsetenv("XDG_RUNTIME_DIR");
    } else {
      qputenv("XDG_RUNTIME_DIR", oldRuntime_);
    }
  }

  QString runtime() const { return base_.filePath("runtime"); }

  QProcess& start(const QStringList& args) {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", base_.filePath("home"));
    env.insert("XDG_CONFIG_HOME", base_.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", runtime());
    children_.push_back(std::make_unique<QProcess>());
    QProcess& p = *children_.back();
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral(TINTWRIGHT_EXE), args);
    EXPECT_TRUE(p.waitForStarted(5000)) << p.errorString().toStdString();
    return p;
  }

  // Waits until `holder` has taken the lock and answers on its socket. The
  // probe only asks once the lock file exists, so it never takes the lock
  // from under a copy that is still starting.
  ::testing::AssertionResult waitUntilAnswering(QProcess& holder) {
    const QString lockFile = runtime() + '/' + platform::SingleInstance::keyFor(TINTWRIGHT_EXE) + ".lock";
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
      if (holder.state() != QProcess::Running) return ::testing::AssertionFailure() << "the copy ended";
      if (QFileInfo::exists(lockFile)) {
        platform::SingleInstance probe(QStringLiteral(TINTWRIGHT_EXE));
        if (!probe.acquire()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the lock file exists but the probe took the lock";
      }
      QThread::msleep(50);
    }
    return ::testing::AssertionFailure() << "no copy answered";
  }

  QTemporaryDir base_;
  QByteArray oldRuntime_;
  std::vector<std::unique_ptr<QProcess>> children_;
};

TEST_F(SingleInstanceTest, KeyIgnoresLetterCaseButNotThePath) {
  const QString dir = base_.path();
  const QString key = platform::SingleInstance::keyFor(dir + "/bin/Tintwright");
  EXPECT_EQ(platform::SingleInstance::keyFor(dir + "/bin/TINTWRIGHT"), key);
  EXPECT_EQ(platform::SingleInstance::keyFor(dir + "/BIN/tintwright"), key);
  EXPECT_NE(platform::SingleInstance::keyFor(dir + "/other/tintwright"), key);
  EXPECT_TRUE(QRegularExpression("^tintwright-[0-9a-f]{16}$").match(key).hasMatch()) << key.toStdString();
}

TEST_F(SingleInstanceTest, LaterCopyInTheSameProcessActivatesTheFirst) {
  const QString exe = base_.filePath("bin/Tintwright");
  platform::SingleInstance first(exe);
  ASSERT_TRUE(first.acquire());
  QSignalSpy spy(&first, &platform::SingleInstance::activationRequested);

  platform::SingleInstance second(base_.filePath("bin/TINTWRIGHT"));
  EXPECT_FALSE(second.acquire());
  EXPECT_TRUE(spy.count() > 0 || spy.wait(5000));

  // Another executable path is not the same program.
  platform::SingleInstance other(base_.filePath("bin/other"));
  EXPECT_TRUE(other.acquire());
}

TEST_F(SingleInstanceTest, LockIsReleasedWithTheObject) {
  const QString exe = base_.filePath("bin/tintwright");
  {
    platform::SingleInstance first(exe);
    ASSERT_TRUE(first.acquire());
  }
  platform::SingleInstance again(exe);
  EXPECT_TRUE(again.acquire());
}

TEST_F(SingleInstanceTest, EmptyLockFileLeftByACrashDoesNotBlock) {
  // A copy that crashed while writing its lock leaves the file empty.
  const QString exe = base_.filePath("bin/tintwright");
  QFile left(runtime() + '/' + platform::SingleInstance::keyFor(exe) + ".lock");
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  left.close();
  platform::SingleInstance next(exe);
  EXPECT_TRUE(next.acquire());
  platform::SingleInstance later(exe);
  EXPECT_FALSE(later.acquire());  // and the next copy now answers in its turn
}

TEST_F(SingleInstanceTest, SilentHolderNeitherHangsNorLosesItsLock) {
  // A holder that took the lock but never listens: a later start gives up
  // after a bounded wait and must not break the living holder's lock.
  const QString exe = base_.filePath("bin/tintwright");
  QLockFile held(runtime() + '/' + platform::SingleInstance::keyFor(exe) + ".lock");
  ASSERT_TRUE(held.tryLock(0));
  platform::SingleInstance later(exe);
  EXPECT_FALSE(later.acquire());
  EXPECT_TRUE(held.isLocked());
  EXPECT_TRUE(QFileInfo::exists(held.fileName()));
}

TEST_F(SingleInstanceTest, RealCopiesOfTheProgram) {
  QProcess& a = start({});
  ASSERT_TRUE(waitUntilAnswering(a));

  // A plain second start hands over and ends with exit code 0.
  QProcess& b = start({});
  ASSERT_TRUE(b.waitForFinished(10000));
  EXPECT_EQ(b.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(b.exitCode(), 0);
  EXPECT_EQ(a.state(), QProcess::Running);

  // "/multi" and "/notray" skip the check.
  QProcess& c = start({"/multi"});
  QProcess& n = start({"/NoTray"});
  EXPECT_FALSE(c.waitForFinished(1500)) << "exit code " << c.exitCode();
  EXPECT_EQ(n.state(), QProcess::Running);

  // A crashed holder leaves its lock file behind; the next copy takes over.
  a.kill();
  ASSERT_TRUE(a.waitForFinished(5000));
  QProcess& d = start({});
  EXPECT_FALSE(d.waitForFinished(1500)) << "exit code " << d.exitCode();
  EXPECT_TRUE(waitUntilAnswering(d));
}

}  // namespace
