#include "ui/ImageView.h"

#include <QPainter>

#include "color/PixelBuffer.h"

void ImageView::setImage(QImage image) {
  image_ = std::move(image);
  update();
}

void ImageView::setPixels(const PixelBuffer& pixels) {
  setImage(QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                  pixels.width * 4, QImage::Format_RGB32)
               .copy());
}

void ImageView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter p(this);
  p.drawImage(QPoint(0, 0), image_);
}

QImage ImageOf(PixelBuffer& pixels) {
  return QImage(reinterpret_cast<uchar*>(pixels.pixels.data()), pixels.width, pixels.height, pixels.width * 4,
                QImage::Format_RGB32);
}
