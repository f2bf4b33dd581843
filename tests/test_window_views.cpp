// Gradient bars, the colour wheel and the three layouts, through the real
// widgets of the window.
#include <QLabel>
#include <map>

#include "pictures/DevicePixels.h"
#include "tests/WindowFixture.h"
#include "ui/ImageView.h"

namespace {

// Reads the view's own image rather than a screen grab; y defaults to the top row.
TColor PixelAt(const ImageView* view, int x, int y = 0) {
  return FromPixel(static_cast<std::uint32_t>(view->image().pixel(x, y)));
}

// A press or release of `button`, or a move with `button` held.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  // A release reports no buttons held, while presses and moves report the button as held. The
  // event's own button is NoButton for a move, as Qt gives it for moves.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                    held, Qt::NoModifier);
  // sendEvent delivers synchronously, so the checks that follow already see the result.
  QApplication::sendEvent(target, &event);
}

// The defaulted operator== lets two whole snapshots be compared with map equality.
struct Place {
  QRect geometry;
  bool hidden;
  friend bool operator==(const Place&, const Place&) = default;
};

// Every named control's place and whether it is hidden, for round trips.
std::map<QString, Place> Snapshot(const QWidget* window) {
  std::map<QString, Place> places;
  // Only named children that are not windows are recorded, so popups and dialogs stay out. A later
  // child with the same name overwrites an earlier one.
  for (const QWidget* child : window->findChildren<QWidget*>())
    if (!child->objectName().isEmpty() && !child->isWindow())
      places[child->objectName()] = {child->geometry(), child->isHidden()};
  // The window size goes in under a key no control uses, so a size change also breaks the
  // equality.
  places["(client area)"] = {QRect(QPoint(), window->size()), false};
  return places;
}

}  // namespace

TEST_F(MainWindow, GradientBarsFollowTheColourAndSkipRepeats) {
  setCode(0, "#0A141E");
  const auto* red = find<ImageView>("imgRed");
  const auto* alpha = find<ImageView>("imgBrightness");
  EXPECT_EQ(PixelAt(red, 0), RGBToColor(0, 20, 30));
  EXPECT_EQ(PixelAt(red, 104, 4), RGBToColor(252, 20, 30));
  // 12 of 255 over white leaves 255 − 12 × (255 − channel) / 255, rounded. For red 10 that is 255
  // − 12 × 245 / 255 ≈ 243.5, close to the expected 243.
  EXPECT_EQ(PixelAt(alpha, 5), RGBToColor(243, 244, 244));  // 12 of 255 over a white stripe
  // At x = 104 the value bar scales the colour so that its largest channel reaches 252: 30 × 8.4 =
  // 252, so 10 becomes 84 and 20 becomes 168.
  EXPECT_EQ(PixelAt(find<ImageView>("imgValue"), 104), RGBToColor(84, 168, 252));

  setCode(0, "#000000");
  // cacheKey changes whenever the image is replaced, so an unchanged key shows that no redraw
  // happened.
  const qint64 before = red->image().cacheKey();
  bar("ScrollBarHue")->setValue(100);  // the colour stays black: nothing to redraw
  EXPECT_EQ(red->image().cacheKey(), before);

  action("UseAlphaChannels1")->trigger();  // brightness mode: a plain grey ramp
  EXPECT_EQ(PixelAt(alpha, 104), RGBToColor(252, 252, 252));
}

TEST_F(MainWindow, GradientBarsFollowAnOutsideChangeBackToTheColourBeforeTheLatestChange) {
  setCode(0, "#0A141E");
  // Red moves to 40. Setting the code back to #0A141E must still redraw, even though it equals the
  // colour before the latest change.
  bar("ScrollBarRed")->setValue(40);  // a channel change: the colour before it was #0A141E
  setCode(0, "#0A141E");              // and straight back to it from outside
  ASSERT_EQ(w->currentColor(), RGBToColor(10, 20, 30));
  // The green bar at x = 0 shows red 10 and blue 30 again, not red 40.
  EXPECT_EQ(PixelAt(find<ImageView>("imgGreen"), 0), RGBToColor(10, 0, 30));
}

TEST_F(MainWindow, WheelRebuiltOnlyWhenTheValueMoves) {
  setCode(0, "#FF0000");
  auto* wheel = find<ImageView>("imgColorWheel");
  // At full value the top centre of the wheel is red, and the centre, at (51, 51), is white.
  EXPECT_EQ(PixelAt(wheel, 51, 0), RGBToColor(255, 0, 0));
  EXPECT_EQ(PixelAt(wheel, 51, 51), RGBToColor(255, 255, 255));
  const qint64 built = wheel->image().cacheKey();
  bar("ScrollBarHue")->setValue(200);
  bar("ScrollBarSaturation")->setValue(100);
  // Hue and saturation leave the wheel's picture alone; only a change of value rebuilds it.
  EXPECT_EQ(wheel->image().cacheKey(), built);
  bar("ScrollBarValue")->setValue(128);
  EXPECT_NE(wheel->image().cacheKey(), built);
  EXPECT_EQ(PixelAt(wheel, 51, 51), RGBToColor(128, 128, 128));
}

TEST_F(MainWindow, WheelClickAndDragSetHueAndSaturation) {
  setCode(0, "#123456");
  // Two codes in a row put #123456 at the front of the undo list, so a white entry there can only
  // come from the wheel.
  setCode(0, "#FFFFFF");  // value 255
  auto* wheel = find<QWidget>("imgColorWheel");
  const TColor white = RGBToColor(255, 255, 255);
  auto newestUndo = [this] { return w->history().undocolor()[0]; };
  ASSERT_NE(newestUndo(), white);

  SendMouse(wheel, QEvent::MouseButtonPress, Qt::RightButton, {51, 10});
  EXPECT_EQ(colour(), white);
  EXPECT_NE(newestUndo(), white);  // a right press records nothing

  // (51, 10) is 41 pixels above the centre at (51, 51). Saturation here is the distance × 5, so 41
  // gives 205, and 205 leaves 50 for the other channels: (255, 50, 50).
  SendMouse(wheel, QEvent::MouseButtonPress, Qt::LeftButton, {51, 10});  // straight above: red
  EXPECT_EQ(bar("ScrollBarHue")->value(), 360);
  EXPECT_EQ(bar("ScrollBarSaturation")->value(), 205);
  EXPECT_EQ(colour(), RGBToColor(255, 50, 50));
  EXPECT_EQ(newestUndo(), white);

  // 10 pixels to the right of the centre gives hue 90 and saturation 10 × 5 = 50.
  SendMouse(wheel, QEvent::MouseMove, Qt::LeftButton, {61, 51});  // dragged right of the centre
  EXPECT_EQ(bar("ScrollBarHue")->value(), 90);
  EXPECT_EQ(bar("ScrollBarSaturation")->value(), 50);
  // Any point beyond the rim is clamped to full saturation, 255.
  SendMouse(wheel, QEvent::MouseMove, Qt::LeftButton, {400, 51});  // far outside: full saturation
  EXPECT_EQ(bar("ScrollBarSaturation")->value(), 255);
  EXPECT_EQ(colour(), RGBToColor(128, 255, 0));
  SendMouse(wheel, QEvent::MouseButtonRelease, Qt::LeftButton, {400, 51});

  SendMouse(wheel, QEvent::MouseMove, Qt::LeftButton, {51, 51});  // after the release nothing follows
  EXPECT_EQ(colour(), RGBToColor(128, 255, 0));
  // The press pushed white, and the drag added no further entries, so #123456 is second in the
  // list.
  EXPECT_EQ(w->history().undocolor()[1], RGBToColor(0x12, 0x34, 0x56));  // one entry for the whole drag
}

// Each row triggers one layout item in turn and checks the client size, the panel places, what is
// hidden, and that all sixteen slots are wholly visible.
TEST_F(MainWindow, LayoutsAt96Dpi) {
  struct Row {
    const char* item;
    QSize client;
    QRect rgb, hsv, buttons, magnifier, area, circle;
    QSize wheel;
    bool sliders, buttonsShown, circleShown, paletteShown;
  } rows[] = {
      {"Small1",
       {245, 194},
       {101, 111, 70, 81},
       {173, 111, 69, 81},
       {},
       {101, 3, 141, 106},
       {2, 33, 139, 72},
       {},
       {105, 2},
       false,
       false,
       false,
       false},
      {"Medium1",
       {310, 282},
       {101, 111, 70, 81},
       {173, 111, 69, 81},
       {244, 86, 65, 106},
       {101, 3, 141, 106},
       {2, 33, 139, 72},
       {244, 3, 65, 80},
       {63, 63},
       false,
       true,
       true,
       true},
      {"Large1",
       {486, 282},
       {101, 3, 208, 106},
       {101, 111, 208, 81},
       {311, 3, 65, 106},
       {311, 111, 172, 168},
       {3, 32, 167, 134},
       {378, 3, 105, 106},
       {103, 103},
       true,
       true,
       true,
       true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    action(r.item)->trigger();
    EXPECT_EQ(w->size(), r.client);
    EXPECT_EQ(find("pnlRGB")->geometry(), r.rgb);
    EXPECT_EQ(find("pnlHSV")->geometry(), r.hsv);
    // Buttons and circle rectangles are compared only when shown; a hidden panel's place does not
    // matter.
    EXPECT_EQ(find("pnlButtons")->isHidden(), !r.buttonsShown);
    if (r.buttonsShown) {
      EXPECT_EQ(find("pnlButtons")->geometry(), r.buttons);
    }
    EXPECT_EQ(find("pnlMagnifier")->geometry(), r.magnifier);
    EXPECT_EQ(find("pnlMagnifierArea")->geometry(), r.area);
    EXPECT_EQ(find("pnlCircle")->isHidden(), !r.circleShown);
    if (r.circleShown) {
      EXPECT_EQ(find("pnlCircle")->geometry(), r.circle);
    }
    EXPECT_EQ(find("imgColorWheel")->size(), r.wheel);
    EXPECT_EQ(find("pnlPalette")->isHidden(), !r.paletteShown);
    for (int n = 1; r.paletteShown && n <= 16; ++n) {
      // Both rows of slots wholly in sight, whatever cuts the strip short.
      const QWidget* slot = find(("mempan" + std::to_string(n)).c_str());
      const QRect seen = slot->visibleRegion().boundingRect();
      EXPECT_EQ(slot->visibleRegion(), QRegion(slot->rect()))
          << "mempan" << n << " shows " << seen.width() << " x " << seen.height();
    }
    EXPECT_EQ(bar("ScrollBarRed")->isHidden(), !r.sliders);
    EXPECT_EQ(bar("ScrollBarValue")->isHidden(), !r.sliders);
    // Exactly one of the three layout items is checked after each command.
    for (const char* item : {"Small1", "Medium1", "Large1"})
      EXPECT_EQ(action(item)->isChecked(), std::string_view(item) == r.item) << item;
  }
}

// The window starts in Large, so `large` is the reference. Every path through Small or Medium and
// back to Large must restore every named control's place, and the rows must move up by 2 only
// once, even after Medium is chosen twice.
TEST_F(MainWindow, LayoutRoundTripsRestoreEveryPlace) {
  const auto large = Snapshot(w.get());
  const int redTop = edit("edtRed")->y();
  struct Row {
    const char* name;
    std::vector<const char*> path;
  } rows[] = {
      {"Large, Small, Large", {"Small1", "Large1"}},
      {"Small, Medium, Large", {"Small1", "Medium1", "Large1"}},
      {"Medium, Medium, Large", {"Medium1", "Medium1", "Large1"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    for (std::size_t i = 0; i + 1 < r.path.size(); ++i) {
      action(r.path[i])->trigger();
      EXPECT_EQ(edit("edtRed")->y(), redTop - 2);  // compact rows stand 2 pixels higher, once
      EXPECT_EQ(find<QLabel>("lblValue")->y(), large.at("lblValue").geometry.y() - 2);
    }
    action(r.path.back())->trigger();
    EXPECT_EQ(Snapshot(w.get()), large);
  }
}

TEST_F(MainWindow, LayoutCommandsMakeTheColourOpaque) {
  // An alpha of 100 is set first so that the layout command's switch back to 255 can be seen.
  setCode(0, "#336699");
  bar("ScrollBarAlpha")->setValue(100);
  // Ctrl+N selects Medium, Ctrl+B Small and Ctrl+M Large; the colour's RGB stays while alpha goes
  // to 255.
  QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);  // Medium
  EXPECT_TRUE(action("Medium1")->isChecked());
  EXPECT_EQ(bar("ScrollBarAlpha")->value(), 255);
  EXPECT_EQ(colour(), RGBToColor(0x33, 0x66, 0x99));
  QTest::keyClick(w.get(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(action("Small1")->isChecked());
  QTest::keyClick(w.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(action("Large1")->isChecked());
  EXPECT_FALSE(action("Small1")->isChecked());
}

// A layout chosen before a restart is applied again at start, with the same size and the same
// 2-pixel row move as the command gives; going back to Large undoes the move.
TEST_F(MainWindow, StoredLayoutAppliedAtStart) {
  const int redTop = edit("edtRed")->y();
  action("Medium1")->trigger();
  restart();
  EXPECT_TRUE(action("Medium1")->isChecked());
  EXPECT_FALSE(action("Large1")->isChecked());
  EXPECT_EQ(w->size(), QSize(310, 282));
  EXPECT_EQ(edit("edtRed")->y(), redTop - 2);
  action("Large1")->trigger();
  EXPECT_EQ(edit("edtRed")->y(), redTop);
}

// Also run with QT_SCALE_FACTOR=1.5 (see tests/CMakeLists.txt): the window
// works in device-independent pixels, so every layout keeps its 96 dpi
// geometry and the screen shows it half as large again; the wheel's picture
// is as large as the device pixels it covers.
TEST_F(MainWindow, LayoutAtTheScreensScaling) {
  const qreal ratio = w->devicePixelRatioF();
  action("Small1")->trigger();
  EXPECT_EQ(w->size(), QSize(245, 194));
  EXPECT_EQ(find("pnlMagnifierArea")->geometry(), QRect(2, 33, 139, 72));
  const QImage shot = w->QWidget::grab().toImage();
  // The grab is in device pixels, so its size is the logical size times the ratio.
  EXPECT_EQ(shot.size(), (QSizeF(245, 194) * ratio).toSize());
  action("Large1")->trigger();
  EXPECT_EQ(w->size(), QSize(486, 282));
  const auto* wheel = find<ImageView>("imgColorWheel");
  // DeviceSpanOf takes the wheel's offset in the window and its 103 logical pixels, so the
  // picture's size follows the device pixels the wheel covers from that point.
  const QPoint at = wheel->mapTo(w.get(), QPoint(0, 0));  // 379, 4
  EXPECT_EQ(wheel->image().size(),
            QSize(DeviceSpanOf(at.x(), 103, ratio).length, DeviceSpanOf(at.y(), 103, ratio).length));
}
