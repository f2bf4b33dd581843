// A fake of the desktop's colour picker (the portal's Screenshot.PickColor)
// served on a private session bus that the test program starts itself, so
// no real desktop service is ever reached.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantMap>

namespace fake_portal {

inline QString gBusAddress;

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

inline void Serve(FakePortal& fake) {
  QDBusConnection server = QDBusConnection::connectToBus(gBusAddress, QStringLiteral("fake-portal"));
  server.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &fake,
                        QDBusConnection::ExportAllSlots);
  server.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

inline void StopServing() {
  {
    QDBusConnection server(QStringLiteral("fake-portal"));
    if (server.isConnected()) {
      server.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
      server.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
}

// A bus of our own: no service directories, so nothing real can be started.
inline bool StartPrivateBus(QTemporaryDir& dir, QProcess& daemon) {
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

// Starts the bus and makes it the session bus of this process; call before
// the application object exists.
inline bool UsePrivateSessionBus(QTemporaryDir& dir, QProcess& daemon) {
  if (!dir.isValid() || !StartPrivateBus(dir, daemon)) return false;
  qputenv("DBUS_SESSION_BUS_ADDRESS", gBusAddress.toUtf8());
  return true;
}

}  // namespace fake_portal
