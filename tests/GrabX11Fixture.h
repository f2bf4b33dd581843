// The grab on a real X server: a window of our own showing known device
// pixels at a known place, and the window fixture that presses btnGrab and
// moves the real pointer with xdotool (tests/test_grab_x11*.cpp).
#pragma once

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtMath>
#include <functional>

#include "pictures/ColorWheel.h"
#include "pictures/DevicePixels.h"
#include "pictures/GradientBars.h"
#include "platform/ColorPortal.h"
#include "platform/Screen.h"
#include "sampling/Magnifier.h"
#include "tests/FakePortal.h"
#include "tests/WindowFixture.h"
#include "tests/X11Support.h"
#include "ui/ImageView.h"

namespace grab_x11_test {

// Device pixels shown one for one at a fixed place on the screen.
class ScreenPatch : public QWidget {
 public:
  static constexpr int kWidth = 200, kHeight = 160;  // device pixels
  PixelBuffer pixels{kWidth, kHeight};

  ScreenPatch() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

  // Shows the patch near the lower-right corner, clear of the main window.
  void place() {
    const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QSize logical(qRound(kWidth / dpr), qRound(kHeight / dpr));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setGeometry(QRect(screen.bottomRight() - QPoint(logical.width() + 20, logical.height() + 20), logical));
    show();
    raise();
    update();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    origin = QPoint(qRound(x() * dpr), qRound(y() * dpr));
    // Until the X server shows what we painted.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
          return platform::ScreenPixel(origin.x() + 3, origin.y() + 5) == FromPixel(pixels.at(3, 5));
        },
        3000));
  }
  TColor at(int x, int y) const { return FromPixel(pixels.at(x, y)); }

  QPoint origin;  // physical top-left corner

 protected:
  void paintEvent(QPaintEvent*) override {
    QImage image(reinterpret_cast<const uchar*>(pixels.pixels.data()), kWidth, kHeight, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter(this).drawImage(0, 0, image);
  }
};

inline bool Xdotool(const QStringList& args) {
  return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

using x11_test::ReadWithXclip;

class GrabX11 : public MainWindow {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server (xvfb-run)";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "needs xdotool";
    MainWindow::SetUp();
    w->move(0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
  }

  QPoint physical(QWidget* widget, QPoint local) const {
    const QPoint global = widget->mapToGlobal(local);
    return QPoint(qRound(global.x() * dpr), qRound(global.y() * dpr));
  }
  // Moves the pointer to `p` (physical) and waits until the X server has it there.
  bool movePointer(QPoint p) {
    return Xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}) &&
           QTest::qWaitFor([p] { return platform::Screen().cursorPos() == p; }, 3000);
  }
  void pointAtGrab() {
    auto* grab = find<QToolButton>("btnGrab");
    ASSERT_TRUE(movePointer(physical(grab, grab->rect().center())));
  }
  // The X server has the buttons `held` and the program has seen it.
  static bool ButtonsSeen(Qt::MouseButtons held) {
    return QTest::qWaitFor([held] { return QGuiApplication::mouseButtons() == held; }, 3000);
  }
  void pressGrab() {
    pointAtGrab();
    ASSERT_TRUE(Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(ButtonsSeen(Qt::LeftButton));
  }
  // The button comes up and the program has handled its release.
  void release() {
    ASSERT_TRUE(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(ButtonsSeen(Qt::NoButton));
  }
  // A sampling step has run with the pointer at `target` (physical).
  bool steppedAt(QPoint target) {
    return QTest::qWaitFor(
        [&] {
          return find<QLabel>("lblXPos")->text() == QString::number(target.x()) &&
                 find<QLabel>("lblYPos")->text() == QString::number(target.y());
        },
        3000);
  }
  // Holds the grab button, moves to `target` (physical) and releases once a
  // sampling step ran there (the readout is cleared first, so the step that
  // fills it is one of this grab's).
  void grabAt(QPoint target) {
    action("ClearZoomWindow1")->trigger();
    pressGrab();
    ASSERT_TRUE(find<QTimer>("Timer1")->isActive());
    ASSERT_TRUE(movePointer(target));
    ASSERT_TRUE(steppedAt(target));
    release();
    ASSERT_FALSE(find<QTimer>("Timer1")->isActive());
  }

  qreal dpr = 1;
  ScreenPatch patch;
};

}  // namespace grab_x11_test
