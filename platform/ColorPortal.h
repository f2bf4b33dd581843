// One colour picked by the desktop itself, through the XDG desktop portal's
// Screenshot.PickColor on the session bus. On a Wayland desktop this is the
// only way to read a pixel of another program's window.
#pragma once

#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "color/HSVLibrary.h"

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
  bool busy() const { return busy_; }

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
