// The grab and the magnifier on a real X server, through the real button
// and the real pointer: a window of our own shows known device pixels at a
// known place, xdotool presses btnGrab and moves the pointer there. The
// program runs twice, unscaled and with QT_SCALE_FACTOR=2, and every
// expectation is in physical pixels.
#include "tests/GrabX11Fixture.h"

namespace {

using namespace grab_x11_test;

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
