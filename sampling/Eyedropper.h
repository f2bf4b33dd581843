// The eyedropper artwork, drawn here rather than loaded: the 32 x 32
// two-colour cursor shown during a grab and the grab button's three glyphs
// (one per averaging mode). Pixels are 0xAARRGGBB; alpha 0 is transparent.
#pragma once

#include "color/PixelBuffer.h"

inline constexpr int kEyedropperCursorSize = 32;
// The dropper's tip: the lower-left pixel. (A hot spot one row below the
// image, y = 32, would lie outside the cursor, which the X server refuses.)
inline constexpr int kEyedropperHotSpotX = 0;
inline constexpr int kEyedropperHotSpotY = 31;

// Black outline, white body, the dropper in the lower-left quarter with its
// tip in the lower-left corner; everything else transparent.
PixelBuffer EyedropperCursorImage();

inline constexpr int kGrabGlyphSize = 16;
// The grab button's glyph for an averaging mode: the dropper alone (off), or
// with a framed 3 x 3 or 5 x 5 chequered block in the lower-right corner. Any other
// mode shows the plain dropper.
PixelBuffer GrabButtonGlyph(int average);
