#include "ui/DialogSupport.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace dialogsupport {

QString FamilyOrDesktop(const QString& family) {
  if (family.isEmpty() || !QFontDatabase::hasFamily(family))
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  return family;
}

void MakeFixedDialog(QWidget* dialog, const QString& caption, int width, int height) {
  dialog->setWindowTitle(caption);
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog->setFixedSize(width, height);
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

QLabel* MakeLinkLabel(QWidget* parent, const char* name, const QString& text, const QString& address,
                      const QString& linkColour) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  // The address and text come from settings: escaped, never markup.
  label->setTextFormat(Qt::RichText);
  label->setText(QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none;\"><b>%3</b></a>")
                     .arg(address.toHtmlEscaped(), linkColour.toHtmlEscaped(), text.toHtmlEscaped()));
  label->setOpenExternalLinks(false);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label->setCursor(Qt::PointingHandCursor);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace dialogsupport
