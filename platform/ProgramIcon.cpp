#include "platform/ProgramIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <iterator>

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

namespace {

// The sizes built into the program (":/icons/<size>.png").
constexpr int kBuiltInSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon ProgramIcon() {
  // PNG sizes: drawing the SVG would need an image plugin the desktop may
  // lack. The installed theme icon is the same picture; looking it up would
  // only slow the start.
  // Up to 64 pixels: what a title bar, task bar, switcher or notification
  // area draws. The window manager is handed every size of the window icon
  // in one property, so a larger size would cost its pixels several times
  // over at start; pictures in dialogs come from ProgramPicture.
  QIcon icon;
  for (int size : kBuiltInSizes) {
    if (size > 64) break;
    const QImage picture = ReadBuiltInPng(QStringLiteral(":/icons/%1.png").arg(size));
    if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}

QPixmap ProgramPicture(int size, qreal devicePixelRatio) {
  // The smallest built-in size that covers the device pixels, scaled down
  // to them, so a scaled screen gets a sharp picture.
  const int pixels = qRound(size * devicePixelRatio);
  int source = kBuiltInSizes[std::size(kBuiltInSizes) - 1];
  for (int builtIn : kBuiltInSizes) {
    if (builtIn >= pixels) {
      source = builtIn;
      break;
    }
  }
  QImage picture = ReadBuiltInPng(QStringLiteral(":/icons/%1.png").arg(source));
  if (picture.isNull()) return {};
  if (picture.width() != pixels)
    picture = picture.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap = QPixmap::fromImage(picture);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QImage ReadBuiltInPng(const QString& path) {
  RegisterProgramPictures();
  // Qt's built-in PNG reader, named: a reader left to guess the format asks
  // every image plugin first and so loads them all (JPEG, GIF, ICO, ...).
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace platform
