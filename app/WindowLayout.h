// Geometry of the three window layouts (Small, Medium, Large) and the scale
// rule that makes it hold at any screen scaling. Platform-free: the window
// reads its panels into a LayoutState, calls ChangeLayout and applies the
// result, so every size here is tested without a display.
#pragma once

#include <array>

#include "app/DesignGeometry.h"

enum LayoutKind { kLayoutSmall = 0, kLayoutMedium = 1, kLayoutLarge = 2 };

struct LayoutRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

// Sizes taken once, when the window has been created and scaled to its
// screen, before any layout or title-bar change. Window sizes are outer
// sizes (frame and title bar included).
struct LayoutCreation {
  int wFrm = 0, hFrm = 0;
  int wRGB = 0, hRGB = 0;
  int wmag = 0, hmag = 0;
  int wcir = 0, hcir = 0, lcir = 0;
  int wMagAr = 0, hMagAr = 0;
  // The screen scaling at creation: outer width / 492 (1.0 at 96 dpi).
  float scale = 1.0f;
};

// The design window's frame at 96 dpi: a 3-pixel border all round and a
// 23-pixel caption. Outer sizes are the client area plus this frame.
inline constexpr int kDesignFrameWidth = kDesignOuterWidth - kDesignClientWidth;
inline constexpr int kDesignFrameHeight = 29;

LayoutCreation RecordCreation(int outerWidth, int outerHeight, const LayoutRect& pnlRGB,
                              const LayoutRect& pnlMagnifier, const LayoutRect& pnlCircle,
                              const LayoutRect& pnlMagnifierArea);

// What a layout change reads and writes. Rectangles are in the window's
// client area, except pnlMagnifierArea (inside pnlMagnifier) and the wheel
// image (inside pnlCircle).
struct LayoutState {
  int windowWidth = 0;  // outer
  int windowHeight = 0;
  LayoutRect pnlRGB, pnlHSV, pnlButtons, pnlMagnifier, pnlMagnifierArea, pnlCircle;
  LayoutRect pnlColorCode, pnlPalette;  // read only
  int wheelWidth = 0, wheelHeight = 0;  // imgColorWheel
  // The four pointer-position labels and the six channel sliders.
  bool slidersShown = true;
  bool buttonsShown = true, circleShown = true, paletteShown = true;
  // Check marks of Small1, Medium1, Large1.
  bool checked[3] = {false, false, false};
  int oLayout = kLayoutLarge;
  // The window's scaling now, relative to `scale`.
  float myscalefactor = 1.0f;
  // Output: how far this change moved the twelve channel edits and labels
  // (-2 leaving Large, +2 returning, else 0). Their Large places are 2 pixels
  // lower than their compact ones.
  int rowMove = 0;
};

// The controls a layout change moves by `rowMove`: the channel edits and
// their labels, by design name.
inline constexpr std::array<const char*, 12> kRowMoveControls = {
    "edtRed", "edtGreen",      "edtBlue",  "lblRed", "lblGreen",      "lblBlue",
    "edtHue", "edtSaturation", "edtValue", "lblHue", "lblSaturation", "lblValue"};
// The controls `slidersShown` shows or hides: the pointer-position labels and
// the six channel sliders, by design name.
inline constexpr std::array<const char*, 10> kSliderRowControls = {
    "lblX",          "lblY",         "lblXPos",
    "lblYPos",       "ScrollBarRed", "ScrollBarGreen",
    "ScrollBarBlue", "ScrollBarHue", "ScrollBarSaturation",
    "ScrollBarValue"};

// Arranges `st` for layout 0, 1 or 2 and sets oLayout; any other value only
// updates myscalefactor and oLayout. Checking an item does not clear the
// others; SelectLayoutItem does that afterwards.
void ChangeLayout(LayoutState& st, const LayoutCreation& creation, int mLayout);

// The check marks after a layout command: only the chosen item.
void SelectLayoutItem(LayoutState& st, int tag);
