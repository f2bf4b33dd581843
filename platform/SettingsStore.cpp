#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaType>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVariant>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

namespace platform {

namespace {

// Only these words count; anything else in the store is treated as missing.
std::optional<bool> BoolFromVariant(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  if (v.typeId() != QMetaType::QString) return std::nullopt;
  const QString word = v.toString();
  for (const char* yes : {"TRUE", "YES", "Y"}) {
    if (word.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0) return true;
  }
  for (const char* no : {"FALSE", "NO", "N"}) {
    if (word.compare(QLatin1String(no), Qt::CaseInsensitive) == 0) return false;
  }
  return std::nullopt;
}

std::optional<int> IntFromVariant(const QVariant& v) {
  bool ok = false;
  qlonglong n = 0;
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      n = v.toLongLong(&ok);
      break;
    case QMetaType::ULongLong: {
      const qulonglong u = v.toULongLong(&ok);
      if (ok && u > static_cast<qulonglong>(std::numeric_limits<int>::max())) return std::nullopt;
      n = static_cast<qlonglong>(u);
      break;
    }
    case QMetaType::QString:
      // Decimal only; "1e3", "0x10" and "12abc" are not numbers here.
      n = v.toString().toLongLong(&ok, 10);
      break;
    default:
      return std::nullopt;
  }
  if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace

SettingsStore::SettingsStore()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Duskmoor/Tintwright.conf")) {
  const QFileInfo file(path_);
  if (!file.exists() || (file.isFile() && file.size() <= kMaxFileSize) || setAside()) {
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    // The program's one rule for replacing a file (platform/FileAccess.h):
    // QSettings writes through QSaveFile (temporary file, then rename); with
    // atomic sync required it refuses to fall back to rewriting the file in
    // place, so a failed or interrupted save leaves the old file whole.
    settings_->setAtomicSyncRequired(true);
  }
}

bool SettingsStore::setAside() {
  const QString aside = path_ + QStringLiteral(".damaged");
  const QString what = QFileInfo(path_).isFile() ? QStringLiteral("is larger than 1 MiB")
                                                 : QStringLiteral("is not a regular file");
  // rename() replaces an older set-aside file; QFile::rename would refuse.
  const bool moved =
      std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) == 0;
  const int why = errno;
  if (moved) {
    notice_ =
        QStringLiteral("The settings file %1 %2 and was set aside as %3. The default settings are used.")
            .arg(QDir::toNativeSeparators(path_), what, QDir::toNativeSeparators(aside));
  } else {
    notice_ = QStringLiteral(
                  "The settings file %1 %2 and could not be set aside as %3: %4. The default "
                  "settings are used and cannot be saved.")
                  .arg(QDir::toNativeSeparators(path_), what, QDir::toNativeSeparators(aside),
                       QString::fromLocal8Bit(std::strerror(why)));
  }
  return moved;
}

SettingsStore::~SettingsStore() {
  if (error_.isEmpty()) flush();
}

QVariant SettingsStore::value(const QString& name) const {
  if (const auto it = pending_.find(name); it != pending_.end()) return it->second;
  return settings_ ? settings_->value(name) : QVariant();
}

bool SettingsStore::readBool(const QString& name, bool def) const {
  return BoolFromVariant(value(name)).value_or(def);
}

int SettingsStore::readInteger(const QString& name, int def) const {
  return IntFromVariant(value(name)).value_or(def);
}

QString SettingsStore::readString(const QString& name, const QString& def) const {
  const QVariant v = value(name);
  // A list (an unquoted comma in a hand-edited file) or a serialised variant
  // is no string value.
  if (v.typeId() != QMetaType::QString) return def;
  return v.toString();
}

bool SettingsStore::contains(const QString& name) const { return value(name).isValid(); }

void SettingsStore::writeBool(const QString& name, bool value) {
  const QString word = value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
  const QVariant held = this->value(name);
  if (held.typeId() == QMetaType::QString && held.toString() == word) return;
  pending_[name] = word;
}

void SettingsStore::writeInteger(const QString& name, int value) {
  const QVariant held = this->value(name);
  // A value read back from the file is the text "42"; one set in this run is
  // an int. Either way, compare the canonical decimal form.
  if (held.isValid() && IntFromVariant(held) == value &&
      (held.typeId() != QMetaType::QString || held.toString() == QString::number(value))) {
    return;
  }
  pending_[name] = value;
}

void SettingsStore::writeString(const QString& name, const QString& value) {
  const QVariant held = this->value(name);
  if (held.typeId() == QMetaType::QString && held.toString() == value) return;
  pending_[name] = value;
}

namespace {

// Why `file` cannot be replaced; empty when it can.
QString WhyNotWritable(const QString& file) {
  const QString folder = QFileInfo(file).absolutePath();
  if (!QDir().mkpath(folder)) return QStringLiteral("the folder %1 cannot be created").arg(folder);
  QSaveFile probe(file);
  if (!probe.open(QIODevice::WriteOnly)) return probe.errorString();
  probe.cancelWriting();
  return {};
}

// Waits for the lock on `file` as a save needs it, and lets it go again
// for QSettings to take. Returns why the save cannot go ahead, or nothing.
QString WaitForLock(const QString& file) {
  QLockFile lock(file + QStringLiteral(".lock"));
  if (lock.tryLock(SettingsStore::kLockWaitMs)) return {};
  if (lock.error() == QLockFile::LockFailedError) {
    qint64 pid = 0;
    QString host, program;
    if (!lock.getLockInfo(&pid, &host, &program)) {
      // Empty or damaged: no program holds this lock, whatever its age.
      lock.removeStaleLockFile();
      if (lock.tryLock(0)) return {};
    }
    if (lock.error() == QLockFile::LockFailedError)
      return QStringLiteral("another program (%1, process %2) holds its lock file %3")
          .arg(program.isEmpty() ? QStringLiteral("unknown") : program)
          .arg(pid)
          .arg(QDir::toNativeSeparators(file + QStringLiteral(".lock")));
  }
  const QString why = WhyNotWritable(file);
  return why.isEmpty()
             ? QStringLiteral("its lock file %1 cannot be made").arg(QDir::toNativeSeparators(file + ".lock"))
             : why;
}

}  // namespace

bool SettingsStore::flush() {
  error_.clear();
  if (pending_.empty()) return true;
  if (!settings_) {
    error_ = QStringLiteral("the file found at start could not be set aside");
    return false;
  }
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) {
    error_ = QStringLiteral("the folder %1 cannot be created").arg(folder);
    return false;
  }
  error_ = WaitForLock(path_);
  if (!error_.isEmpty()) return false;
  for (const auto& [name, v] : pending_) settings_->setValue(name, v);
  pending_.clear();
  settings_->sync();
  if (settings_->status() == QSettings::NoError) return true;
  // A damaged file read earlier also leaves an error status behind; only a
  // file that cannot be replaced is a failed save.
  error_ = WhyNotWritable(path_);
  if (error_.isEmpty() && settings_->status() == QSettings::AccessError)
    error_ = QStringLiteral("the file could not be written");
  return error_.isEmpty();
}

}  // namespace platform
