// The per-user settings store: named values kept by QSettings under the
// organisation "Duskmoor" and application "Tintwright" (on Linux a file in the
// user's config folder, on Windows the registry key Software\Duskmoor\Tintwright).
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace platform {

class SettingsStore {
 public:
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
  // half-written. False when they could not be written; lastError() then
  // says why.
  bool flush();
  QString lastError() const { return error_; }
  QString location() const;

 private:
  std::unique_ptr<QSettings> settings_;
  QString error_;
};

}  // namespace platform
