// Arithmetic of the magnifier: how much of the screen it copies at a zoom,
// the nearest-neighbour enlargement, the crosshair drawn by inverting pixels,
// the position readout and the pick from the picture. Plain pixel buffers
// only, so every number is tested without a display.
#pragma once

#include <string>

#include "color/PixelBuffer.h"

inline constexpr int kZoomCount = 20;

enum CrosshairMode : int { kCrosshairNone = 0, kCrosshairCross = 1, kCrosshairRectangle = 2 };

struct CaptureSize {
  int width = 0;
  int height = 0;
};

struct CrosshairCorrection {
  int dx = 0;
  int dy = 0;
};

// The zoom factor of a zoom-list index: index + 1. A stored index outside
// 0..19 (only a damaged settings file holds one) is clamped into the list.
int ZoomFromIndex(int itemIndex);
int ClampZoomIndex(int itemIndex);

// W = image width div z, H = image height div z (165 x 132 at zoom 4 copies
// 41 x 33). Never less than 1 x 1, so a picture smaller than the zoom still
// shows the pixel under the pointer.
CaptureSize MagnifierCaptureSize(int imageWidth, int imageHeight, int zoom);

// Top-left corner of the copied block for pointer (px, py): the pointer's
// pixel is column W div 2 and row H div 2 of the block.
int CaptureLeft(int px, const CaptureSize& size);
int CaptureTop(int py, const CaptureSize& size);

// Fine offset of the crosshair per zoom factor; (0, 0) outside 1..20.
CrosshairCorrection CrosshairCorrectionFor(int zoom);

// Enlarges `capture` over the whole of `picture` without smoothing: picture
// pixel (x, y) takes capture pixel (x * W div width, y * H div height), the
// one it falls in. An empty capture leaves the picture as it is.
void StretchNearest(const PixelBuffer& capture, PixelBuffer& picture);

// Inverts one pixel (each channel c becomes 255 - c); outside the buffer it
// does nothing.
void InvertPixel(PixelBuffer& picture, int x, int y);

// The crosshair over the pointer's pixel, one pixel wide, each covered pixel
// inverted. Cross: 20-pixel segments through (xc, yc), the centre inverted
// twice so it keeps its colour. Rectangle: the outline around the pointer's
// block, each outline pixel inverted once. `capture` is the W x H of the copy
// that `picture` enlarges; any mode other than cross and rectangle draws
// nothing.
void DrawCrosshair(PixelBuffer& picture, const CaptureSize& capture, int zoom, int mode);

// One magnifier picture: `capture` enlarged over `picture` (already sized
// like the image on screen), then the crosshair.
void RenderMagnifier(const PixelBuffer& capture, PixelBuffer& picture, int zoom, int crosshair);

// Readout text: the position relative to the origin, in decimal.
std::string ReadoutText(int position, int origin);

// The colour at (x, y) of the displayed picture. A drag beyond the edge reads
// the nearest edge pixel; an empty picture (before the first grab) gives
// `emptyColour`, the colour the user sees there.
TColor PickFromPicture(const PixelBuffer& picture, int x, int y, TColor emptyColour);
