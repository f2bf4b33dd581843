// The grab's pictures on a real X server: the magnifier, the wheel and the
// bars reach the screen one picture pixel per device pixel at any scaling,
// and a pick from the magnifier's picture.
#include "tests/GrabX11Fixture.h"

namespace {

using namespace grab_x11_test;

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
  // A timeout is no answer of its own: the comparison below says what differs.
  (void)QTest::qWaitFor(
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

}  // namespace
