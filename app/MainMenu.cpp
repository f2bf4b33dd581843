#include "app/MainMenu.h"

#include <array>

#include "color/ColorCode.h"

namespace {

// The notation items of "Color Code Display", indexed by format: object
// name, caption and shortcut.
constexpr std::array<FormatMenuItem, kNotationCount> kFormatMenuRows = {{
    {"HTMLHex1", "HTML Hex", "Ctrl+H"},
    {"DelphiHex1", "Delphi Hex", "Ctrl+D"},
    {"VBHex1", "VB Hex", "Ctrl+B"},
    {"CHex1", "C++ Hex", ""},
    {"RGBValues1", "RGB Values", "Ctrl+R"},
    {"RGBValues2", "RGB %Values", ""},
    {"HSL1", "HSL", ""},
    {"HSVHSB1", "HSV (HSB)", ""},
    {"CMY1", "CMY", ""},
    {"CMYKValues1", "CMYK Values", "Ctrl+K"},
    {"PhotoshopValues1", "Photoshop Values", "Ctrl+P"},
    {"Powerbuilder1", "Powerbuilder", ""},
    {"AndroidTransparent1", "Android Transparent", ""},
    {"CSSRGBA1", "CSS RGBA", ""},
    {"CSSrgb1", "CSS rgb()", ""},
    {"CSShsl1", "CSS hsl()", ""},
    {"CSShwb1", "CSS hwb()", ""},
    {"CSSlab1", "CSS lab()", ""},
    {"CSSlch1", "CSS lch()", ""},
    {"CSSoklab1", "CSS oklab()", ""},
    {"CSSoklch1", "CSS oklch()", ""},
}};

MenuRow Item(const char* name, const char* caption, const char* parent = "", int tag = 0,
             const char* shortcut = "") {
  MenuRow r;
  r.name = name;
  r.caption = caption;
  r.parent = parent;
  r.tag = tag;
  r.shortcut = shortcut;
  return r;
}

MenuRow Check(MenuRow r, bool checked) {
  r.checkable = true;
  r.checked = checked;
  return r;
}

MenuRow Grouped(MenuRow r, const char* group) {
  r.group = group;
  return r;
}

MenuRow Submenu(const char* name, const char* caption, const char* parent = "") {
  MenuRow r = Item(name, caption, parent);
  r.submenu = true;
  return r;
}

MenuRow Separator(const char* name) { return Item(name, "-"); }

std::vector<MenuRow> BuildRows() {
  std::vector<MenuRow> rows;
  rows.push_back(Check(Item("AlwaysonTop1", "Always on Top"), false));
  rows.push_back(Check(Item("ShowHideTitlebar1", "Show/Hide Titlebar"), true));
  rows.push_back(Submenu("ChangeLayout1", "Change Layout"));
  rows.push_back(Grouped(Check(Item("Small1", "Small", "ChangeLayout1", 0, "Ctrl+B"), false), kLayoutGroup));
  rows.push_back(
      Grouped(Check(Item("Medium1", "Medium", "ChangeLayout1", 1, "Ctrl+N"), false), kLayoutGroup));
  rows.push_back(Grouped(Check(Item("Large1", "Large", "ChangeLayout1", 2, "Ctrl+M"), false), kLayoutGroup));
  rows.push_back(Check(Item("UseAlphaChannels1", "Use Alpha Channels"), false));
  rows.push_back(Separator("N4"));
  rows.push_back(Submenu("Zoom1", "Zoom"));
  rows.push_back(Submenu("ZoomFactor1", "Zoom Factor", "Zoom1"));
  for (int z = 1; z <= 20; ++z) {
    const std::string name = "Zoom" + std::to_string(z) + "X1";
    const std::string caption = "Zoom " + std::to_string(z) + " X";
    const std::string keys = z <= 10 ? "Shift+F" + std::to_string(z) : "";
    rows.push_back(Item(name.c_str(), caption.c_str(), "ZoomFactor1", z, keys.c_str()));
  }
  rows.push_back(Submenu("ZoomCrosshair1", "Zoom Crosshair", "Zoom1"));
  rows.push_back(Grouped(Check(Item("Cross1", "Cross", "ZoomCrosshair1", 1), true), kCrosshairGroup));
  rows.push_back(
      Grouped(Check(Item("Rectangle1", "Rectangle", "ZoomCrosshair1", 2), false), kCrosshairGroup));
  rows.push_back(Grouped(Check(Item("None1", "None", "ZoomCrosshair1", 0), false), kCrosshairGroup));
  rows.push_back(Item("SetCoordinates1", "Set Coordinates", "Zoom1", 0, "Ctrl+Alt+C"));
  rows.push_back(Item("ResetCoordinates2", "Reset Coordinates", "Zoom1", 0, "Ctrl+Alt+X"));
  rows.push_back(Item("ClearZoomWindow1", "Clear Zoom Window", "Zoom1", 0, "Ctrl+Alt+Q"));
  rows.push_back(Submenu("Colordisplay1", "Color Code Display"));
  for (int tag = 0; tag < kNotationCount; ++tag) {
    // The CSS Color 4 notations follow the classic ones after a line.
    if (tag == kFirstCssFormat) rows.push_back(Item("N14", "-", "Colordisplay1"));
    const FormatMenuItem& f = FormatMenuItemOf(tag);
    rows.push_back(Grouped(Item(f.name, f.caption, "Colordisplay1", tag, f.shortcut), kFormatGroup));
  }
  rows.push_back(Check(Item("UpperCaseColorCodes1", "UpperCase Color Codes"), true));
  rows.push_back(Submenu("ColorAveraging1", "Color Averaging"));
  rows.push_back(
      Grouped(Check(Item("Off1", "Off", "ColorAveraging1", 0, "Ctrl+Alt+1"), true), kAveragingGroup));
  rows.push_back(
      Grouped(Check(Item("N3x3Average1", "3x3 Average", "ColorAveraging1", 1, "Ctrl+Alt+3"), false),
              kAveragingGroup));
  rows.push_back(
      Grouped(Check(Item("N5x5Average1", "5x5 Average", "ColorAveraging1", 2, "Ctrl+Alt+5"), false),
              kAveragingGroup));
  rows.push_back(Submenu("extDisplay1", "Text Display"));
  rows.push_back(Check(Item("UseText", "Use Text in Color Frame", "extDisplay1"), true));
  rows.push_back(Item("ChangeFont1", "Change Font", "extDisplay1"));
  rows.push_back(Check(Item("AutoColorCopyafterGrab1", "Auto Color Copy after Grab"), false));
  rows.push_back(Separator("N3"));
  rows.push_back(Item("UndoColorChange1", "Undo Colorchange", "", 0, "Ctrl+Z"));
  rows.push_back(Item("RedoColorchange1", "Redo Colorchange", "", 0, "Ctrl+Alt+Z"));
  rows.push_back(Separator("N11"));
  rows.push_back(Submenu("ColorList1", "Color List"));  // filled at start with copies of the name list's menu
  rows.push_back(Separator("N7"));
  rows.push_back(Check(Item("StayinSystemTray1", "Stay in System Tray"), true));
  rows.push_back(Check(Item("RunonStartup1", "Run on Startup"), false));
  rows.push_back(Check(Item("CheckforNewVersiononStartup1", "Check for New Version on Startup"), false));
  rows.push_back(Separator("N1"));
  rows.push_back(Item("VisitDuskmoorSoftwareWebsite1", "Visit Duskmoor Software Website"));
  rows.push_back(Item("mnuCheckUpdate", "Check for New Version..."));
  rows.push_back(Separator("N2"));
  rows.push_back(Item("ShowHelpfile1", "Show Helpfile", "", 0, "F1"));
  rows.push_back(Separator("N5"));
  rows.push_back(Item("AboutTintwright1", "About Tintwright..."));
  rows.push_back(Separator("N6"));
  rows.push_back(Item("Exit1", "Exit", "", 0, "Alt+F4"));
  return rows;
}

}  // namespace

const std::vector<MenuRow>& MainMenuRows() {
  static const std::vector<MenuRow> rows = BuildRows();
  return rows;
}

const FormatMenuItem& FormatMenuItemOf(int format) {
  return kFormatMenuRows.at(static_cast<std::size_t>(format));
}

const MenuRow* FindMenuRow(std::string_view name) {
  for (const MenuRow& r : MainMenuRows())
    if (r.name == name) return &r;
  return nullptr;
}
