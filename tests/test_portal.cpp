// The desktop's colour picker as the program asks it, answered by a fake
// portal on a private session bus that this test starts (never the user's).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ColorPortal.h"

namespace {

QString gBusAddress;

// Screenshot.PickColor as the desktop serves it: hands back the request path
// built from the caller's name and token, then answers on it.
class FakePortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
 public:
  uint response = 0;
  double red = 0, green = 0, blue = 0;
  bool sendColour = true;
  QString seenParent;
  int calls = 0;

 public slots:
  QDBusObjectPath PickColor(const QString& parent, const QVariantMap& options) {
    ++calls;
    seenParent = parent;
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                             .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    QMetaObject::invokeMethod(
        this,
        [this, path, bus = connection()] {
          QVariantMap results;
          if (sendColour) {
            QDBusArgument rgb;
            rgb.beginStructure();
            rgb << red << green << blue;
            rgb.endStructure();
            results.insert(QStringLiteral("color"), QVariant::fromValue(rgb));
          }
          QDBusMessage signal = QDBusMessage::createSignal(
              path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
          signal << response << results;
          bus.send(signal);
        },
        Qt::QueuedConnection);
    return QDBusObjectPath(path);
  }
};

struct Outcome {
  QList<QList<QVariant>> picked, cancelled, failed;
};

Outcome Ask(platform::ColorPortal& portal) {
  QSignalSpy picked(&portal, &platform::ColorPortal::colorPicked);
  QSignalSpy cancelled(&portal, &platform::ColorPortal::cancelled);
  QSignalSpy failed(&portal, &platform::ColorPortal::failed);
  EXPECT_TRUE(portal.pickColor(QStringLiteral("x11:1a2b")));
  EXPECT_TRUE(portal.busy());
  for (int i = 0; i < 200 && picked.isEmpty() && cancelled.isEmpty() && failed.isEmpty(); ++i)
    QTest::qWait(10);
  QTest::qWait(20);  // nothing more may follow
  EXPECT_FALSE(portal.busy());
  return {picked, cancelled, failed};
}

class Portal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(gBusAddress.isEmpty()) << "the private bus did not start";
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
  }

  // Serves the fake under the portal's name on a connection of its own.
  void serve(FakePortal& fake) {
    QDBusConnection server = QDBusConnection::connectToBus(gBusAddress, QStringLiteral("fake-portal"));
    ASSERT_TRUE(server.isConnected());
    ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &fake,
                                      QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
  }

  void TearDown() override {
    {
      QDBusConnection server(QStringLiteral("fake-portal"));
      if (server.isConnected()) {
        server.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        server.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
      }
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
  }
};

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
    FakePortal fake;
    fake.response = r.response;
    fake.sendColour = r.sendColour;
    fake.red = r.r, fake.green = r.g, fake.blue = r.b;
    serve(fake);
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
    TearDown();
  }
}

TEST_F(Portal, MissingPortalFailsOnceAndASecondAskWaits) {
  platform::ColorPortal portal;
  QSignalSpy failed(&portal, &platform::ColorPortal::failed);
  ASSERT_TRUE(portal.pickColor(QString()));
  EXPECT_FALSE(portal.pickColor(QString()));  // one request at a time
  for (int i = 0; i < 200 && failed.isEmpty(); ++i) QTest::qWait(10);
  QTest::qWait(50);
  ASSERT_EQ(failed.size(), 1);
  EXPECT_EQ(failed[0][0].value<platform::ColorPortal::Failure>(), platform::ColorPortal::Failure::Missing);
  EXPECT_FALSE(portal.busy());
}

TEST(PortalChannels, BytesRoundHalfToEven) {
  EXPECT_EQ(platform::ColorPortal::ChannelByte(0.5), 128);  // 127.5
  EXPECT_EQ(platform::ColorPortal::ChannelByte(0.1), 26);   // 25.5 in decimal, just above in binary
  EXPECT_EQ(platform::ColorPortal::ChannelByte(1.0 / 255 * 2.5), 2);
  EXPECT_EQ(platform::ColorPortal::ChannelByte(std::nan("")), 0);
}

// A bus of our own: no service directories, so nothing real can be started.
bool StartPrivateBus(QTemporaryDir& dir, QProcess& daemon) {
  const QString config = dir.filePath(QStringLiteral("bus.conf"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(
      QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                     "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                     "<allow receive_sender=\"*\"/>"
                     "<allow own=\"*\"/></policy></busconfig>\n")
          .arg(dir.filePath(QStringLiteral("bus")))
          .toUtf8());
  file.close();
  daemon.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
  if (!daemon.waitForStarted(5000)) return false;
  for (int i = 0; i < 100 && !daemon.canReadLine(); ++i) daemon.waitForReadyRead(50);
  gBusAddress = QString::fromUtf8(daemon.readLine()).trimmed();
  return !gBusAddress.isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  QProcess daemon;
  if (!dir.isValid() || !StartPrivateBus(dir, daemon)) {
    fprintf(stderr, "cannot start dbus-daemon\n");
    return 2;
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", gBusAddress.toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int status = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  daemon.terminate();
  daemon.waitForFinished(3000);
  return status;
}

#include "test_portal.moc"
