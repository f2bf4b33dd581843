// The desktop's colour picker as the program asks it, answered by a fake
// portal on a private session bus that this test starts (never the user's).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "FakePortal.h"
#include "platform/ColorPortal.h"

namespace {

// The arguments of each emission of the three signals, as the spies recorded them.
struct Outcome {
  QList<QList<QVariant>> picked, cancelled, failed;
};

// Starts one request for the given parent window, waits until any spy records something, then
// requires exactly one signal in all and the portal no longer busy. qWaitFor fails the wait after
// its default timeout if nothing arrives.
Outcome Ask(platform::ColorPortal& portal) {
  QSignalSpy picked(&portal, &platform::ColorPortal::colorPicked);
  QSignalSpy cancelled(&portal, &platform::ColorPortal::cancelled);
  QSignalSpy failed(&portal, &platform::ColorPortal::failed);
  EXPECT_TRUE(portal.pickColor(QStringLiteral("x11:1a2b")));
  EXPECT_TRUE(portal.busy());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !picked.isEmpty() || !cancelled.isEmpty() || !failed.isEmpty(); }));
  // The answer is final: the request is over when its one signal comes.
  EXPECT_FALSE(portal.busy());
  EXPECT_EQ(picked.size() + cancelled.size() + failed.size(), 1);
  return {picked, cancelled, failed};
}

// SetUp requires the private bus address and a connected session bus; TearDown calls StopServing
// after every test, also one stopped part way by an ASSERT.
class Portal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(fake_portal::gBusAddress.isEmpty()) << "the private bus did not start";
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
  }
  void TearDown() override { fake_portal::StopServing(); }
};

// Response 0 with a colour gives colorPicked; 1 gives cancelled; 2, or 0 without a colour, gives
// failed with Refused. Channels scale by 255 and clamp: 0.2 → 51, 0.4 → 102, 0.5 → 127.5 → 128,
// −0.1 → 0, 1.7 → 255.
TEST_F(Portal, AnswersBecomeOneSignalEach) {
  struct Row {
    const char* name;
    uint response;
    bool sendColour;
    double r, g, b;
    int picked, cancelled, failed;
    TColor colour;
  } rows[] = {
      {"colour chosen", 0, true, 0.2, 0.4, 1.0, 1, 0, 0, RGBToColor(51, 102, 255)},
      {"channels rounded and clamped", 0, true, 0.5, -0.1, 1.7, 1, 0, 0, RGBToColor(128, 0, 255)},
      {"user closed the picker", 1, true, 0, 0, 0, 0, 1, 0, 0},
      {"desktop refused", 2, true, 0, 0, 0, 0, 0, 1, 0},
      {"success without a colour", 0, false, 0, 0, 0, 0, 0, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new fake for each row, served before the portal exists, so no state carries over between
    // rows.
    fake_portal::FakePortal fake;
    fake.response = r.response;
    fake.sendColour = r.sendColour;
    fake.red = r.r, fake.green = r.g, fake.blue = r.b;
    fake_portal::Serve(fake);
    platform::ColorPortal portal;
    const Outcome o = Ask(portal);
    EXPECT_EQ(fake.calls, 1);
    EXPECT_EQ(fake.seenParent, QStringLiteral("x11:1a2b"));
    ASSERT_EQ(o.picked.size(), r.picked);
    EXPECT_EQ(o.cancelled.size(), r.cancelled);
    ASSERT_EQ(o.failed.size(), r.failed);
    if (r.picked) {
      EXPECT_EQ(o.picked[0][0].value<TColor>(), r.colour);
    }
    if (r.failed) {
      EXPECT_EQ(o.failed[0][0].value<platform::ColorPortal::Failure>(),
                platform::ColorPortal::Failure::Refused);
    }
    fake_portal::StopServing();
  }
}

// With nothing serving, the first request is still accepted and then fails with Missing; a second
// request while the first is pending is refused with false.
TEST_F(Portal, MissingPortalFailsOnceAndASecondAskWaits) {
  platform::ColorPortal portal;
  QSignalSpy failed(&portal, &platform::ColorPortal::failed);
  ASSERT_TRUE(portal.pickColor(QString()));
  EXPECT_FALSE(portal.pickColor(QString()));  // one request at a time
  ASSERT_TRUE(failed.wait());
  ASSERT_EQ(failed.size(), 1);
  EXPECT_EQ(failed[0][0].value<platform::ColorPortal::Failure>(), platform::ColorPortal::Failure::Missing);
  EXPECT_FALSE(portal.busy());
}

// Only an X11 window has a name the portal understands; elsewhere, and
// without a window, the request goes without one.
TEST(PortalParent, OnlyX11WindowsAreNamed) {
  // Under the offscreen platform even a shown window yields an empty handle, as nullptr does.
  QWidget window;
  window.show();
  EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
  EXPECT_EQ(platform::ColorPortal::ParentWindowHandle(&window), QString());
  EXPECT_EQ(platform::ColorPortal::ParentWindowHandle(nullptr), QString());
}

// ChannelByte scales by 255 and rounds exact halves to even; the third value lands close enough to
// 2.5 to round down to 2, and NaN gives 0.
TEST(PortalChannels, BytesRoundHalfToEven) {
  EXPECT_EQ(platform::ColorPortal::ChannelByte(0.5), 128);  // 127.5
  EXPECT_EQ(platform::ColorPortal::ChannelByte(0.1), 26);   // 25.5 in decimal, just above in binary
  EXPECT_EQ(platform::ColorPortal::ChannelByte(1.0 / 255 * 2.5), 2);
  EXPECT_EQ(platform::ColorPortal::ChannelByte(std::nan("")), 0);
}

}  // namespace
