// One colour picked by the desktop itself, through the XDG desktop portal's
// Screenshot.PickColor on the session bus. On a Wayland desktop this is the
// only way to read a pixel of another program's window.
#pragma once

#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "color/HSVLibrary.h"

class QWidget;

namespace platform {

class ColorPortal : public QObject {
  Q_OBJECT
 public:
  enum class Failure { Missing, Refused };
  Q_ENUM(Failure)

  explicit ColorPortal(QObject* parent = nullptr);
  ~ColorPortal() override;

  // Asks for one colour; the answer comes later as exactly one of the three
  // signals. While a request is open a second one is ignored (false).
  // `parentWindow` identifies our window to the portal ("x11:<hex id>" or
  // empty).
  bool pickColor(const QString& parentWindow);
  // The same for the window `parent` belongs to, named as the platform
  // names windows to the portal.
  bool pickColor(const QWidget* parent);
  bool busy() const { return busy_; }

  // How the portal knows our window: "x11:<hex id>" on X11; empty elsewhere
  // (and for no window), which the portal accepts as "no parent".
  static QString ParentWindowHandle(const QWidget* parent);

  // A channel 0..1 of the portal's answer as a byte: rounded to nearest,
  // ties to even, clamped.
  static int ChannelByte(double value);

 signals:
  void colorPicked(TColor colour);
  // The user closed the picker without choosing.
  void cancelled();
  // No portal (or no session bus), or the desktop refused.
  void failed(platform::ColorPortal::Failure why);

 private slots:
  void onResponse(uint response, const QVariantMap& results);

 private:
  void listen(const QString& path);
  void stopListening();
  void finish();

  bool busy_ = false;
  QString requestPath_;
  int serial_ = 0;
};

}  // namespace platform
