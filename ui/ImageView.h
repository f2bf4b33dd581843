// Shows a picture drawn off-screen; the picture is replaced in one step.
// The swatch, the gradient bars, the wheel and the magnifier all show theirs
// through it.
#pragma once

#include <QImage>
#include <QWidget>

struct PixelBuffer;

class ImageView : public QWidget {
 public:
  using QWidget::QWidget;
  void setImage(QImage image);
  // Copies the buffer, so the caller may reuse it at once.
  void setPixels(const PixelBuffer& pixels);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// A pixel buffer seen as an image, without copying: valid while the buffer lives.
QImage ImageOf(PixelBuffer& pixels);
