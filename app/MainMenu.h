// The rows of the main popup menu pupMain, in menu order. The window builds
// the menu from this table; a row is shown once its command is bound, so
// every feature's items take their place without reordering. Platform-free.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MenuRow {
  std::string name;     // design name of the item (separators too)
  std::string caption;  // "-" for a separator
  std::string parent;   // name of the submenu holding it; "" for pupMain itself
  int tag = 0;
  std::string shortcut;  // key combination in "Ctrl+Alt+Z" form; "" for none
  bool submenu = false;  // opens a submenu of its own instead of running a command
  bool checkable = false;
  bool checked = false;  // check mark at design
  // Rows sharing a group name are one choice: checking one unchecks the
  // others. "" for none.
  std::string group;

  bool isSeparator() const { return caption == "-"; }
};

// The item of one colour code notation in "Color Code Display"; its tag is
// the notation's index (color/ColorCode.h).
struct FormatMenuItem {
  const char* name;      // object name of the item
  const char* caption;   // may differ from the drop-down list's text
  const char* shortcut;  // "" for none
};

// The radio groups of the menus.
inline constexpr const char* kLayoutGroup = "layoutGroup";        // Small, Medium, Large
inline constexpr const char* kCrosshairGroup = "crosshairGroup";  // Cross, Rectangle, None
inline constexpr const char* kFormatGroup = "formatGroup";        // the colour-code notations, unmarked
inline constexpr const char* kAveragingGroup = "averagingGroup";  // Off, 3x3, 5x5
inline constexpr const char* kSortGroup = "sortGroup";            // the name list's eight sort keys

const std::vector<MenuRow>& MainMenuRows();
// The item of notation `format` (0 .. kNotationCount - 1).
const FormatMenuItem& FormatMenuItemOf(int format);
// nullptr for a name the menu does not have.
const MenuRow* FindMenuRow(std::string_view name);
