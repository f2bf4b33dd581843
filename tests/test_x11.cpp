// The clipboard as other programs on a real X server see it, and the swatch
// as the screen shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include "app/SettingsTable.h"
#include "platform/Clipboard.h"
#include "platform/Screen.h"
#include "platform/SettingsStore.h"
#include "tests/X11Support.h"
#include "ui/ProgramStart.h"
#include "ui/fmColor.h"

namespace {

using x11_test::ReadWithXclip;

void WriteWithXclip(const QString& text) {
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"),
              {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
  xclip.write(text.toUtf8());
  xclip.closeWriteChannel();
  xclip.waitForFinished(2000);
}

class X11 : public ::testing::Test {
 protected:
  void SetUp() override {
    // These must run wherever the suite runs (CI starts Xvfb): never skip.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "needs an X server (run under xvfb-run)";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) << "needs xclip";
    // The version check at start would wait on the network and a message box.
    platform::SettingsStore store;
    store.writeBool(QString::fromLatin1(setting::kCheckNewVersion), false);
    store.flush();
  }
};

TEST_F(X11, CopyButtonPutsTheCodeWhereOtherProgramsReadIt) {
  TfrmColorPick w;
  w.show();
  auto* code = w.findChild<QLineEdit*>(QStringLiteral("edtColor"));
  ASSERT_NE(code, nullptr);
  code->setText(QStringLiteral("#1E90FF"));
  w.findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
  EXPECT_EQ(ReadWithXclip(), QStringLiteral("#1E90FF"));
}

// What the desktop's task bar and window list show: the caption alone.
TEST_F(X11, TheDesktopSeesTheCaptionAlone) {
  SetApplicationIdentity();
  TfrmColorPick w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(w.winId()), QStringLiteral("_NET_WM_NAME")});
  ASSERT_TRUE(xprop.waitForFinished(5000));
  EXPECT_EQ(xprop.readAllStandardOutput().trimmed().toStdString(),
            "_NET_WM_NAME(UTF8_STRING) = \"Tintwright " + w.version.toStdString() + "\"");
}

TEST_F(X11, TextFromAnotherProgramCanBeRead) {
  WriteWithXclip(QStringLiteral("200,100,50"));
  QString seen;
  for (int i = 0; i < 50 && seen.isEmpty(); ++i) {
    QTest::qWait(20);
    seen = platform::ClipboardText();
  }
  EXPECT_EQ(seen, QStringLiteral("200,100,50"));
}

// While a slider is dragged the swatch shows each new colour as soon as the
// slider's change is handled, before the event loop runs again (the drag's
// next move may be waiting there already).
TEST_F(X11, TheSwatchIsOnScreenWhenASliderChangeReturns) {
  TfrmColorPick w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const qreal dpr = w.devicePixelRatio();
  const QPoint corner = w.findChild<QWidget*>(QStringLiteral("imgPanel"))->mapToGlobal(QPoint(2, 2)) * dpr;
  auto shown = [&] { return FromPixel(platform::Screen().capture(corner.x(), corner.y(), 1, 1).pixels[0]); };
  QTRY_COMPARE(shown(), w.currentColor());
  auto* red = w.findChild<QScrollBar*>(QStringLiteral("ScrollBarRed"));
  for (int value : {10, 200, 0}) {
    SCOPED_TRACE(value);
    red->setValue(value);  // as a drag step delivers it; no events run after it
    EXPECT_EQ(GetRValue(w.currentColor()), value);
    EXPECT_EQ(shown(), w.currentColor());
  }
}

}  // namespace
