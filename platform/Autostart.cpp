#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace platform {

namespace {

[[noreturn]] void FailedToSet(const QString& name) {
  throw std::runtime_error(QStringLiteral("Failed to set data for '%1'").arg(name).toStdString());
}

#ifdef Q_OS_WIN
const QString kRunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
#else
QString EntryPath(const QString& name) {
  return AutostartFolder() + QLatin1Char('/') + name + QStringLiteral(".desktop");
}

// One argument of an Exec value: inside double quotes, the characters
// " ` $ and \ get a backslash; then the value as a whole escapes each
// backslash and control character once more, and "%" (field codes) doubles.
QString QuotedExecArgument(const QString& argument) {
  QString quoted;
  for (const QChar c : argument) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    quoted += c;
  }
  QString value;
  for (const QChar c : quoted) {
    if (c == QLatin1Char('\\'))
      value += QStringLiteral("\\\\");
    else if (c == QLatin1Char('\n'))
      value += QStringLiteral("\\n");
    else if (c == QLatin1Char('\t'))
      value += QStringLiteral("\\t");
    else if (c == QLatin1Char('\r'))
      value += QStringLiteral("\\r");
    else if (c == QLatin1Char('%'))
      value += QStringLiteral("%%");
    else
      value += c;
  }
  return QLatin1Char('"') + value + QLatin1Char('"');
}

bool MarkedHidden(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  bool inEntry = false;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.startsWith('[')) inEntry = line == "[Desktop Entry]";
    if (inEntry && line.startsWith("Hidden")) {
      const QByteArray rest = line.mid(6).trimmed();
      if (rest.startsWith('=') && rest.mid(1).trimmed() == "true") return true;
    }
  }
  return false;
}
#endif

}  // namespace

QString AutostartFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart");
}

#ifdef Q_OS_WIN
QString RunOnStartupCommand(const QString& programPath) {
  return QLatin1Char('"') + QDir::toNativeSeparators(programPath) + QStringLiteral("\" /autostart");
}

bool IsRunOnStartup(const QString& name) {
  return QSettings(kRunKey, QSettings::NativeFormat).contains(name);
}

void SetRunOnStartup(const QString& name, const QString& command, bool remove) {
  QSettings key(kRunKey, QSettings::NativeFormat);
  if (remove) {
    key.remove(name);
    return;
  }
  key.setValue(name, command);
  key.sync();
  if (key.status() != QSettings::NoError) FailedToSet(name);
}
#else
QString RunOnStartupCommand(const QString& programPath) {
  return QuotedExecArgument(programPath) + QStringLiteral(" /autostart");
}

bool IsRunOnStartup(const QString& name) {
  const QString path = EntryPath(name);
  return QFile::exists(path) && !MarkedHidden(path);
}

void SetRunOnStartup(const QString& name, const QString& command, bool remove) {
  const QString path = EntryPath(name);
  if (remove) {
    QFile::remove(path);
    return;
  }
  // A fresh account has no autostart folder yet.
  if (!QDir().mkpath(AutostartFolder())) FailedToSet(name);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) FailedToSet(name);
  const QString entry = QStringLiteral(
                            "[Desktop Entry]\n"
                            "Type=Application\n"
                            "Name=%1\n"
                            "Comment=Starts %1 hidden in the notification area\n"
                            "Exec=%2\n"
                            "Icon=io.github.tintwright.Tintwright\n"
                            "Terminal=false\n"
                            "X-GNOME-Autostart-enabled=true\n")
                            .arg(name, command);
  file.write(entry.toUtf8());
  if (!file.commit()) FailedToSet(name);
}
#endif

}  // namespace platform
