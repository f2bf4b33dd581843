// State of the main window's gradient bars and colour wheel
// (ui/fmWheelBars.cpp).
#pragma once

#include <array>

#include "color/PixelBuffer.h"
#include "widgets/ColorWheel.h"

struct ViewsState {
  std::array<PixelBuffer, 7> bars;  // off-screen pictures: red, green, blue, alpha, hue, sat, value
  WheelPicture wheel;
};
