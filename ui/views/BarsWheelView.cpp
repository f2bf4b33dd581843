#include "ui/views/BarsWheelView.h"

#include <QMouseEvent>

#include "pictures/GradientBars.h"
#include "state/ChannelRules.h"
#include "ui/ImageView.h"

namespace {

// The buffer a bar paints into, sized to its image (kept between paints).
PixelBuffer& SizedTo(PixelBuffer& buffer, const ImageView* image) {
  const QSize size = image->deviceSize();
  if (buffer.width != size.width() || buffer.height != size.height())
    buffer = PixelBuffer(size.width(), size.height());
  return buffer;
}

}  // namespace

BarsWheelView::BarsWheelView(const ViewContext& context) : ctx_(context) {
  pnlCircle = ctx_.makePanel("pnlCircle");
  imgColorWheel = ctx_.makeControl<ImageView>("imgColorWheel");
  ctx_.routeInput(imgColorWheel, [this](QEvent* event) { return wheelInput(event); });
  imgRed = ctx_.makeControl<ImageView>("imgRed");
  imgGreen = ctx_.makeControl<ImageView>("imgGreen");
  imgBlue = ctx_.makeControl<ImageView>("imgBlue");
  imgBrightness = ctx_.makeControl<ImageView>("imgBrightness");
  imgHue = ctx_.makeControl<ImageView>("imgHue");
  imgSatur = ctx_.makeControl<ImageView>("imgSatur");
  imgValue = ctx_.makeControl<ImageView>("imgValue");
}

void BarsWheelView::PaintInitialBars() {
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

void BarsWheelView::render(const ColorState& s) {
  // Undo, redo and the other outside changes leave lastcolor as it was, so
  // it alone can miss a change back to that colour and leave the bars
  // showing another one.
  if (s.lastcolor == s.colour && mViewsColor == s.colour) return;
  mViewsColor = s.colour;
  UpdateRGBRectangles();
  UpdateHSVRectangles();
  if (s.hsv.v != cVal) UpdateCircle();
}

void BarsWheelView::showAlphaBar(bool isAlpha) {
  alphaBar_ = isAlpha;
  if (isAlpha) {
    imgBrightness->setImage(QImage());
    UpdateRGBRectangles();
    return;
  }
  const QSize size = imgBrightness->deviceSize();
  PixelBuffer ramp(size.width(), size.height());
  for (int x = 0; x < ramp.width; ++x) {
    const int level = BrightnessRampLevel(x, ramp.width);
    for (int y = 0; y < ramp.height; ++y) ramp.at(x, y) = ToPixel(RGBToColor(level, level, level));
  }
  imgBrightness->setDevicePixels(ramp);
}

void BarsWheelView::resizeWheel() {
  wheel_.Resize(imgColorWheel->deviceSize().width(), imgColorWheel->deviceSize().height());
}

void BarsWheelView::rescale() {
  resizeWheel();
  cVal = -1;
  UpdateRGBRectangles();
  UpdateHSVRectangles();
  UpdateCircle();
}

void BarsWheelView::UpdateRGBRectangles() {
  const ColorState& s = ctx_.model.state();
  const int R = s.red(), G = s.green(), B = s.blue();
  ImageView* const images[] = {imgRed, imgGreen, imgBlue};
  for (int type = kBarRed; type <= kBarBlue; ++type) {
    PixelBuffer& buffer = SizedTo(bars_[type], images[type]);
    PaintRGBBar(type, buffer, R, G, B);
    images[type]->setDevicePixels(buffer);
  }
  PixelBuffer& fourth = SizedTo(bars_[3], imgBrightness);
  if (alphaBar_)
    PaintAlphaBar(fourth, R, G, B);
  else
    PaintRGBBar(kBarBrightness, fourth, R, G, B);
  imgBrightness->setDevicePixels(fourth);
}

void BarsWheelView::UpdateHSVRectangles() {
  const HsvValues& hsv = ctx_.model.state().hsv;
  const int H = hsv.h, S = hsv.s, V = hsv.v;
  ImageView* const images[] = {imgHue, imgSatur, imgValue};
  for (int type = kBarHue; type <= kBarValue; ++type) {
    PixelBuffer& buffer = SizedTo(bars_[4 + type], images[type]);
    PaintHSVBar(type, buffer, H, S, V);
    images[type]->setDevicePixels(buffer);
  }
}

void BarsWheelView::UpdateCircle() {
  const QSize size = imgColorWheel->deviceSize();
  wheel_.UpdateCircle(size.width(), size.height(), ctx_.model.state().hsv.v);
  cVal = wheel_.cVal;
  imgColorWheel->setDevicePixels(wheel_.picture);
}

// X and Y are pixels of the wheel's picture.
void BarsWheelView::UpdateHueSaturationfromMouse(int X, int Y, ColorSource source) {
  const WheelPick pick = ::UpdateHueSaturationfromMouse(X, Y, imgColorWheel->deviceSize().height());
  ctx_.model.setHsv(pick.hue, pick.saturation, ctx_.model.state().hsv.v, source);
}

bool BarsWheelView::wheelInput(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() != Qt::LeftButton) return false;
      const QPoint at = imgColorWheel->devicePixelAt(e->position());
      ctx_.guarded([this, at] {
        dragging_ = true;
        UpdateHueSaturationfromMouse(at.x(), at.y(), ColorSource::WheelPress);
      });
      return true;
    }
    case QEvent::MouseMove:
      if (dragging_) {
        const QPoint at = imgColorWheel->devicePixelAt(static_cast<QMouseEvent*>(event)->position());
        ctx_.guarded([this, at] { UpdateHueSaturationfromMouse(at.x(), at.y(), ColorSource::WheelDrag); });
        return true;
      }
      return false;
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      return false;
    default:
      return false;
  }
}
