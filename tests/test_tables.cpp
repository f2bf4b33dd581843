// The window's tables: design geometry, menus, settings, the dialogs' designs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/DesignGeometry.h"
#include "app/DialogGeometry.h"
#include "app/MainMenu.h"
#include "app/PopupMenus.h"
#include "app/SettingsTable.h"
#include "app/WindowLayout.h"
#include "catalog/NameList.h"
#include "color/ColorCode.h"
#include "state/PaletteSlots.h"

// Each control's parent must come earlier in the list than the control itself, so walking the list
// in order always meets a container before anything placed in it.
TEST(DesignGeometry, NamesAreUniqueAndEveryParentComesFirst) {
  std::set<std::string> seen;
  for (const DesignRect& r : DesignGeometry()) {
    SCOPED_TRACE(r.name);
    // An empty parent string marks a top-level control, which needs no earlier parent.
    if (*r.parent) {
      EXPECT_TRUE(seen.count(r.parent)) << "parent " << r.parent << " is not placed before it";
    }
    EXPECT_TRUE(seen.insert(r.name).second) << "placed twice";
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
  }
}

TEST(DesignGeometry, PanelsOfTheLayoutsAtTheirDesignPlaces) {
  struct Row {
    const char* name;
    int left, top, width, height;
  } rows[] = {
      {"pnlColor", 5, 5, 91, 101},
      {"pnlColorCode", 3, 111, 96, 81},
      {"pnlPalette", 3, 194, 306, 53},
      {"pnlHTMLColor", 3, 249, 252, 30},
      {"pnlButtonsBottom", 257, 249, 52, 30},
      {"pnlRGB", 101, 3, 208, 106},
      {"pnlHSV", 101, 111, 208, 81},
      {"pnlButtons", 311, 3, 65, 106},
      {"pnlMagnifier", 311, 111, 172, 168},
      {"pnlMagnifierArea", 3, 32, 167, 134},
      {"pnlCircle", 378, 3, 105, 106},
      {"imgColorWheel", 1, 1, 103, 103},
      {"mempan2", 123, 2, 23, 23},
      {"mempan10", 124, 27, 23, 23},
      {"lblpalettechanged", 6, 39, 16, 16},
      {"btnOptions", 2, 4, 23, 23},
      {"btnUndo", 4, 80, 27, 24},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const DesignRect& place = DesignPlace(r.name);
    EXPECT_EQ(place.left, r.left);
    EXPECT_EQ(place.top, r.top);
    EXPECT_EQ(place.width, r.width);
    EXPECT_EQ(place.height, r.height);
  }
  // An unknown name gives a null pointer from FindDesignRect but an out_of_range exception from
  // DesignPlace.
  EXPECT_EQ(FindDesignRect("nothing"), nullptr);
  EXPECT_THROW(DesignPlace("nothing"), std::out_of_range);
}

TEST(MainMenu, NamesAreUniqueAndSubmenusComeBeforeTheirItems) {
  // submenus starts with the empty name, so top-level rows, whose parent is empty, pass the parent
  // check; seenIn holds every menu that already has a row.
  std::set<std::string> seen, submenus{""}, seenIn;
  for (const MenuRow& r : MainMenuRows()) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(seen.insert(r.name).second) << "listed twice";
    EXPECT_TRUE(submenus.count(r.parent)) << "parent " << r.parent;
    if (r.submenu) submenus.insert(r.name);
    if (r.isSeparator()) {
      // A line divides items: never the first row of its menu.
      EXPECT_TRUE(seenIn.count(r.parent)) << "separator first in " << r.parent;
    }
    // This is recorded after the separator check, so a row counts as an earlier row only for the
    // rows after it.
    seenIn.insert(r.parent);
  }
}

// Ctrl+B is listed on both Small1 and VBHex1; the rows pin both, and the check after the loop pins
// which one comes first.
TEST(MainMenu, RowsWhoseOrderOrKeysMatter) {
  struct Row {
    const char* name;
    const char* parent;
    int tag;
    const char* shortcut;
    bool checked;
  } rows[] = {
      {"Small1", "ChangeLayout1", 0, "Ctrl+B", false},
      {"Large1", "ChangeLayout1", 2, "Ctrl+M", false},
      {"Zoom10X1", "ZoomFactor1", 10, "Shift+F10", false},
      {"Zoom11X1", "ZoomFactor1", 11, "", false},
      {"Cross1", "ZoomCrosshair1", 1, "", true},
      {"VBHex1", "Colordisplay1", 2, "Ctrl+B", false},
      {"N5x5Average1", "ColorAveraging1", 2, "Ctrl+Alt+5", false},
      {"ShowHelpfile1", "", 0, "F1", false},
      {"Exit1", "", 0, "Alt+F4", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const MenuRow* row = FindMenuRow(r.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parent, r.parent);
    EXPECT_EQ(row->tag, r.tag);
    EXPECT_EQ(row->shortcut, r.shortcut);
    EXPECT_EQ(row->checked, r.checked);
  }
  // Ctrl+B: the layout item comes before the notation item in menu order.
  const auto& all = MainMenuRows();
  // An item's menu position is its pointer's offset from the start of the table that MainMenuRows
  // returns.
  auto at = [&](const char* name) { return FindMenuRow(name) - all.data(); };
  EXPECT_LT(at("Small1"), at("VBHex1"));
  EXPECT_EQ(all.front().name, "AlwaysonTop1");
  EXPECT_EQ(all.back().name, "Exit1");
}

// The notation items sit in "Color Code Display" in notation order, one per
// notation, each tagged with its notation and captioned after its list text.
TEST(MainMenu, OneItemPerNotationInNotationOrder) {
  // names and keys catch repeats; a notation item may have no key, and empty keys are not counted
  // as repeats.
  std::set<std::string> names, keys;
  std::ptrdiff_t previous = -1;
  const auto& all = MainMenuRows();
  for (int format = 0; format < kNotationCount; ++format) {
    const FormatMenuItem& item = FormatMenuItemOf(format);
    SCOPED_TRACE(format);
    ASSERT_TRUE(item.name && item.caption && item.shortcut);
    EXPECT_TRUE(names.insert(item.name).second) << item.name << " named twice";
    if (*item.shortcut) {
      EXPECT_TRUE(keys.insert(item.shortcut).second) << item.shortcut << " used twice";
    }
    // The caption only has to start with the notation's list text, so it may add more after it.
    EXPECT_TRUE(
        std::string(item.caption).starts_with(kDisplayFormats[static_cast<std::size_t>(format)].listText))
        << item.caption;
    const MenuRow* row = FindMenuRow(item.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parent, "Colordisplay1");
    EXPECT_EQ(row->tag, format);
    EXPECT_EQ(row->caption, item.caption);
    EXPECT_EQ(row->shortcut, item.shortcut);
    // Each item must sit strictly later in the table than the previous notation's item, which puts
    // the submenu in notation order.
    EXPECT_GT(row - all.data(), previous);
    previous = row - all.data();
  }
  std::size_t inSubmenu = 0;
  // Counting every non-separator row under Colordisplay1 shows that the submenu holds the notation
  // items and nothing else besides separators.
  for (const MenuRow& r : all) inSubmenu += r.parent == "Colordisplay1" && !r.isSeparator();
  EXPECT_EQ(inSubmenu, static_cast<std::size_t>(kNotationCount));
  // Valid formats run from 0 to kNotationCount - 1, and one past the end throws.
  EXPECT_THROW(FormatMenuItemOf(kNotationCount), std::out_of_range);
}

TEST(SettingsTable, EveryStoredPropertyOnceAndSlotNames) {
  std::set<std::string> seen;
  for (const SettingDef& def : kStoredProperties) EXPECT_TRUE(seen.insert(def.name).second) << def.name;
  // Slots run from 1 to 16 and map to kDefaultColors[0] through [15], so slot 1's stored default
  // is the first default colour.
  for (int slot = 1; slot <= 16; ++slot) {
    SCOPED_TRACE(slot);
    const SettingDef* def = FindStoredProperty(SlotColorProperty(slot).c_str());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->defaultInt, TPaletteSlots::kDefaultColors[static_cast<std::size_t>(slot - 1)]);
  }
  EXPECT_EQ(FindStoredProperty(prop::kZoomIndex)->defaultInt, 3);
  EXPECT_EQ(NamedSetting(setting::kLayout).defaultInt, 2);
}

// Items are found by object name anywhere in the window, and only the main
// menu's shortcuts are dispatched.
TEST(PopupMenus, NamesUniqueWithTheMainMenuNoShortcutsSeparatorsOnlyBetweenItems) {
  // seen starts with every main-menu name, so popup menus and their rows may not reuse a name from
  // the main menu or from each other.
  std::set<std::string> seen;
  for (const MenuRow& r : MainMenuRows()) seen.insert(r.name);
  for (const PopupMenu& menu : PopupMenus()) {
    SCOPED_TRACE(menu.name);
    EXPECT_TRUE(seen.insert(menu.name).second);
    ASSERT_FALSE(menu.rows.empty());
    EXPECT_FALSE(menu.rows.front().isSeparator());
    EXPECT_FALSE(menu.rows.back().isSeparator());
    for (std::size_t i = 0; i < menu.rows.size(); ++i) {
      const MenuRow& r = menu.rows[i];
      SCOPED_TRACE(r.name);
      EXPECT_TRUE(seen.insert(r.name).second) << "named twice";
      // Popup rows carry no shortcut, open no submenu and have no parent, so each popup is one
      // flat list.
      EXPECT_TRUE(r.shortcut.empty());
      EXPECT_FALSE(r.submenu);
      EXPECT_TRUE(r.parent.empty());
      // The first and last rows are already not separators, so forbidding two separators in a row
      // leaves every separator between two items.
      if (r.isSeparator() && i > 0) {
        EXPECT_FALSE(menu.rows[i - 1].isSeparator());
      }
    }
  }
  // pupMain is the key the main menu's rows are filed under below, yet FindPopupMenu does not find
  // it and throws.
  EXPECT_THROW(FindPopupMenu("pupMain"), std::out_of_range);
}

TEST(PopupMenus, EachSortKeyHasOneCheckableItem) {
  std::set<int> keys;
  // Only rows whose names start with Sortby count; their tags must be distinct and together equal
  // the eight sort keys.
  for (const MenuRow& r : FindPopupMenu("mnuClosestColor").rows)
    if (r.name.starts_with("Sortby")) {
      SCOPED_TRACE(r.name);
      EXPECT_TRUE(r.checkable);
      EXPECT_TRUE(keys.insert(r.tag).second) << "key used twice";
    }
  EXPECT_EQ(keys, (std::set<int>{kSortByName, kSortByHue, kSortBySaturation, kSortByValue, kSortByRed,
                                 kSortByGreen, kSortByBlue, kSortByBrightness}));
}

// A radio group is one choice among rows of one submenu: two or more rows,
// all checkable or none, at most one marked at design, and a name no other
// menu uses.
TEST(MenuGroups, EachGroupIsOneChoiceWithinOneSubmenu) {
  // One entry per group name holds the menu and parent of its first row, the set of checkable
  // flags seen, and counts of its rows and of rows marked checked.
  struct Group {
    std::string menu, parent;
    std::set<bool> checkable;
    int rows = 0, checked = 0;
  };
  std::map<std::string, Group> groups;
  auto add = [&](const std::string& menu, const MenuRow& r) {
    if (r.group.empty()) return;
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(r.isSeparator() || r.submenu);
    // try_emplace keeps the first row's menu and parent, and every later row of the group is
    // compared with them.
    const auto [it, first] = groups.try_emplace(r.group, Group{menu, r.parent});
    EXPECT_EQ(it->second.menu, menu) << r.group << " spans two menus";
    EXPECT_EQ(it->second.parent, r.parent) << r.group << " spans two submenus";
    it->second.checkable.insert(r.checkable);
    ++it->second.rows;
    it->second.checked += r.checked ? 1 : 0;
  };
  for (const MenuRow& r : MainMenuRows()) add("pupMain", r);
  for (const PopupMenu& menu : PopupMenus())
    for (const MenuRow& r : menu.rows) add(menu.name, r);
  for (const auto& [name, g] : groups) {
    SCOPED_TRACE(name);
    EXPECT_GE(g.rows, 2);
    // A set of flags with one member means every row agrees on being checkable.
    EXPECT_EQ(g.checkable.size(), 1u) << "checkable and plain rows mixed";
    EXPECT_LE(g.checked, 1);
  }
  for (const char* name : {kLayoutGroup, kCrosshairGroup, kFormatGroup, kAveragingGroup, kSortGroup})
    EXPECT_TRUE(groups.count(name)) << name;
  // The format group has one row per notation, and the sort group one row per sort key.
  EXPECT_EQ(groups.at(kFormatGroup).rows, kNotationCount);
  EXPECT_EQ(groups.at(kSortGroup).rows, 8);
}

// The controls a layout change moves or hides are design controls of the
// channel panels and the magnifier.
TEST(WindowLayout, ControlListsNameDesignControls) {
  // DesignPlace throws for a name missing from the design list, so an unknown control fails the
  // test through the exception.
  std::set<std::string> moved;
  for (const char* name : kRowMoveControls) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(moved.insert(name).second);
    const std::string parent = DesignPlace(name).parent;
    EXPECT_TRUE(parent == "pnlRGB" || parent == "pnlHSV") << parent;
  }
  std::set<std::string> hidden;
  for (const char* name : kSliderRowControls) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(hidden.insert(name).second);
    const std::string parent = DesignPlace(name).parent;
    EXPECT_TRUE(parent == "pnlRGB" || parent == "pnlHSV" || parent == "pnlMagnifier") << parent;
  }
}

// Each control's top-left corner lies inside its dialog, and its width and height are both zero or
// both set; the bottom edge always fits, and the right edge fits for all but JvLinkLabel3.
TEST(DialogGeometry, ControlsNamedOnceAndPlacedInsideTheirDialog) {
  for (const DialogDesign* dialog : {&AboutDialogDesign(), &UpdateDialogDesign()}) {
    SCOPED_TRACE(dialog->name);
    std::set<std::string> seen;
    for (const DialogRect& r : dialog->controls) {
      SCOPED_TRACE(r.name);
      EXPECT_TRUE(seen.insert(r.name).second) << "placed twice";
      EXPECT_TRUE(r.left >= 0 && r.left < dialog->width && r.top >= 0 && r.top < dialog->height);
      EXPECT_EQ(r.width == 0, r.height == 0);  // sized to its text, or a whole rectangle
      if (std::string(r.name) != "JvLinkLabel3") {
        EXPECT_LE(r.left + r.width, dialog->width);
      }
      EXPECT_LE(r.top + r.height, dialog->height);
    }
    // DialogPlace returns a reference into the controls list itself, and btnOK is the last entry
    // in both dialogs.
    EXPECT_EQ(&DialogPlace(*dialog, "btnOK"), &dialog->controls.back());
  }
  // lnkDownload is looked up in the About dialog, which does not list it, so the lookup throws.
  EXPECT_THROW(DialogPlace(AboutDialogDesign(), "lnkDownload"), std::out_of_range);
}
