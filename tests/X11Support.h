// What the tests under a real X server share: running the X tools, and a
// window manager started for a suite (in SetUpTestSuite, not for the whole
// test program, which holds other suites too).
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace x11_test {

// What another X client reads from the clipboard, while this process keeps
// serving it (the X clipboard is owned by a live program).
inline QString ReadWithXclip() {
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"),
              {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
  xclip.closeWriteChannel();
  for (int i = 0; i < 100 && !xclip.waitForFinished(20); ++i) QCoreApplication::processEvents();
  return QString::fromUtf8(xclip.readAllStandardOutput());
}

// Runs a command to its end while this process keeps serving its windows.
inline QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  QElapsedTimer clock;
  clock.start();
  while (!p.waitForFinished(10) && clock.elapsed() < 10000) QCoreApplication::processEvents();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A window manager names its check window on the root; the name outlives a
// manager that was stopped, so the window itself must still be there.
inline bool WindowManagerRunning() {
  const QString check =
      RunTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  const QString id = check.section(QLatin1Char('#'), 1).trimmed();
  if (!check.contains(QLatin1String("window id")) || id.isEmpty()) return false;
  QProcess probe;
  probe.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  return probe.waitForFinished(5000) && probe.exitCode() == 0;
}

// A window manager on the display the tests were given, from Start until
// Stop. Start with an empty name checks that none runs instead.
class WindowManager {
 public:
  ~WindowManager() { Stop(); }

  void Start(const QString& name) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "needs xdotool";
    if (name.isEmpty()) {
      ASSERT_FALSE(WindowManagerRunning()) << "a window manager runs on this display";
      return;
    }
    ASSERT_FALSE(QStandardPaths::findExecutable(name).isEmpty()) << "needs " << qPrintable(name);
    ASSERT_FALSE(WindowManagerRunning()) << "another window manager runs on this display";
    wm_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wm_.start(name, {QStringLiteral("--sm-disable")});
    ASSERT_TRUE(wm_.waitForStarted(5000)) << qPrintable(name);
    ASSERT_TRUE(QTest::qWaitFor(WindowManagerRunning, 10000)) << qPrintable(name) << " did not start";
    // It announces itself before it takes windows: a window mapped in
    // between is never shown. Ready once it frames a window of its own.
    QWidget probe;
    probe.resize(40, 30);
    bool framed = false;
    for (int attempt = 0; attempt < 10 && !framed; ++attempt) {
      probe.show();
      framed = QTest::qWaitFor([&] { return probe.frameGeometry().height() > probe.height(); }, 1000);
      probe.hide();
    }
    ASSERT_TRUE(framed) << qPrintable(name) << " frames no window";
  }

  void Stop() {
    if (wm_.state() == QProcess::NotRunning) return;
    wm_.terminate();
    if (!wm_.waitForFinished(5000)) wm_.kill();
  }

 private:
  QProcess wm_;
};

}  // namespace x11_test
