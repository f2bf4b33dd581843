// The grab and magnifier commands on the window, with a desktop of our own
// behind the screen seam (the real desktop is tested in test_grab_x11).
#include <QAbstractItemView>
#include <QLabel>
#include <QTimer>

#include "platform/Screen.h"
#include "sampling/Magnifier.h"
#include "tests/WindowFixture.h"
#include "ui/ImageView.h"
#include "ui/WindowHelpers.h"

namespace {

// A 400 x 300 desktop, every pixel a colour of its own (red and green count
// columns and rows), black outside.
class FakeScreen : public platform::ScreenProvider {
 public:
  QPoint pointer{200, 150};
  std::function<void()> onCapture;  // runs inside a sampling step
  int captures = 0;

  PixelBuffer capture(int x, int y, int w, int h) override {
    ++captures;
    PixelBuffer out(w, h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) out.at(i, j) = ToPixel(at(x + i, y + j));
    if (onCapture) onCapture();
    return out;
  }
  QPoint cursorPos() override { return pointer; }
  void setApplicationCursor(const QCursor*) override {}
  static TColor at(int x, int y) {
    return x < 0 || y < 0 || x >= 400 || y >= 300 ? 0 : RGBToColor(x & 0xFF, y & 0xFF, x >> 8);
  }
};

class Magnifier : public MainWindow {
 protected:
  void SetUp() override {
    platform::SetScreenProvider(&screen);
    MainWindow::SetUp();
  }
  void TearDown() override {
    MainWindow::TearDown();
    platform::SetScreenProvider(nullptr);
  }
  // One tick of the grab's clock, as Timer1 gives it every 100 ms.
  void tick() { ASSERT_TRUE(QMetaObject::invokeMethod(find<QTimer>("Timer1"), "timeout")); }
  // One grab through the button with `steps` sampling steps.
  void grabFor(int steps = 2) {
    auto* grab = find<QToolButton>("btnGrab");
    QTest::mousePress(grab, Qt::LeftButton);
    ASSERT_TRUE(find<QTimer>("Timer1")->isActive());
    for (int i = 0; i < steps; ++i) tick();
    QTest::mouseRelease(grab, Qt::LeftButton);
  }
  QImage picture() const { return find<ImageView>("imgMagnifier")->image(); }
  QString readout() const { return find<QLabel>("lblXPos")->text() + " " + find<QLabel>("lblYPos")->text(); }

  FakeScreen screen;
};

TEST_F(Magnifier, MenuRowsShortcutsAndGlyph) {
  auto* zoom = find<QComboBox>("cbxZoom");
  EXPECT_EQ(zoom->count(), 20);
  EXPECT_EQ(zoom->itemText(19), QStringLiteral("Zoom x 20"));
  EXPECT_EQ(zoom->currentIndex(), 3);
  QTest::keyClick(w.get(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(zoom->currentIndex(), 2);
  action("Zoom17X1")->trigger();
  EXPECT_EQ(zoom->currentIndex(), 16);
  // The narrow face's smaller font, in the open list too (made at its first
  // opening) and smaller than the window's.
  EXPECT_LT(zoom->font().pointSizeF(), w->font().pointSizeF());
  zoom->showPopup();
  EXPECT_EQ(zoom->view()->font(), zoom->font());
  zoom->hidePopup();

  auto* grab = find<QToolButton>("btnGrab");
  EXPECT_EQ(grab->toolTip(), QStringLiteral("Grab Color"));
  const QImage offGlyph = grab->icon().pixmap(16, 16).toImage();
  QTest::keyClick(w.get(), Qt::Key_5, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(action("N5x5Average1")->isChecked());
  EXPECT_FALSE(action("Off1")->isChecked());
  EXPECT_EQ(grab->property("ImageIndex").toInt(), 2);
  EXPECT_NE(grab->icon().pixmap(16, 16).toImage(), offGlyph);
  QTest::keyClick(w.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(action("Off1")->isChecked());
  EXPECT_EQ(grab->property("ImageIndex").toInt(), 0);

  action("None1")->trigger();
  EXPECT_TRUE(action("None1")->isChecked());
  EXPECT_FALSE(action("Cross1")->isChecked());
}

TEST_F(Magnifier, ZoomCrosshairAveragingAndAutoCopyPersist) {
  action("Zoom7X1")->trigger();
  action("Rectangle1")->trigger();
  action("N3x3Average1")->trigger();
  action("AutoColorCopyafterGrab1")->trigger();
  restart();
  EXPECT_EQ(find<QComboBox>("cbxZoom")->currentIndex(), 6);
  EXPECT_TRUE(action("Rectangle1")->isChecked());
  EXPECT_FALSE(action("Cross1")->isChecked());
  EXPECT_TRUE(action("N3x3Average1")->isChecked());
  EXPECT_TRUE(action("AutoColorCopyafterGrab1")->isChecked());
  EXPECT_EQ(find<QToolButton>("btnGrab")->property("ImageIndex").toInt(), 1);
  // The restored modes are the ones a grab uses.
  screen.pointer = {100, 60};
  grabFor();
  EXPECT_EQ(colour(), RGBToColor(100, 60, 0));  // the mean of a smooth ramp is its middle
  const QImage shown = picture();
  const int z = 7, W = 165 / z, H = 132 / z;
  EXPECT_EQ(FromPixel(shown.pixel(0, 0)), FakeScreen::at(100 - W / 2, 60 - H / 2));
}

TEST_F(Magnifier, CaptionUntilTheFirstPictureThenReadoutFromTheOrigin) {
  auto* caption = find<QFrame>("pnlMagnifierArea")->findChild<QLabel*>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QStringLiteral("drag grabber over\nany area to magnify\n"));
  EXPECT_TRUE(caption->isVisible());
  EXPECT_TRUE(picture().isNull());

  screen.pointer = {100, 50};
  action("SetCoordinates1")->trigger();
  screen.pointer = {90, 60};
  grabFor();
  EXPECT_FALSE(caption->isVisible());
  EXPECT_EQ(readout(), QStringLiteral("-10 10"));
  EXPECT_EQ(picture().size(), QSize(165, 132));
  action("ResetCoordinates2")->trigger();
  grabFor();
  EXPECT_EQ(readout(), QStringLiteral("90 60"));

  action("ClearZoomWindow1")->trigger();
  EXPECT_EQ(readout(), QStringLiteral(" "));
  const QColor background = w->palette().color(w->backgroundRole());
  EXPECT_EQ(QColor(picture().pixel(0, 0)), background);
  EXPECT_EQ(QColor(picture().pixel(82, 66)), background);
  grabFor();  // the next grab draws afresh
  EXPECT_EQ(FromPixel(picture().pixel(82, 66)), FakeScreen::at(90, 60));
}

TEST_F(Magnifier, ReleaseInsideAStepEndsTheGrabAfterTheStepIsDrawn) {
  screen.pointer = {10, 20};
  grabFor();
  const QImage pictureBefore = picture();
  // The release arrives while the next step samples: the step still
  // reaches every control, its readout and its picture, so the magnifier
  // always shows what the colour was taken from; the grab ends after it.
  screen.pointer = {30, 40};
  auto* grab = find<QToolButton>("btnGrab");
  QTest::mousePress(grab, Qt::LeftButton);
  screen.onCapture = [grab] {
    QCoreApplication::postEvent(
        grab, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier));
  };
  tick();
  screen.onCapture = nullptr;
  EXPECT_TRUE(QTest::qWaitFor([this] { return !find<QTimer>("Timer1")->isActive(); }));
  EXPECT_EQ(colour(), FakeScreen::at(30, 40));
  EXPECT_EQ(edit("edtGreen")->text(), QStringLiteral("40"));
  EXPECT_EQ(readout(), QStringLiteral("30 40"));
  EXPECT_NE(picture(), pictureBefore);
  EXPECT_EQ(FromPixel(picture().pixel(82, 66)), FakeScreen::at(30, 40));
}

TEST_F(Magnifier, NoSamplingWhileIdle) {
  grabFor();
  const int captures = screen.captures;
  EXPECT_GT(captures, 0);
  EXPECT_FALSE(find<QTimer>("Timer1")->isActive());
  tick();  // one that was already on its way at the release
  EXPECT_EQ(screen.captures, captures);
}

TEST_F(Magnifier, PickingFromThePicture) {
  auto* image = find<ImageView>("imgMagnifier");
  // Before any grab the picture is empty: a pick takes the colour shown there.
  const TColor empty = FromQColor(find<QFrame>("pnlMagnifierArea")->palette().color(QPalette::Window));
  QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(colour(), empty);

  screen.pointer = {200, 150};
  grabFor();
  const TColor grabbed = colour();
  QTest::mousePress(image, Qt::LeftButton, {}, QPoint(1, 1));  // (0, 0) would mean the centre
  EXPECT_EQ(colour(), FakeScreen::at(200 - 20, 150 - 16));
  QTest::mouseMove(image, QPoint(164, 131));  // the colour follows the drag
  EXPECT_EQ(colour(), FakeScreen::at(200 - 20 + 40, 150 - 16 + 32));
  QTest::mouseMove(image, QPoint(400, -30));  // beyond the edge: the nearest edge pixel
  EXPECT_EQ(colour(), FakeScreen::at(200 - 20 + 40, 150 - 16));
  QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(400, -30));
  const TColor picked = colour();
  QTest::mouseMove(image, QPoint(5, 5));  // no button: no pick
  EXPECT_EQ(colour(), picked);
  EXPECT_EQ(w->history().undocolor()[0], picked);
  EXPECT_EQ(w->history().undocolor()[1], grabbed);

  // The right button picks nothing, but its release records the colour.
  setCode(0, "#102030");
  QTest::mouseClick(image, Qt::RightButton, {}, QPoint(1, 1));
  EXPECT_EQ(colour(), RGBToColor(0x10, 0x20, 0x30));
  EXPECT_EQ(w->history().undocolor()[0], colour());
}

}  // namespace
