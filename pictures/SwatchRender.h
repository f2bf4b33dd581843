// Pixel arithmetic of the colour swatch: fill, transparency checkerboard,
// constant-opacity blend, text placement and the contrast text colour.
// Works on plain pixel buffers so it can be tested without a window.
#pragma once

#include "color/PixelBuffer.h"

// Grey level of the checkerboard's dark squares for an alpha 0..255:
// 192 - Round(alpha * 192 / 255), ties to even.
int CheckerDarkLevel(int alpha);

// 10 x 10 squares; the top-left square is grey (`dark`), its neighbours white.
void PaintCheckerboard(PixelBuffer& buffer, int dark);

// Lays `overlay` over `base` with constant opacity 0..255: each channel
// becomes overlay * opacity / 255 + base * (255 - opacity) / 255, rounded.
void BlendConstant(PixelBuffer& base, const PixelBuffer& overlay, int opacity);

// Where the sample text goes on a swatch image `imageWidth` wide: centred
// horizontally; the upper copy at Round(0.33 * width) - 5, the copy on the
// checkerboard at Round(0.66 * width) - 5. Both heights follow the width.
int SwatchTextX(int imageWidth, int textWidth);
int SwatchTextY(int imageWidth, bool onCheckerboard);

// White or black, whichever reads better on `colour` (system colours resolved).
TColor ContrastColor(TColor colour);
