#include "platform/ColorPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

}  // namespace

ColorPortal::ColorPortal(QObject* parent) : QObject(parent) {}

ColorPortal::~ColorPortal() { stopListening(); }

int ColorPortal::ChannelByte(double value) {
  if (!(value > 0)) return 0;  // also NaN
  if (value >= 1) return 255;
  return static_cast<int>(RoundHalfEven(static_cast<long double>(value) * 255));
}

QString ColorPortal::ParentWindowHandle(const QWidget* parent) {
  if (!parent || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  return QStringLiteral("x11:%1").arg(parent->window()->winId(), 0, 16);
}

bool ColorPortal::pickColor(const QWidget* parent) { return pickColor(ParentWindowHandle(parent)); }

bool ColorPortal::pickColor(const QString& parentWindow) {
  if (busy_) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    // Reported from the event loop, like every other answer.
    QMetaObject::invokeMethod(
        this, [this] { emit failed(Failure::Missing); }, Qt::QueuedConnection);
    return true;
  }
  busy_ = true;
  // The portal answers on a request object named after our bus name and a
  // token of ours; listening before asking means no answer can be missed.
  const QString token = QStringLiteral("tintwright%1").arg(++serial_);
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  listen(QStringLiteral("%1/request/%2/%3").arg(kPath, sender, token));

  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
  call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *w;
    if (!busy_) return;  // already answered
    if (reply.isError()) {
      finish();
      emit failed(Failure::Missing);
      return;
    }
    // Older portals choose the request path themselves.
    const QString path = reply.value().path();
    if (path != requestPath_) listen(path);
  });
  return true;
}

void ColorPortal::listen(const QString& path) {
  stopListening();
  requestPath_ = path;
  QDBusConnection::sessionBus().connect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                                        SLOT(onResponse(uint, QVariantMap)));
}

void ColorPortal::stopListening() {
  if (requestPath_.isEmpty()) return;
  QDBusConnection::sessionBus().disconnect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                                           SLOT(onResponse(uint, QVariantMap)));
  requestPath_.clear();
}

void ColorPortal::finish() {
  stopListening();
  busy_ = false;
}

void ColorPortal::onResponse(uint response, const QVariantMap& results) {
  if (!busy_) return;
  finish();
  if (response == 1) {
    emit cancelled();
    return;
  }
  double rgb[3] = {0, 0, 0};
  const QVariant colour = results.value(QStringLiteral("color"));
  bool ok = response == 0 && colour.canConvert<QDBusArgument>();
  if (ok) {
    const QDBusArgument argument = colour.value<QDBusArgument>();
    ok = argument.currentSignature() == QLatin1String("(ddd)");
    if (ok) {
      argument.beginStructure();
      argument >> rgb[0] >> rgb[1] >> rgb[2];
      argument.endStructure();
    }
  }
  if (!ok) {
    emit failed(Failure::Refused);
    return;
  }
  emit colorPicked(RGBToColor(ChannelByte(rgb[0]), ChannelByte(rgb[1]), ChannelByte(rgb[2])));
}

}  // namespace platform
