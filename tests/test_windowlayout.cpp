/*
 * Tests the pure layout functions with no widgets. Window builds a LayoutState from the design
 * rectangles scaled to the screen it was created on, records that creation with RecordCreation and
 * copies its scale into myscalefactor; Choose then runs ChangeLayout, adds up each rowMove and
 * checks the chosen item with SelectLayoutItem. Fixed Expected tables give the three layouts at 96
 * dpi, and ExpectLayout compares a window against one of them. Other tests cover a stored layout
 * at start, an unknown layout number, creation at 150 % and a window the platform rescaled later.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/WindowLayout.h"
#include "color/HSVLibrary.h"

namespace {

constexpr int kOuterHeight = 320;  // the outer height at creation; any value will do

// The window as created on a screen scaled by num / den: every design place
// scaled the way the platform scales a window, halves away from zero.
struct Window {
  LayoutState st;
  LayoutCreation creation;
  int rowOffset = 0;  // where the twelve channel edits and labels stand now

  Window(int num = 1, int den = 1) {
    // For example, at 3 / 2, 492 becomes 738 and 103 becomes 154.5, which rounds away from zero to
    // 155.
    auto sc = [&](int v) { return MulDiv(v, num, den); };
    auto rect = [&](int l, int t, int w, int h) { return LayoutRect{sc(l), sc(t), sc(w), sc(h)}; };
    st.windowWidth = sc(492);
    st.windowHeight = sc(kOuterHeight);
    st.pnlRGB = rect(101, 3, 208, 106);
    st.pnlHSV = rect(101, 111, 208, 81);
    st.pnlButtons = rect(311, 3, 65, 106);
    st.pnlMagnifier = rect(311, 111, 172, 168);
    st.pnlMagnifierArea = rect(3, 32, 167, 134);
    st.pnlCircle = rect(378, 3, 105, 106);
    st.pnlColorCode = rect(3, 111, 96, 81);
    st.pnlPalette = rect(3, 194, 306, 53);
    st.wheelWidth = st.wheelHeight = sc(103);
    // The creation record keeps the outer size and the places of the RGB panel, the magnifier, the
    // circle and the magnifier area. ChangeLayout later works from these places and from the
    // creation scale.
    creation = RecordCreation(st.windowWidth, st.windowHeight, st.pnlRGB, st.pnlMagnifier, st.pnlCircle,
                              st.pnlMagnifierArea);
    st.myscalefactor = creation.scale;
  }

  // A layout command: the arrangement, then only the chosen item checked.
  void Choose(int layout) {
    ChangeLayout(st, creation, layout);
    // rowMove is the shift made by this change alone; summing the shifts gives the total: Small
    // from Large gives −2, and Large again gives +2, back to 0.
    rowOffset += st.rowMove;
    SelectLayoutItem(st, layout);
  }
};

struct Expected {
  int width, height;
  LayoutRect rgb, hsv, buttons, magnifier, area, circle;
  int wheelWidth, wheelHeight;
  bool sliders, buttonsShown, circleShown, paletteShown;
  int rowOffset;
};

// The buttons and circle rectangles are compared only when the expectation shows them, so hidden
// panels may keep any place.
void ExpectLayout(const Window& w, const Expected& e) {
  EXPECT_EQ(w.st.windowWidth, e.width);
  EXPECT_EQ(w.st.windowHeight, e.height);
  EXPECT_EQ(w.st.pnlRGB, e.rgb);
  EXPECT_EQ(w.st.pnlHSV, e.hsv);
  EXPECT_EQ(w.st.buttonsShown, e.buttonsShown);
  if (e.buttonsShown) {
    EXPECT_EQ(w.st.pnlButtons, e.buttons);
  }
  EXPECT_EQ(w.st.pnlMagnifier, e.magnifier);
  EXPECT_EQ(w.st.pnlMagnifierArea, e.area);
  EXPECT_EQ(w.st.circleShown, e.circleShown);
  if (e.circleShown) {
    EXPECT_EQ(w.st.pnlCircle, e.circle);
  }
  EXPECT_EQ(w.st.wheelWidth, e.wheelWidth);
  EXPECT_EQ(w.st.wheelHeight, e.wheelHeight);
  EXPECT_EQ(w.st.slidersShown, e.sliders);
  EXPECT_EQ(w.st.paletteShown, e.paletteShown);
  EXPECT_EQ(w.rowOffset, e.rowOffset);
}

// Small is 251 × 223, with a 105 × 2 wheel, no buttons, circle, sliders or palette, and the rows 2
// pixels higher.
const Expected kSmall = {251,
                         223,
                         {101, 111, 70, 81},
                         {173, 111, 69, 81},
                         {},
                         {101, 3, 141, 106},
                         {2, 33, 139, 72},
                         {},
                         105,
                         2,
                         false,
                         false,
                         false,
                         false,
                         -2};
// Medium keeps the creation height and moves the buttons and circle to x = 244 beside a narrowed
// magnifier.
const Expected kMedium = {316,
                          kOuterHeight,
                          {101, 111, 70, 81},
                          {173, 111, 69, 81},
                          {244, 86, 65, 106},
                          {101, 3, 141, 106},
                          {2, 33, 139, 72},
                          {244, 3, 65, 80},
                          63,
                          63,
                          false,
                          true,
                          true,
                          true,
                          -2};
// Large is the design layout itself, with every rectangle as created and a row offset of 0.
const Expected kLarge = {492,
                         kOuterHeight,
                         {101, 3, 208, 106},
                         {101, 111, 208, 81},
                         {311, 3, 65, 106},
                         {311, 111, 172, 168},
                         {3, 32, 167, 134},
                         {378, 3, 105, 106},
                         103,
                         103,
                         true,
                         true,
                         true,
                         true,
                         0};

// Only outer's width and height are used, because the magnifier area's place is relative to its
// own panel.
bool Inside(const LayoutRect& inner, const LayoutRect& outer) {
  return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= outer.width &&
         inner.top + inner.height <= outer.height;
}

}  // namespace

// Each row starts from a fresh 96 dpi window and applies its path of layouts (0 Small, 1 Medium, 2
// Large); the last one decides the geometry, oLayout and the single checked item.
TEST(WindowLayout, GeometryAt96Dpi) {
  struct Row {
    const char* name;
    std::vector<int> path;
    const Expected& result;
  } rows[] = {
      {"Small", {0}, kSmall},
      {"Medium", {1}, kMedium},
      {"Large again", {2}, kLarge},
      {"Large, Small, Large", {0, 2}, kLarge},
      {"Small, Medium keeps the rows", {0, 1}, kMedium},
      {"Small, Medium, Large", {0, 1, 2}, kLarge},
      {"Medium, Small", {1, 0}, kSmall},
      {"Small twice", {0, 0}, kSmall},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Window w;
    for (int layout : r.path) w.Choose(layout);
    ExpectLayout(w, r.result);
    EXPECT_EQ(w.st.oLayout, r.path.back());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.st.checked[i], i == r.path.back());
  }
}

TEST(WindowLayout, StoredLayoutAtStartMovesTheRowsOnce) {
  // ChangeLayout alone, without SelectLayoutItem, still checks the item and sets oLayout, as
  // happens at start.
  Window w;  // nothing checked yet
  ChangeLayout(w.st, w.creation, kLayoutMedium);
  EXPECT_EQ(w.st.rowMove, -2);
  EXPECT_TRUE(w.st.checked[kLayoutMedium]);
  EXPECT_EQ(w.st.oLayout, kLayoutMedium);

  // Layout 7 is none of the three: the rectangles and the width stay, but oLayout records 7.
  Window odd;  // an unknown stored layout changes nothing but the factor
  const LayoutState before = odd.st;
  ChangeLayout(odd.st, odd.creation, 7);
  EXPECT_EQ(odd.st.pnlRGB, before.pnlRGB);
  EXPECT_EQ(odd.st.windowWidth, before.windowWidth);
  EXPECT_EQ(odd.st.oLayout, 7);
  // Small after the unknown layout gives the 96 dpi width of 251.
  ChangeLayout(odd.st, odd.creation, kLayoutSmall);  // from an unknown layout the factor stays
  EXPECT_EQ(odd.st.windowWidth, 251);
}

TEST(WindowLayout, CreatedAt150Percent) {
  Window w(3, 2);
  EXPECT_FLOAT_EQ(w.creation.scale, 1.5f);
  w.Choose(kLayoutSmall);
  EXPECT_EQ(w.st.windowWidth, 376);  // 376.5 rounds to even
  EXPECT_EQ(w.st.windowHeight, 334);
  EXPECT_EQ(w.st.pnlRGB, (LayoutRect{152, 167, 105, 122}));
  EXPECT_EQ(w.st.pnlHSV, (LayoutRect{260, 167, 104, 122}));
  EXPECT_EQ(w.st.pnlMagnifier, (LayoutRect{152, 5, 212, 159}));
  EXPECT_EQ(w.st.pnlMagnifierArea, (LayoutRect{3, 49, 209, 109}));
  w.Choose(kLayoutMedium);
  // 306 × 1.5 = 459 for the palette, plus 15.
  EXPECT_EQ(w.st.windowWidth, 474);   // palette 459 + 15
  EXPECT_EQ(w.st.windowHeight, 479);  // m came back as 376 / 376.5
  EXPECT_TRUE(Inside(w.st.pnlMagnifierArea, w.st.pnlMagnifier));
  w.Choose(kLayoutLarge);
  EXPECT_EQ(w.st.windowWidth, 738);
  EXPECT_EQ(w.rowOffset, 0);
  // Large at 150 % restores the same rectangles a fresh 150 % window has, and the rows return to
  // 0.
  Window design(3, 2);
  EXPECT_EQ(w.st.pnlRGB, design.st.pnlRGB);
  EXPECT_EQ(w.st.pnlButtons, design.st.pnlButtons);
  EXPECT_EQ(w.st.pnlMagnifier, design.st.pnlMagnifier);
  EXPECT_EQ(w.st.pnlCircle, design.st.pnlCircle);
}

TEST(WindowLayout, MagnifierAreaStaysInsideItsPanelAtEveryCreationScaling) {
  // Nine creation scalings, from 100 % to 300 % in steps of 25, each with Small and Medium.
  for (int percent = 100; percent <= 300; percent += 25) {
    SCOPED_TRACE(percent);
    for (int layout : {kLayoutSmall, kLayoutMedium}) {
      Window w(percent, 100);
      w.Choose(layout);
      EXPECT_TRUE(Inside(w.st.pnlMagnifierArea, w.st.pnlMagnifier));
      EXPECT_GT(w.st.pnlMagnifierArea.height, 0);
    }
  }
}

TEST(WindowLayout, MovedToA150PercentScreen) {
  Window w;  // created at 96 dpi; the platform then rescaled the window by 1.5
  // 492 × 1.5 = 738, as if the platform had widened the window after it was created.
  w.st.windowWidth = 738;
  w.Choose(kLayoutSmall);
  // The factor is derived from the current width against the created width: 738 / 492 = 1.5.
  EXPECT_FLOAT_EQ(w.st.myscalefactor, 1.5f);
  EXPECT_EQ(w.st.windowWidth, 376);
  EXPECT_EQ(w.st.windowHeight, 334);
  EXPECT_EQ(w.st.pnlRGB.width, 105);
  w.Choose(kLayoutLarge);  // m stays 376 / 251 of the Small width
  // 492 × 376 / 251 ≈ 737.05, which rounds to 737.
  EXPECT_EQ(w.st.windowWidth, 737);
}
