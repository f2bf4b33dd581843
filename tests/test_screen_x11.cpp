// The screen seam on a real X server: a window of our own paints known
// device pixels at a known place and the seam must read them back one for
// one. Runs twice, once unscaled and once with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include "platform/Screen.h"

namespace {

// Neighbouring device columns differ in every channel, so a copy that skips
// or smooths pixels cannot match.
TColor PatternColour(int dx, int dy) {
  return RGBToColor((dx * 37) & 0xFF, (dy * 53) & 0xFF, (dx & 1) ? 255 : 0);
}

class PatternWindow : public QWidget {
 public:
  PatternWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal dpr = devicePixelRatioF();
    QImage image(qRound(width() * dpr), qRound(height() * dpr), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, ToPixel(PatternColour(x, y)));
    image.setDevicePixelRatio(dpr);
    QPainter(this).drawImage(0, 0, image);
  }
};

class ScreenX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server (xvfb-run)";
    dpr_ = QGuiApplication::primaryScreen()->devicePixelRatio();
    window_.setGeometry(kLeft, kTop, 60, 40);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    // Physical top-left corner of the pattern (the screen's origin is 0, 0).
    origin_ = QPoint(qRound(kLeft * dpr_), qRound(kTop * dpr_));
    for (int i = 0; i < 100 && platform::ScreenPixel(origin_.x() + 7, origin_.y() + 3) != PatternColour(7, 3);
         ++i)
      QTest::qWait(20);
  }

  static constexpr int kLeft = 40, kTop = 30;
  PatternWindow window_;
  qreal dpr_ = 1;
  QPoint origin_;
};

TEST_F(ScreenX11, CopiesEveryPhysicalPixel) {
  // An odd start, so a copy that snaps to whole logical pixels would shift.
  const PixelBuffer block = platform::Screen().capture(origin_.x() + 5, origin_.y() + 3, 21, 9);
  ASSERT_EQ(block.width, 21);
  ASSERT_EQ(block.height, 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 21; ++x)
      ASSERT_EQ(FromPixel(block.at(x, y)), PatternColour(x + 5, y + 3))
          << x << "," << y << " at dpr " << dpr_;
  EXPECT_EQ(platform::ScreenPixel(origin_.x() + 11, origin_.y() + 1), PatternColour(11, 1));
}

TEST_F(ScreenX11, PointerPositionIsPhysical) {
  // xdotool places the pointer in the X server's own (physical) pixels.
  const QPoint target = origin_ + QPoint(13, 7);
  ASSERT_EQ(
      QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(target.x()),
                                                    QString::number(target.y())}),
      0);
  EXPECT_EQ(platform::Screen().cursorPos(), target);
  EXPECT_EQ(platform::ScreenPixel(target.x(), target.y()), PatternColour(13, 7));
}

TEST_F(ScreenX11, PixelsOutsideTheDesktopAreBlack) {
  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  const int right = qRound(desktop.width() * dpr_), bottom = qRound(desktop.height() * dpr_);
  struct Row {
    const char* name;
    int x, y;
  } rows[] = {{"left of the desktop", -3, origin_.y()},
              {"above the desktop", origin_.x(), -2},
              {"right of the desktop", right, 10},
              {"below the desktop", 10, bottom},
              {"far away", -100000, 100000}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(platform::ScreenPixel(r.x, r.y), 0);
  }
  // A block across the left edge: black outside, the desktop inside.
  window_.move(0, kTop);
  QTest::qWait(50);
  const int top = qRound(kTop * dpr_);
  for (int i = 0; i < 100 && platform::ScreenPixel(1, top) != PatternColour(1, 0); ++i) QTest::qWait(20);
  const PixelBuffer edge = platform::Screen().capture(-2, top, 5, 1);
  EXPECT_EQ(FromPixel(edge.at(0, 0)), 0);
  EXPECT_EQ(FromPixel(edge.at(1, 0)), 0);
  EXPECT_EQ(FromPixel(edge.at(2, 0)), PatternColour(0, 0));
  EXPECT_EQ(FromPixel(edge.at(4, 0)), PatternColour(2, 0));
  EXPECT_TRUE(platform::Screen().capture(0, 0, 0, 5).pixels.empty());
}

TEST_F(ScreenX11, ApplicationCursorAndWaylandSessions) {
  const QCursor cross(Qt::CrossCursor);
  platform::Screen().setApplicationCursor(&cross);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
  platform::Screen().setApplicationCursor(nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  platform::Screen().setApplicationCursor(nullptr);  // nothing of ours left to undo

  // Through XWayland the X server shows only its own clients.
  struct Row {
    const char* name;
    const char* sessionType;
    const char* waylandDisplay;
    bool portal;
  } rows[] = {{"plain X session", "x11", nullptr, false},
              {"Wayland session type", "wayland", nullptr, true},
              {"Wayland display set", nullptr, "wayland-0", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.sessionType ? qputenv("XDG_SESSION_TYPE", r.sessionType) : qunsetenv("XDG_SESSION_TYPE");
    r.waylandDisplay ? qputenv("WAYLAND_DISPLAY", r.waylandDisplay) : qunsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(platform::ScreenGrabNeedsPortal(), r.portal);
  }
  qunsetenv("XDG_SESSION_TYPE");
  qunsetenv("WAYLAND_DISPLAY");
}

}  // namespace
