#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#ifndef TINTWRIGHT_DATA_RELATIVE
#define TINTWRIGHT_DATA_RELATIVE "../share/tintwright"
#endif

namespace platform {

namespace {

class DesktopShell final : public ShellProvider {
 public:
  bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

ShellProvider* gProvider = nullptr;

}  // namespace

ShellProvider& Shell() {
  static DesktopShell real;
  return gProvider ? *gProvider : real;
}

void SetShellProvider(ShellProvider* provider) { gProvider = provider; }

bool OpenAddress(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  const bool web =
      (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
  const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
  if (!url.isValid() || !(web || mail)) return false;
  return Shell().open(url);
}

bool OpenFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  return Shell().open(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString ProgramDataFile(const QString& name) {
  const QDir programDir(QCoreApplication::applicationDirPath());
  const QString beside = programDir.absoluteFilePath(name);
  if (QFileInfo(beside).isFile()) return beside;
  return QDir::cleanPath(programDir.absoluteFilePath(QStringLiteral(TINTWRIGHT_DATA_RELATIVE "/") + name));
}

}  // namespace platform
