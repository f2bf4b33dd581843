// The program's icon, in the sizes built into the program.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace platform {

// The icon for the window manager and the notification area: 16 to 64 pixels.
QIcon ProgramIcon();
// The icon as a picture of `size` logical pixels on a screen of this ratio,
// for dialogs.
QPixmap ProgramPicture(int size, qreal devicePixelRatio);
// A picture built into the program (":/icons/256.png"), read as PNG.
QImage ReadBuiltInPng(const QString& path);
// The pictures built into the program (":/icons/<size>.png") live in a static
// library; this registers them. Cheap after the first call.
void RegisterProgramPictures();

}  // namespace platform
