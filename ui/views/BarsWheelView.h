// The gradient bars beside the channel sliders and the colour wheel. The
// pixels come from the core (pictures/GradientBars.h, pictures/ColorWheel.h);
// here they are painted into off-screen buffers and handed to the images in
// one step, and the wheel's mouse input becomes hue and saturation. Every
// picture is as large as the device pixels its image covers, so it stays
// sharp at any screen scaling.
#pragma once

#include <array>

#include "color/PixelBuffer.h"
#include "pictures/ColorWheel.h"
#include "state/ColorModel.h"
#include "ui/views/ViewContext.h"

class ImageView;

class BarsWheelView {
 public:
  // Makes pnlCircle with the wheel and the seven bar images (their panels
  // must exist).
  explicit BarsWheelView(const ViewContext& context);

  // Before any colour is applied every bar shows a ramp of the hue bar's size.
  void PaintInitialBars();
  // Redrawn when the colour differs from the one before the latest change,
  // or from the one last drawn; the wheel also when its value moved.
  void render(const ColorState& state);
  // The fourth bar: the alpha ramp of the colour, or a grey ramp under the
  // brightness slider.
  void showAlphaBar(bool isAlpha);
  // The wheel's image took a new size (a layout): its picture follows.
  void resizeWheel();
  void UpdateCircle();
  // The screen's scaling changed: every picture anew at the new size.
  void rescale();

  QFrame* circlePanel() const { return pnlCircle; }
  ImageView* wheelImage() const { return imgColorWheel; }

 private:
  void UpdateRGBRectangles();
  void UpdateHSVRectangles();
  void UpdateHueSaturationfromMouse(int X, int Y, ColorSource source);
  bool wheelInput(QEvent* event);

  const ViewContext& ctx_;
  std::array<PixelBuffer, 7> bars_;  // off-screen pictures: red, green, blue, alpha, hue, sat, value
  WheelPicture wheel_;
  TColor mViewsColor = 0;  // the colour the bars and the wheel were last drawn for
  int cVal = -1;           // value the wheel was last built for; -1 forces a rebuild
  bool alphaBar_ = true;   // the fourth bar shows the alpha ramp
  bool dragging_ = false;  // a left-button drag on the wheel is under way
  QFrame* pnlCircle = nullptr;
  ImageView* imgColorWheel = nullptr;
  ImageView *imgRed = nullptr, *imgGreen = nullptr, *imgBlue = nullptr, *imgBrightness = nullptr;
  ImageView *imgHue = nullptr, *imgSatur = nullptr, *imgValue = nullptr;
};
