// The grab and the magnifier on a real X server, through the real button
// and the real pointer: a window of our own shows known device pixels at a
// known place, xdotool presses btnGrab and moves the pointer there. The
// program runs twice, unscaled and with QT_SCALE_FACTOR=2, and every
// expectation is in physical pixels.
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
#include "ui/ImageView.h"

namespace {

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

bool Xdotool(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }

QString ReadWithXclip() {
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"),
              {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
  xclip.closeWriteChannel();
  for (int i = 0; i < 100 && !xclip.waitForFinished(20); ++i) QCoreApplication::processEvents();
  return QString::fromUtf8(xclip.readAllStandardOutput());
}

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

TEST_F(GrabX11, SamplesThePixelOrTheBlockUnderThePointer) {
  const TColor black = 0, white = 0xFFFFFF, teal = RGBToColor(12, 200, 77);
  struct Row {
    const char* name;
    const char* averaging;
    TColor fill;
    QPoint special;  // one pixel of its own colour
    TColor specialColour;
    QPoint pointer;  // in patch device pixels
    TColor expected;
  } rows[] = {
      {"single pixel", "Off1", black, {21, 17}, teal, {21, 17}, teal},
      {"3x3, eight black and one white",
       "N3x3Average1",
       black,
       {20, 20},
       white,
       {21, 21},
       RGBToColor(28, 28, 28)},
      {"5x5, 24 black and one white",
       "N5x5Average1",
       black,
       {20, 20},
       white,
       {22, 18},
       RGBToColor(10, 10, 10)},
      {"uniform 5x5", "N5x5Average1", teal, {0, 0}, teal, {40, 40}, teal},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FillBuffer(patch.pixels, r.fill);
    patch.pixels.at(r.special.x(), r.special.y()) = ToPixel(r.specialColour);
    patch.place();
    action(r.averaging)->trigger();
    grabAt(patch.origin + r.pointer);
    EXPECT_EQ(colour(), r.expected);
    EXPECT_EQ(edit("edtRed")->text().toInt(), GetRValue(r.expected));  // every view follows
  }
}

TEST_F(GrabX11, TakesThePhysicalColumnUnderThePointer) {
  // Neighbouring device columns differ in every channel: a grab that skips
  // every second device pixel or smooths them cannot match.
  for (int y = 0; y < ScreenPatch::kHeight; ++y)
    for (int x = 0; x < ScreenPatch::kWidth; ++x)
      patch.pixels.at(x, y) = ToPixel(RGBToColor((x * 37) & 0xFF, 90, (x & 1) ? 255 : 0));
  patch.place();
  for (const int column : {41, 42, 43}) {
    SCOPED_TRACE(column);
    grabAt(patch.origin + QPoint(column, 50));
    EXPECT_EQ(colour(), patch.at(column, 50));
  }
}

TEST_F(GrabX11, AutoCopyPutsTheCodeWhereOtherProgramsReadIt) {
  FillBuffer(patch.pixels, RGBToColor(30, 144, 255));
  patch.place();
  find<QComboBox>("cbxDisplay")->setCurrentIndex(0);
  action("AutoColorCopyafterGrab1")->trigger();
  ASSERT_TRUE(action("AutoColorCopyafterGrab1")->isChecked());
  grabAt(patch.origin + QPoint(10, 10));
  EXPECT_EQ(ReadWithXclip(), QStringLiteral("#1E90FF"));
}

// Each screen pixel a colour of its own: red and green count columns and rows.
void Numbered(ScreenPatch& patch) {
  for (int y = 0; y < ScreenPatch::kHeight; ++y)
    for (int x = 0; x < ScreenPatch::kWidth; ++x) patch.pixels.at(x, y) = ToPixel(RGBToColor(x, y, 99));
}

// Where a view of the window lies on the screen, in device pixels.
QRect OnScreen(const ImageView* view) {
  const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
  const qreal ratio = view->devicePixelRatioF();
  const QPoint window = view->window()->mapToGlobal(QPoint(0, 0));
  const DeviceSpan x = DeviceSpanOf(at.x(), view->width(), ratio);
  const DeviceSpan y = DeviceSpanOf(at.y(), view->height(), ratio);
  return QRect(qRound(window.x() * ratio) + x.start, qRound(window.y() * ratio) + y.start, x.length,
               y.length);
}

// The screen shows `expected` at `place` once the window has painted it.
::testing::AssertionResult ShownAt(const QRect& place, const PixelBuffer& expected) {
  PixelBuffer shown;
  QTest::qWaitFor(
      [&] {
        shown = platform::Screen().capture(place.x(), place.y(), place.width(), place.height());
        return shown.pixels == expected.pixels;
      },
      3000);
  if (shown.width != expected.width || shown.height != expected.height)
    return ::testing::AssertionFailure() << "sizes differ";
  int differing = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      if (shown.at(x, y) != expected.at(x, y) && differing++ == 0) first = QPoint(x, y);
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differing << " pixels differ, the first at " << first.x() << "," << first.y();
}

// The magnifier's picture reaches the screen one picture pixel per device
// pixel at any scaling: at zoom 1 the screen 1 : 1 with a one-pixel cross
// (38 pixels inverted, the centre twice), at zoom 4 blocks of about 4 x 4
// device pixels.
TEST_F(GrabX11, MagnifierIsDrawnInScreenPixels) {
  Numbered(patch);
  patch.place();
  const QPoint pointer = patch.origin + QPoint(100, 80);
  auto* magnifier = find<ImageView>("imgMagnifier");
  struct Row {
    const char* name;
    const char* zoomItem;
    const char* crosshairItem;
    int zoom, mode;
    std::size_t inverted;
  } rows[] = {
      {"zoom 1, cross", "Zoom1X1", "Cross1", 1, kCrosshairCross, 38},
      {"zoom 4, cross", "Zoom4X1", "Cross1", 4, kCrosshairCross, 38},
      {"zoom 4, rectangle", "Zoom4X1", "Rectangle1", 4, kCrosshairRectangle, 20},
      {"zoom 7, none", "Zoom7X1", "None1", 7, kCrosshairNone, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    action(r.zoomItem)->trigger();
    action(r.crosshairItem)->trigger();
    grabAt(pointer);
    const QRect place = OnScreen(magnifier);
    ASSERT_GE(place.width(), qFloor(magnifier->width() * dpr));
    // What the magnifier must show: the block around the pointer (the same
    // screen, unchanged since), enlarged by the core's arithmetic.
    const CaptureSize size = MagnifierCaptureSize(place.width(), place.height(), r.zoom);
    const PixelBuffer around = platform::Screen().capture(
        CaptureLeft(pointer.x(), size), CaptureTop(pointer.y(), size), size.width, size.height);
    PixelBuffer plain(place.width(), place.height()), expected(place.width(), place.height());
    RenderMagnifier(around, plain, r.zoom, kCrosshairNone);
    RenderMagnifier(around, expected, r.zoom, r.mode);
    EXPECT_TRUE(ShownAt(place, expected));
    const PixelBuffer shown = platform::Screen().capture(place.x(), place.y(), place.width(), place.height());
    std::size_t inverted = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i)
      inverted += shown.pixels[i] == (plain.pixels[i] ^ 0x00FFFFFFu);
    EXPECT_EQ(inverted, r.inverted) << "on a picture of " << place.width() << " x " << place.height();
  }
  EXPECT_EQ(find<QLabel>("lblXPos")->text(), QString::number(pointer.x()));
}

// The wheel and the seven bars are built at the size of the device pixels
// they cover and shown unscaled.
TEST_F(GrabX11, WheelAndBarsAreDrawnInScreenPixels) {
  setCode(0, "#3080C0");
  const int R = 0x30, G = 0x80, B = 0xC0;
  const int H = bar("ScrollBarHue")->value(), S = bar("ScrollBarSaturation")->value(),
            V = bar("ScrollBarValue")->value();
  struct Row {
    const char* view;
    std::function<void(PixelBuffer&)> paint;
  } rows[] = {
      {"imgColorWheel",
       [&](PixelBuffer& p) {
         WheelPicture wheel;
         wheel.UpdateCircle(p.width, p.height, V);
         p = wheel.picture;
       }},
      {"imgRed", [&](PixelBuffer& p) { PaintRGBBar(kBarRed, p, R, G, B); }},
      {"imgGreen", [&](PixelBuffer& p) { PaintRGBBar(kBarGreen, p, R, G, B); }},
      {"imgBlue", [&](PixelBuffer& p) { PaintRGBBar(kBarBlue, p, R, G, B); }},
      {"imgBrightness", [&](PixelBuffer& p) { PaintAlphaBar(p, R, G, B); }},
      {"imgHue", [&](PixelBuffer& p) { PaintHSVBar(kBarHue, p, H, S, V); }},
      {"imgSatur", [&](PixelBuffer& p) { PaintHSVBar(kBarSaturation, p, H, S, V); }},
      {"imgValue", [&](PixelBuffer& p) { PaintHSVBar(kBarValue, p, H, S, V); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.view);
    const auto* view = find<ImageView>(r.view);
    const QRect place = OnScreen(view);
    EXPECT_GE(place.height(), qFloor(view->height() * dpr));  // never the logical size scaled up
    PixelBuffer expected(place.width(), place.height());
    r.paint(expected);
    EXPECT_TRUE(ShownAt(place, expected));
  }
}

TEST_F(GrabX11, PickFromThePictureAndItsUndoEntries) {
  Numbered(patch);
  patch.place();
  action("Zoom4X1")->trigger();
  action("Cross1")->trigger();
  const TColor before = colour();
  grabAt(patch.origin + QPoint(100, 80));
  const TColor grabbed = colour();
  ASSERT_EQ(grabbed, patch.at(100, 80));
  // With the real pointer, on the screen pixel right of the cross's centre.
  const QRect place = OnScreen(find<ImageView>("imgMagnifier"));
  const CaptureSize size = MagnifierCaptureSize(place.width(), place.height(), 4);
  const int sx = place.width() / size.width, sy = place.height() / size.height;
  const QPoint centre((2 * (size.width / 2) + 1) * sx / 2, (2 * (size.height / 2) + 1) * sy / 2);
  ASSERT_TRUE(movePointer(place.topLeft() + centre + QPoint(1, 0)));
  ASSERT_TRUE(Xdotool({QStringLiteral("click"), QStringLiteral("1")}));
  const TColor picked = InvertColor(grabbed);  // a point on the cross
  EXPECT_TRUE(QTest::qWaitFor([&] { return colour() == picked; }, 3000));
  // The picked colour itself was recorded on release, above the grabbed one.
  action("UndoColorChange1")->trigger();
  EXPECT_EQ(colour(), picked);
  action("UndoColorChange1")->trigger();
  EXPECT_EQ(colour(), grabbed);
  action("UndoColorChange1")->trigger();
  EXPECT_EQ(colour(), before);
}

// Any button starts the grab and its release ends it; no menu opens from
// the grab button, since a menu would take the release.
TEST_F(GrabX11, EveryButtonStartsAndEndsTheGrabWithoutAMenu) {
  FillBuffer(patch.pixels, RGBToColor(40, 90, 140));
  patch.place();
  for (const char* button : {"1", "2", "3"}) {
    SCOPED_TRACE(button);
    setCode(0, "#204060");
    pointAtGrab();
    ASSERT_TRUE(Xdotool({QStringLiteral("mousedown"), QLatin1String(button)}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QTimer>("Timer1")->isActive(); }, 3000));
    ASSERT_TRUE(movePointer(patch.origin + QPoint(10, 10)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return colour() == RGBToColor(40, 90, 140); }, 3000));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(Xdotool({QStringLiteral("mouseup"), QLatin1String(button)}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !find<QTimer>("Timer1")->isActive(); }, 3000));
    EXPECT_FALSE(w->mainMenu()->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

// A release that never reaches the grab button (here a menu holds the
// mouse) still ends the grab: the swatch stops following the pointer.
TEST_F(GrabX11, NoGrabOutlivesItsButton) {
  FillBuffer(patch.pixels, RGBToColor(40, 90, 140));
  patch.place();
  pressGrab();
  ASSERT_TRUE(QTest::qWaitFor([&] { return find<QTimer>("Timer1")->isActive(); }, 3000));
  w->mainMenu()->popup(w->mapToGlobal(QPoint(20, 20)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->mainMenu()->isVisible(); }, 3000));
  ASSERT_TRUE(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !find<QTimer>("Timer1")->isActive(); }, 3000));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  w->mainMenu()->hide();
}

// Escape ends the grab as if it never was: the colour from before it, and
// no undo entry; the release that follows changes nothing.
TEST_F(GrabX11, EscapeEndsTheGrabAndRestoresTheColour) {
  FillBuffer(patch.pixels, RGBToColor(40, 90, 140));
  patch.place();
  setCode(0, "#204060");
  setCode(0, "#112233");
  const TColor before = colour();
  const auto undo = w->history().undocolor();
  action("AutoColorCopyafterGrab1")->trigger();
  platform::SetClipboardText(QStringLiteral("untouched"));
  pressGrab();
  ASSERT_TRUE(movePointer(patch.origin + QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return colour() == RGBToColor(40, 90, 140); }, 3000));
  ASSERT_TRUE(Xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !find<QTimer>("Timer1")->isActive(); }, 3000));
  EXPECT_EQ(colour(), before);
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("#112233"));
  EXPECT_EQ(w->history().undocolor(), undo);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  release();
  EXPECT_EQ(colour(), before);
  EXPECT_EQ(w->history().undocolor(), undo);
  EXPECT_EQ(ReadWithXclip(), QStringLiteral("untouched"));
}

TEST_F(GrabX11, QuickPressAndReleaseKeepsTheColourButRecordsIt) {
  FillBuffer(patch.pixels, RGBToColor(1, 2, 3));
  patch.place();
  setCode(0, "#204060");
  const TColor before = colour();
  pointAtGrab();
  ASSERT_TRUE(Xdotool(
      {QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mouseup"), QStringLiteral("1")}));
  // The press recorded the colour; the release is handled once the buttons
  // are up again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->history().undocolor()[0] == before; }, 3000));
  ASSERT_TRUE(ButtonsSeen(Qt::NoButton));
  EXPECT_EQ(colour(), before);
  EXPECT_EQ(w->history().undocolor()[0], before);
  EXPECT_FALSE(find<QTimer>("Timer1")->isActive());
}

TEST_F(GrabX11, DuringAGrabTheCursorIsTheEyedropperAndSlotsShowNoHints) {
  FillBuffer(patch.pixels, 0);
  patch.place();
  QWidget* slot = find<QWidget>("mempan1");
  slot->setToolTip(QStringLiteral("slot hint"));
  auto hintShown = [&] {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), slot->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(slot, &help);
    return QToolTip::isVisible();
  };
  pressGrab();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
  EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 31));
  EXPECT_FALSE(hintShown());
  EXPECT_TRUE(find<QTimer>("Timer1")->isActive());
  EXPECT_EQ(find<QTimer>("Timer1")->interval(), 100);
  release();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(hintShown());
  EXPECT_FALSE(find<QTimer>("Timer1")->isActive());  // no work at all while idle
  QToolTip::hideText();
}

// On a Wayland desktop the press asks the desktop's picker.
class PortalGrab : public GrabX11 {
 protected:
  void SetUp() override {
    qputenv("WAYLAND_DISPLAY", "wayland-tintwright-test");
    GrabX11::SetUp();
  }
  void TearDown() override {
    fake_portal::StopServing();
    qunsetenv("WAYLAND_DISPLAY");
    GrabX11::TearDown();
  }
  // One press and release of the grab button, and the portal's one answer.
  void pressAndRelease() {
    auto* portal = w->findChild<platform::ColorPortal*>();
    ASSERT_NE(portal, nullptr);
    QSignalSpy picked(portal, &platform::ColorPortal::colorPicked);
    QSignalSpy cancelled(portal, &platform::ColorPortal::cancelled);
    QSignalSpy failed(portal, &platform::ColorPortal::failed);
    pressGrab();
    release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.size() + cancelled.size() + failed.size() > 0; }, 5000));
    // The window handled the answer before the spies saw it; no other follows.
    EXPECT_FALSE(portal->busy());
    EXPECT_EQ(picked.size() + cancelled.size() + failed.size(), 1);
  }
  fake_portal::FakePortal fake;
};

TEST_F(PortalGrab, AnswerIsAnOutsideChangeWithUndoAndAutoCopy) {
  fake.red = 0.2, fake.green = 0.4, fake.blue = 1.0;
  fake_portal::Serve(fake);
  setCode(0, "#204060");
  const TColor before = colour();
  action("AutoColorCopyafterGrab1")->trigger();
  pressAndRelease();
  EXPECT_EQ(fake.calls, 1);
  EXPECT_EQ(fake.seenParent, QStringLiteral("x11:%1").arg(w->winId(), 0, 16));
  EXPECT_EQ(colour(), RGBToColor(51, 102, 255));
  EXPECT_EQ(w->history().undocolor()[0], before);
  EXPECT_EQ(ReadWithXclip(), QStringLiteral("#3366FF"));
  EXPECT_FALSE(find<QTimer>("Timer1")->isActive());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PortalGrab, RefusalOrMissingPortalChangesNothingAndSaysSoOnce) {
  setCode(0, "#204060");
  const TColor before = colour();
  fake.response = 2;
  fake_portal::Serve(fake);
  pressAndRelease();
  EXPECT_EQ(colour(), before);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], QStringLiteral("The desktop refused to pick a colour from the screen."));

  fake_portal::StopServing();
  pressAndRelease();
  EXPECT_EQ(colour(), before);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[1].contains(QStringLiteral("not available")));

  fake.response = 1;  // the user closed the picker: nothing to say
  fake_portal::Serve(fake);
  pressAndRelease();
  EXPECT_EQ(colour(), before);
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

}  // namespace
