// Gradient bars and the colour wheel: the window side. The pixels come from
// the core (widgets/GradientBars.h, widgets/ColorWheel.h); here they are
// painted into off-screen buffers and handed to the images in one step, and
// the wheel's mouse input becomes hue and saturation. Every picture is as
// large as the device pixels its image covers, so it stays sharp at any
// screen scaling.
#include <QAction>
#include <QMouseEvent>

#include "ui/ImageView.h"
#include "ui/fmColor.h"
#include "widgets/ColorWheel.h"
#include "widgets/GradientBars.h"

namespace {

// The buffer a bar paints into, sized to its image (kept between paints).
PixelBuffer& SizedTo(PixelBuffer& buffer, const ImageView* image) {
  const QSize size = image->deviceSize();
  if (buffer.width != size.width() || buffer.height != size.height())
    buffer = PixelBuffer(size.width(), size.height());
  return buffer;
}

}  // namespace

void TfrmColorPick::buildViewsGroup() {
  routeInput(imgColorWheel, [this](QEvent* event) { return wheelInput(event); });
}

void TfrmColorPick::viewsFormCreate() { PaintInitialBars(); }

void TfrmColorPick::PaintInitialBars() {
  // Before any colour is applied every bar shows a ramp of the hue bar's size.
  const int w0 = imgHue->deviceSize().width(), h0 = imgHue->deviceSize().height();
  const std::pair<ImageView*, InitialRamp> bars[] = {
      {imgRed, InitialRamp::Red},         {imgGreen, InitialRamp::Green}, {imgBlue, InitialRamp::Blue},
      {imgBrightness, InitialRamp::Grey}, {imgHue, InitialRamp::Red},     {imgSatur, InitialRamp::Red},
      {imgValue, InitialRamp::Red},
  };
  for (const auto& [image, ramp] : bars) {
    PixelBuffer picture(image->deviceSize().width(), image->deviceSize().height());
    FillBuffer(picture, 0xFFFFFF);
    PaintInitialRamp(picture, w0, h0, ramp);
    image->setDevicePixels(picture);
  }
}

void TfrmColorPick::UpdateRGBRectangles() {
  const ColorState& s = model.state();
  const int R = s.red(), G = s.green(), B = s.blue();
  ImageView* const images[] = {imgRed, imgGreen, imgBlue};
  for (int type = kBarRed; type <= kBarBlue; ++type) {
    PixelBuffer& buffer = SizedTo(views.bars[type], images[type]);
    PaintRGBBar(type, buffer, R, G, B);
    images[type]->setDevicePixels(buffer);
  }
  PixelBuffer& fourth = SizedTo(views.bars[3], imgBrightness);
  if (alphamode)
    PaintAlphaBar(fourth, R, G, B);
  else
    PaintRGBBar(kBarBrightness, fourth, R, G, B);
  imgBrightness->setDevicePixels(fourth);
}

void TfrmColorPick::UpdateHSVRectangles() {
  const HsvValues& hsv = model.state().hsv;
  const int H = hsv.h, S = hsv.s, V = hsv.v;
  ImageView* const images[] = {imgHue, imgSatur, imgValue};
  for (int type = kBarHue; type <= kBarValue; ++type) {
    PixelBuffer& buffer = SizedTo(views.bars[4 + type], images[type]);
    PaintHSVBar(type, buffer, H, S, V);
    images[type]->setDevicePixels(buffer);
  }
}

void TfrmColorPick::UpdateCircle() {
  const QSize size = imgColorWheel->deviceSize();
  views.wheel.UpdateCircle(size.width(), size.height(), model.state().hsv.v);
  cVal = views.wheel.cVal;
  imgColorWheel->setDevicePixels(views.wheel.picture);
}

// X and Y are pixels of the wheel's picture.
void TfrmColorPick::UpdateHueSaturationfromMouse(int X, int Y, ColorSource source) {
  const WheelPick pick = ::UpdateHueSaturationfromMouse(X, Y, imgColorWheel->deviceSize().height());
  model.setHsv(pick.hue, pick.saturation, model.state().hsv.v, source);
}

bool TfrmColorPick::wheelInput(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() != Qt::LeftButton) return false;
      const QPoint at = imgColorWheel->devicePixelAt(e->position());
      guarded([this, at] {
        mousedownflag = true;
        UpdateHueSaturationfromMouse(at.x(), at.y(), ColorSource::WheelPress);
      });
      return true;
    }
    case QEvent::MouseMove:
      if (mousedownflag) {
        const QPoint at = imgColorWheel->devicePixelAt(static_cast<QMouseEvent*>(event)->position());
        guarded([this, at] { UpdateHueSaturationfromMouse(at.x(), at.y(), ColorSource::WheelDrag); });
        return true;
      }
      return false;
    case QEvent::MouseButtonRelease:
      mousedownflag = false;
      return false;
    default:
      return false;
  }
}
