#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QSaveFile>
#include <QVariant>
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
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Duskmoor"), QStringLiteral("Tintwright"))) {
  // The store is per user: an organisation-wide or system file must not
  // supply values, or "already holds this value" would skip a needed write.
  settings_->setFallbacksEnabled(false);
  // QSettings writes through QSaveFile (temporary file, then rename); with
  // atomic sync required it refuses to fall back to rewriting the file in
  // place, so a failed or interrupted save leaves the old file whole.
  settings_->setAtomicSyncRequired(true);
}

SettingsStore::~SettingsStore() { flush(); }

bool SettingsStore::readBool(const QString& name, bool def) const {
  return BoolFromVariant(settings_->value(name)).value_or(def);
}

int SettingsStore::readInteger(const QString& name, int def) const {
  return IntFromVariant(settings_->value(name)).value_or(def);
}

QString SettingsStore::readString(const QString& name, const QString& def) const {
  const QVariant v = settings_->value(name);
  // A list (an unquoted comma in a hand-edited file) or a serialised variant
  // is no string value.
  if (v.typeId() != QMetaType::QString) return def;
  return v.toString();
}

bool SettingsStore::contains(const QString& name) const { return settings_->contains(name); }

void SettingsStore::writeBool(const QString& name, bool value) {
  const QString word = value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
  const QVariant held = settings_->value(name);
  if (held.typeId() == QMetaType::QString && held.toString() == word) return;
  settings_->setValue(name, word);
}

void SettingsStore::writeInteger(const QString& name, int value) {
  const QVariant held = settings_->value(name);
  // A value read back from the file is the text "42"; one set in this run is
  // an int. Either way, compare the canonical decimal form.
  if (held.isValid() && IntFromVariant(held) == value &&
      (held.typeId() != QMetaType::QString || held.toString() == QString::number(value))) {
    return;
  }
  settings_->setValue(name, value);
}

void SettingsStore::writeString(const QString& name, const QString& value) {
  const QVariant held = settings_->value(name);
  if (held.typeId() == QMetaType::QString && held.toString() == value) return;
  settings_->setValue(name, value);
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

}  // namespace

bool SettingsStore::flush() {
  settings_->sync();
  error_.clear();
  if (settings_->status() == QSettings::NoError) return true;
  // A damaged file read earlier also leaves an error status behind; only a
  // file that cannot be replaced is a failed save.
  error_ = WhyNotWritable(location());
  if (error_.isEmpty() && settings_->status() == QSettings::AccessError)
    error_ = QStringLiteral("the file could not be written");
  return error_.isEmpty();
}

QString SettingsStore::location() const { return settings_->fileName(); }

}  // namespace platform
