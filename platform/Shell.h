// Handing addresses and files to the desktop (browser, mail program, text
// and help viewers), behind one replaceable provider so that tests see what
// would have been opened without starting anything.
#pragma once

#include <QString>
#include <QUrl>

namespace platform {

class ShellProvider {
 public:
  virtual ~ShellProvider() = default;
  // False when the desktop could not open it.
  virtual bool open(const QUrl& url) = 0;
};

// The provider in use: the desktop's unless a test replaced it.
ShellProvider& Shell();
// nullptr restores the desktop's. The caller keeps ownership.
void SetShellProvider(ShellProvider* provider);

// Opens a web or mail address (http, https or mailto only); false when the
// address is none of those or the desktop could not open it.
bool OpenAddress(const QString& address);
// Opens a local file with the program the desktop associates with it; false
// when the file does not exist or could not be opened.
bool OpenFile(const QString& path);

// A file shipped with the program (the read-me, the help page): beside the
// program when it runs from its build folder, else in the installed data
// folder. When neither exists, the installed path, so that messages name
// where it belongs.
QString ProgramDataFile(const QString& name);

}  // namespace platform
