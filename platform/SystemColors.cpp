#include "platform/SystemColors.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <cstdint>
#include <iterator>

#include "color/HSVLibrary.h"

namespace platform {

namespace {

struct RoleFor {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// The classic desktop colour indices 0..30, each mapped to the palette role
// that plays the same part in a Qt window. Where the palette has no such
// colour, the role whose usual shade is nearest stands in (noted below).
constexpr RoleFor kRoles[] = {
    {QPalette::Active, QPalette::Midlight},         //  0 scroll bar (track shade)
    {QPalette::Active, QPalette::Shadow},           //  1 desktop background: none in a palette, dark stand-in
    {QPalette::Active, QPalette::Highlight},        //  2 active caption
    {QPalette::Inactive, QPalette::Highlight},      //  3 inactive caption
    {QPalette::Active, QPalette::Window},           //  4 menu
    {QPalette::Active, QPalette::Base},             //  5 window (client area)
    {QPalette::Active, QPalette::Shadow},           //  6 window frame
    {QPalette::Active, QPalette::WindowText},       //  7 menu text
    {QPalette::Active, QPalette::Text},             //  8 window text
    {QPalette::Active, QPalette::HighlightedText},  //  9 caption text
    {QPalette::Active, QPalette::Mid},              // 10 active border
    {QPalette::Inactive, QPalette::Light},          // 11 inactive border
    {QPalette::Active, QPalette::Dark},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},        // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},  // 14 highlight text
    {QPalette::Active, QPalette::Button},           // 15 button face
    {QPalette::Active, QPalette::Dark},             // 16 button shadow
    {QPalette::Disabled, QPalette::Text},           // 17 grey (disabled) text
    {QPalette::Active, QPalette::ButtonText},       // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText},  // 19 inactive caption text
    {QPalette::Active, QPalette::Light},              // 20 button highlight
    {QPalette::Active, QPalette::Shadow},             // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},           // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},        // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},        // 24 tooltip background
    {QPalette::Active, QPalette::NoRole},             // 25 unassigned: black
    {QPalette::Active, QPalette::Link},               // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},          // 27 active caption gradient
    {QPalette::Inactive, QPalette::Highlight},        // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},          // 29 menu highlight
    {QPalette::Active, QPalette::Window},             // 30 menu bar
};

static_assert(std::size(kRoles) == 31, "one entry per classic system colour index");

TColor ResolveFromPalette(TColor reference) {
  const auto bits = static_cast<std::uint32_t>(reference);
  const std::uint32_t index = bits & 0x00FFFFFFu;
  // Not a known system index: resolve as the core does without a desktop.
  if ((bits & 0xFF000000u) != 0x80000000u || index >= std::size(kRoles)) return static_cast<TColor>(index);
  const RoleFor& entry = kRoles[index];
  if (entry.role == QPalette::NoRole) return 0;
  // Once the application object is gone, a palette generated from a neutral
  // button shade keeps the answers plausible.
  const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette(QColor(0xF0, 0xF0, 0xF0));
  const QColor c = palette.color(entry.group, entry.role);
  return RGBToColor(c.red(), c.green(), c.blue());
}

}  // namespace

void InstallSystemColorResolver() { SetSystemColorResolver(&ResolveFromPalette); }

}  // namespace platform
