// Pixel arithmetic of the hue-saturation wheel and of picking on it.
// Hue runs clockwise from red at the top (90 right, 180 below, 270 left),
// saturation grows from 0 at the centre to 255 on the rim, and the whole disc
// shares one value. Platform-free: the window only shows the picture.
#pragma once

#include "color/PixelBuffer.h"

// A new (S + 1) x S picture of the wheel for value V on `background`. Meant to
// be drawn with its left edge at x = -1, so its first column falls outside
// and it covers columns 0..S-1 of the image: image pixel (x, y) is the disc
// point dx = (S - 1 - x) - S div 2, dy = y - S div 2. Pixels with
// dx^2 + dy^2 > (S div 2)^2 are the background.
PixelBuffer BuildColorWheel(int S, TColor background, int V);

// The wheel's picture and the value it was last built for.
struct WheelPicture {
  PixelBuffer picture;
  // The value position the picture was built for; -1 matches no position and
  // so forces a rebuild at the next colour change.
  int cVal = 0;

  // Makes the picture width x height (what both sizes share is kept, new
  // room is black), builds the wheel with S = height on black and draws it at
  // x = -1: columns right of S - 1 keep what they held. cVal := V.
  void UpdateCircle(int width, int height, int V);
  // Resizes the picture only (what both sizes share is kept).
  void Resize(int width, int height);
  // A colour change rebuilds the wheel only when the value moved, so picks
  // on the wheel and hue or saturation changes alone never do.
  bool NeedsRebuild(bool colourChanged, int V) const { return colourChanged && V != cVal; }
};

struct WheelPick {
  int hue;         // 0..360, 360 straight above the centre
  int saturation;  // 0..255
};

// Hue and saturation for a press at (X, Y) on a wheel image `imageHeight`
// high. Centre c = imageHeight div 2 on both axes. Points on or beyond the rim,
// the corners and points outside the image while dragging give saturation 255
// at the angle's hue.
WheelPick UpdateHueSaturationfromMouse(int X, int Y, int imageHeight);
