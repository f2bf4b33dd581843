// Names, kinds and first-start defaults of everything the main window keeps
// between runs, in one place: no setting name is written anywhere else.
// Platform-free.
#pragma once

#include <array>
#include <string>

#include "color/HSVLibrary.h"

enum class SettingKind { Boolean, Integer, String };

struct SettingDef {
  const char* name;
  SettingKind kind;
  int defaultInt;           // Boolean (0/1) and Integer defaults
  const char* defaultText;  // String defaults
};

// Named values: read once when the window is created, written when it closes.
namespace setting {
inline constexpr const char* kUpperCase = "uppercase";
inline constexpr const char* kAlphaMode = "AlphaMode";
inline constexpr const char* kLayout = "layout";
inline constexpr const char* kCheckNewVersion = "CheckNewVersion";
inline constexpr const char* kShowTitle = "showtitle";
inline constexpr const char* kPaletteName = "palettename";
// The folder the palette file dialogs open in: where the last palette file
// was chosen (empty: the desktop's choice).
inline constexpr const char* kPaletteFolder = "palettefolder";
// The maker's web site, and the address below which the version file lies
// (empty: the web site). Read only: edited by hand, never written back.
inline constexpr const char* kWebsite = "website";
inline constexpr const char* kUpdateBase = "updatebase";
}  // namespace setting

extern const std::array<SettingDef, 9> kNamedSettings;
const SettingDef& NamedSetting(const char* name);

// Stored control properties, by name. A property "<item>.Checked" is the
// check mark of the window's action <item>, restored and saved by the window
// itself whichever view owns the item.
namespace prop {
inline constexpr const char* kCross = "Cross1.Checked";
inline constexpr const char* kRectangle = "Rectangle1.Checked";
inline constexpr const char* kNone = "None1.Checked";
inline constexpr const char* kOff = "Off1.Checked";
inline constexpr const char* kAverage3x3 = "N3x3Average1.Checked";
inline constexpr const char* kAverage5x5 = "N5x5Average1.Checked";
inline constexpr const char* kUseText = "UseText.Checked";
inline constexpr const char* kAlwaysOnTop = "AlwaysonTop1.Checked";
inline constexpr const char* kStayInTray = "StayinSystemTray1.Checked";
inline constexpr const char* kOnlyHtmlColors = "Showonlyhtmlcolors.Checked";
inline constexpr const char* kFindClosestTag = "FindClosestColor1.Tag";
inline constexpr const char* kDisplayIndex = "cbxDisplay.ItemIndex";
inline constexpr const char* kSwatchCaption = "pnlColor.Caption";
inline constexpr const char* kSwatchColor = "pnlColor.Color";
inline constexpr const char* kZoomIndex = "cbxZoom.ItemIndex";
inline constexpr const char* kAutoCopy = "AutoColorCopyafterGrab1.Checked";
inline constexpr const char* kCheckedSuffix = ".Checked";
}  // namespace prop

// The stored property of palette slot `slot` (1..16): "mempan<slot>.Color".
std::string SlotColorProperty(int slot);

// Stored control properties, in store order: restored at the first showing
// and saved when the window closes for good. "pnlColor.Font" is a group of
// its own (see fontkey below) and so is not in this list.
extern const std::array<SettingDef, 32> kStoredProperties;

const SettingDef* FindStoredProperty(const char* name);

// The swatch text font, stored under the group "pnlColor.Font".
namespace fontkey {
inline constexpr const char* kGroup = "pnlColor.Font";
inline constexpr const char* kName = "pnlColor.Font/Name";
inline constexpr const char* kHeight = "pnlColor.Font/Height";  // pixels
inline constexpr const char* kBold = "pnlColor.Font/Bold";
inline constexpr const char* kItalic = "pnlColor.Font/Italic";
inline constexpr const char* kUnderline = "pnlColor.Font/Underline";
inline constexpr const char* kStrikeOut = "pnlColor.Font/StrikeOut";
inline constexpr const char* kColor = "pnlColor.Font/Color";
}  // namespace fontkey

inline constexpr const char* kDefaultFontName = "Segoe UI";
inline constexpr int kDefaultFontHeight = 13;
inline constexpr bool kDefaultFontBold = true;
inline constexpr TColor kDefaultSwatchColor = 14772545;  // 0xE16941
inline constexpr const char* kDefaultDisplayText = "Tintwright";

// Window placement.
inline constexpr const char* kPlacementLeft = "Placement/Left";
inline constexpr const char* kPlacementTop = "Placement/Top";
