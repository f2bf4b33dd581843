// The per-user settings store: named values kept by QSettings in the file
// Duskmoor/Tintwright.conf of the user's config folder.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>

namespace platform {

class SettingsStore {
 public:
  // A settings file is a few kilobytes. One larger than this, or one that is
  // no regular file (a pipe would block the start), is not read: it is set
  // aside as "Tintwright.conf.damaged" and the defaults are used.
  static constexpr qint64 kMaxFileSize = qint64{1} << 20;
  // How long a save waits for another program's lock on the file.
  static constexpr int kLockWaitMs = 1000;

  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Missing, damaged or mistyped values give the default; nothing throws.
  // Booleans read "TRUE", "YES", "Y" as true and "FALSE", "NO", "N" as false,
  // in any letter case.
  bool readBool(const QString& name, bool def) const;
  int readInteger(const QString& name, int def) const;
  QString readString(const QString& name, const QString& def) const;
  bool contains(const QString& name) const;

  // Booleans are written as "TRUE" / "FALSE". A value equal to what the store
  // already holds is not written again.
  void writeBool(const QString& name, bool value);
  void writeInteger(const QString& name, int value);
  void writeString(const QString& name, const QString& value);

  // Writes pending changes; the file is replaced in one step, never left
  // half-written (the rule of platform/FileAccess.h). False when they could
  // not be written; lastError() then says why. A lock on the file is waited
  // for about a second at most: a lock file that holds no lock (empty or
  // damaged) is removed, a lock another program keeps longer fails the save.
  // The store's destruction writes what is pending, unless the last flush
  // failed.
  bool flush();
  QString lastError() const { return error_; }
  QString location() const { return path_; }
  // What the user must be told about the file found at start (it was set
  // aside), naming both files; empty when nothing happened.
  QString startNotice() const { return notice_; }

 private:
  QVariant value(const QString& name) const;
  bool setAside();  // true when the file was moved

  QString path_;
  std::unique_ptr<QSettings> settings_;  // none when a file to set aside had to stay
  // Written values not in the file yet. QSettings gets them only when a
  // save can go ahead: it would itself wait up to 30 s for a lock, also
  // from its destructor.
  std::map<QString, QVariant> pending_;
  QString error_;
  QString notice_;
};

}  // namespace platform
