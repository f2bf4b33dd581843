// The notification-area icon.
#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace platform {

class TrayIcon : public QObject {
  Q_OBJECT
 public:
  explicit TrayIcon(QObject* parent = nullptr);
  ~TrayIcon() override;

  // Whether the desktop has a notification area at all.
  static bool available();

  void setToolTip(const QString& tip);
  void setMenu(QMenu* menu);
  void setActive(bool active);
  bool isActive() const;

 signals:
  void leftClicked();

 private:
  QSystemTrayIcon* icon_ = nullptr;
  bool active_ = false;
};

}  // namespace platform
