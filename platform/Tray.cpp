#include "platform/Tray.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include "platform/ProgramIcon.h"

namespace platform {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {
  // The program's icon, decoded once at start when it is already set.
  const QIcon programIcon = QGuiApplication::windowIcon();
  icon_ = new QSystemTrayIcon(programIcon.isNull() ? ProgramIcon() : programIcon, this);
  connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) emit leftClicked();
  });
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayIcon::setToolTip(const QString& tip) { icon_->setToolTip(tip); }

// The menu stays owned by the caller (usually the main window).
void TrayIcon::setMenu(QMenu* menu) { icon_->setContextMenu(menu); }

void TrayIcon::setActive(bool active) {
  active_ = active;
  icon_->setVisible(active);
}

bool TrayIcon::isActive() const { return active_; }

}  // namespace platform
