#include "app/WindowLayout.h"

#include <algorithm>

#include "color/HSVLibrary.h"

namespace {

// Rounds a product formed from the single-precision scale factors once, at
// the end, halves to even.
int R(long double x) { return static_cast<int>(RoundHalfEven(x)); }

void HideSliderRows(LayoutState& st) { st.slidersShown = false; }

// The compact channel panels shared by Small and Medium.
void CompactChannelPanels(LayoutState& st, long double ms, int gap) {
  st.pnlRGB.width = R(70 * ms);
  st.pnlRGB.top = st.pnlColorCode.top;
  st.pnlRGB.height = st.pnlHSV.height;
  st.pnlHSV.width = R(69 * ms);
  st.pnlHSV.top = st.pnlColorCode.top;
  st.pnlHSV.left = st.pnlRGB.left + st.pnlRGB.width + gap;
}

// The magnifier takes the place of the Large channel panels. Its area starts
// R(32 * ms) + 1 down and ends one pixel above the panel's bottom, and is
// narrowed where its left margin would push it past the right edge, so it
// stays inside the panel at every scaling.
void CompactMagnifier(LayoutState& st, const LayoutCreation& c, long double m, long double ms, int gap) {
  LayoutRect& mag = st.pnlMagnifier;
  mag.width = st.pnlRGB.width + st.pnlHSV.width + gap;
  mag.top = st.pnlCircle.top;
  mag.height = R(c.hRGB * m);
  mag.left = st.pnlRGB.left;
  LayoutRect& area = st.pnlMagnifierArea;
  area.top = R(32 * ms) + 1;
  area.left = R(2 * ms);
  area.width = std::max(0, std::min(mag.width - 2, mag.width - area.left));
  area.height = std::max(0, mag.height - area.top - 1);
}

}  // namespace

LayoutCreation RecordCreation(int outerWidth, int outerHeight, const LayoutRect& pnlRGB,
                              const LayoutRect& pnlMagnifier, const LayoutRect& pnlCircle,
                              const LayoutRect& pnlMagnifierArea) {
  LayoutCreation c;
  c.wFrm = outerWidth;
  c.hFrm = outerHeight;
  c.wRGB = pnlRGB.width;
  c.hRGB = pnlRGB.height;
  c.wmag = pnlMagnifier.width;
  c.hmag = pnlMagnifier.height;
  c.wcir = pnlCircle.width;
  c.hcir = pnlCircle.height;
  c.lcir = pnlCircle.left;
  c.wMagAr = pnlMagnifierArea.width;
  c.hMagAr = pnlMagnifierArea.height;
  c.scale = static_cast<float>(static_cast<long double>(outerWidth) / kDesignOuterWidth);
  return c;
}

void ChangeLayout(LayoutState& st, const LayoutCreation& c, int mLayout) {
  const long double s = c.scale;
  // Rescale from the layout being left: its outer width at 96 dpi is known.
  int designWidth = 0;
  switch (st.oLayout) {
    case kLayoutLarge:
      designWidth = 492;
      break;
    case kLayoutMedium:
      designWidth = 316;
      break;
    case kLayoutSmall:
      designWidth = 251;
      break;
  }
  if (designWidth != 0) st.myscalefactor = static_cast<float>(st.windowWidth / (designWidth * s));
  const long double m = st.myscalefactor;
  const long double ms = m * s;
  const int gap = st.pnlRGB.left - st.pnlColorCode.left - st.pnlColorCode.width;
  const bool fromLarge = st.checked[kLayoutLarge] ||
                         !(st.checked[kLayoutSmall] || st.checked[kLayoutMedium] || st.checked[kLayoutLarge]);
  const bool fromCompact = st.checked[kLayoutSmall] || st.checked[kLayoutMedium];
  st.rowMove = 0;

  if (mLayout == kLayoutSmall) {
    st.windowWidth = R(251 * ms);
    st.windowHeight = R(223 * ms);
    HideSliderRows(st);
    CompactChannelPanels(st, ms, gap);
    st.buttonsShown = false;
    CompactMagnifier(st, c, m, ms, gap);
    st.circleShown = false;
    st.paletteShown = false;
    st.wheelWidth = c.wcir;
    st.wheelHeight = 2;
    if (fromLarge) st.rowMove = -2;
    st.checked[kLayoutSmall] = true;
  } else if (mLayout == kLayoutMedium) {
    st.windowWidth = R(st.pnlPalette.width + 10 * ms);
    st.windowHeight = R(c.hFrm * m);
    HideSliderRows(st);
    CompactChannelPanels(st, ms, gap);
    st.buttonsShown = true;
    st.pnlButtons.top = st.pnlHSV.top - st.pnlButtons.height + st.pnlHSV.height;
    st.pnlButtons.left = st.pnlPalette.left + st.pnlPalette.width - st.pnlButtons.width;
    CompactMagnifier(st, c, m, ms, gap);
    st.circleShown = true;
    st.pnlCircle.width = st.pnlButtons.width;
    st.pnlCircle.height = st.pnlMagnifier.height + st.pnlRGB.height - st.pnlButtons.height - 1;
    st.pnlCircle.left = st.pnlButtons.left;
    st.paletteShown = true;
    st.wheelWidth = st.pnlCircle.width - 2;
    st.wheelHeight = st.wheelWidth;
    if (fromLarge) st.rowMove = -2;
    st.checked[kLayoutMedium] = true;
  } else if (mLayout == kLayoutLarge) {
    st.windowWidth = R(c.wFrm * m);
    st.windowHeight = R(c.hFrm * m);
    st.slidersShown = true;
    st.pnlRGB.width = R(c.wRGB * m);
    st.pnlRGB.width = st.pnlPalette.width - st.pnlColorCode.width - gap;
    st.pnlRGB.top = st.pnlCircle.top;
    st.pnlRGB.height = R(c.hRGB * m);
    st.pnlHSV.width = st.pnlRGB.width;
    st.pnlHSV.top = st.pnlColorCode.top;
    st.pnlHSV.left = st.pnlRGB.left;
    st.buttonsShown = true;
    st.pnlButtons.top = st.pnlCircle.top;
    st.pnlButtons.height = st.pnlRGB.height;
    st.pnlButtons.left = st.pnlPalette.left + st.pnlPalette.width + gap;
    st.pnlMagnifier.width = R(c.wmag * m);
    st.pnlMagnifier.top = st.pnlColorCode.top;
    st.pnlMagnifier.height = R(c.hmag * m);
    st.pnlMagnifier.left = st.pnlButtons.left;
    st.pnlMagnifierArea.width = R(c.wMagAr * m);
    st.pnlMagnifierArea.top = R(32 * ms);
    st.pnlMagnifierArea.height = R(c.hMagAr * m);
    st.pnlMagnifierArea.left = R(3 * ms);
    st.circleShown = true;
    st.pnlCircle.width = R(c.wcir * m);
    st.pnlCircle.height = R(c.hcir * m);
    st.pnlCircle.left = R(c.lcir * m);
    st.paletteShown = true;
    st.wheelWidth = st.pnlCircle.width - 2;
    st.wheelHeight = st.pnlCircle.height - 3;
    if (fromCompact) st.rowMove = 2;
    st.checked[kLayoutLarge] = true;
  }
  st.oLayout = mLayout;
}

void SelectLayoutItem(LayoutState& st, int tag) {
  for (int i = 0; i < 3; ++i) st.checked[i] = i == tag;
}
