// Starting the program with the desktop session: a freedesktop autostart
// entry on Linux, the per-user Run key on Windows. Found by name.
#pragma once

#include <QString>

namespace platform {

// Where the desktop looks for autostart entries: $XDG_CONFIG_HOME/autostart
// (by default ~/.config/autostart).
QString AutostartFolder();

// The command that starts `programPath` hidden in the notification area:
// the path in double quotes, a space and "/autostart". On Linux it is
// written as a desktop entry's Exec value, with the quoting and escapes
// that format needs.
QString RunOnStartupCommand(const QString& programPath);

// True when an entry `name` exists (one marked Hidden=true counts as absent).
bool IsRunOnStartup(const QString& name);

// Writes the entry `name` with `command`, or deletes it when `remove`.
// A failed delete passes silently; a failed write throws
// std::runtime_error "Failed to set data for '<name>'".
void SetRunOnStartup(const QString& name, const QString& command, bool remove);

}  // namespace platform
