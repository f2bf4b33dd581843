#include "ui/ImageView.h"

#include <QPainter>
#include <cmath>

#include "color/PixelBuffer.h"
#include "pictures/DevicePixels.h"

namespace {

QImage CopyOf(const PixelBuffer& pixels) {
  return QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                pixels.width * 4, QImage::Format_RGB32)
      .copy();
}

}  // namespace

void ImageView::setImage(QImage image) {
  image_ = std::move(image);
  devicePixels_ = false;
  update();
}

void ImageView::setPixels(const PixelBuffer& pixels) { setImage(CopyOf(pixels)); }

void ImageView::setDevicePixels(const PixelBuffer& pixels) {
  image_ = CopyOf(pixels);
  devicePixels_ = true;
  update();
}

QSize ImageView::deviceSize() const {
  const QPoint at = mapTo(window(), QPoint(0, 0));
  const qreal ratio = devicePixelRatioF();
  return QSize(DeviceSpanOf(at.x(), width(), ratio).length, DeviceSpanOf(at.y(), height(), ratio).length);
}

QPoint ImageView::devicePixelAt(QPointF position) const {
  const QPoint at = mapTo(window(), QPoint(0, 0));
  const qreal ratio = devicePixelRatioF();
  return QPoint(DevicePixelAt(position.x(), at.x(), ratio), DevicePixelAt(position.y(), at.y(), ratio));
}

void ImageView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter p(this);
  if (devicePixels_) {
    // Straight onto the device pixels: the view's origin snapped to a whole
    // device pixel (as deviceSize rounds it), no scaling at all.
    const QTransform device = p.deviceTransform();
    const QPointF origin = device.map(QPointF(0, 0));
    p.setWorldTransform(
        QTransform::fromTranslate(std::floor(origin.x() + 0.5), std::floor(origin.y() + 0.5)) *
        device.inverted());
  }
  p.drawImage(QPoint(0, 0), image_);
}

QImage ImageOf(PixelBuffer& pixels) {
  return QImage(reinterpret_cast<uchar*>(pixels.pixels.data()), pixels.width, pixels.height, pixels.width * 4,
                QImage::Format_RGB32);
}
