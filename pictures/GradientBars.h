// Pixel arithmetic of the seven channel gradient bars above the sliders.
// Each bar shows what the colour would become if only its channel moved
// across its range. Every row of a bar is the same; only the column matters.
// Painting writes into a plain pixel buffer of the bar's size, which the
// window then shows in one step.
#pragma once

#include "color/PixelBuffer.h"

// The level a column stands for: trunc(i * s) with s = 255 / width held as a
// 64-bit double and the product taken exactly. Because the stored s lies just
// below 255/105, width 105 gives 16 at column 7 and never reaches 255.
double BarStep(int width);
int BarLevel(int column, double step);

enum RGBBarType { kBarRed = 0, kBarGreen = 1, kBarBlue = 2, kBarBrightness = 3 };
enum HSVBarType { kBarHue = 0, kBarSaturation = 1, kBarValue = 2 };

// Sweeps one of R, G, B (0..255) with the other two fixed; the brightness
// ramp ignores the colour.
void PaintRGBBar(int type, PixelBuffer& image, int R, int G, int B);
// Sweeps hue (level t stands for hue MulDiv(360, t, 255)), saturation or
// value; H 0..360, S and V 0..255.
void PaintHSVBar(int type, PixelBuffer& image, int H, int S, int V);
// The colour fading in from left to right over 5-pixel stripes, light grey
// (192) first, then white. On grey the stripes darken with the column so the
// bar never shows a step where the colour is nearly opaque.
void PaintAlphaBar(PixelBuffer& image, int R, int G, int B);

// The picture a bar shows before any colour has been applied: a ramp of the
// level trunc(x * 255 / rampWidth) mod 256 in one channel (red, green, blue
// or all three), written for x = 0..rampWidth and y = 0..rampHeight where the
// image has room. All seven bars share the hue bar's ramp size.
enum class InitialRamp { Red, Green, Blue, Grey };
void PaintInitialRamp(PixelBuffer& image, int rampWidth, int rampHeight, InitialRamp channel);
