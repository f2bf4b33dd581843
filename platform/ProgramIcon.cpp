#include "platform/ProgramIcon.h"

// The linker drops a static library's resource registration unless
// something calls it; Q_INIT_RESOURCE may not stand in a namespace.
static void InitTintwrightResources() { Q_INIT_RESOURCE(tintwright); }

namespace platform {

void RegisterProgramPictures() {
  static const bool registered = [] {
    InitTintwrightResources();
    return true;
  }();
  (void)registered;
}

QIcon ProgramIcon() {
  RegisterProgramPictures();
  // PNG sizes: drawing the SVG would need an image plugin the desktop may
  // lack. The installed theme icon is the same picture; looking it up would
  // only slow the start.
  // Every size is decoded at once: the 256 pixel one (the about box's logo)
  // would triple the cost at start for no icon anyone sees.
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128})
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace platform
