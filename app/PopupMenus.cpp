#include "app/PopupMenus.h"

#include <stdexcept>
#include <string>

#include "catalog/NameList.h"

namespace {

MenuRow Item(const char* name, const char* caption, int tag = 0, bool checkable = false,
             bool checked = false) {
  MenuRow r;
  r.name = name;
  r.caption = caption;
  r.tag = tag;
  r.checkable = checkable;
  r.checked = checked;
  return r;
}

MenuRow Separator(const char* name) { return Item(name, "-"); }

MenuRow SortItem(const char* name, const char* caption, int key) {
  MenuRow r = Item(name, caption, key, true);
  r.group = kSortGroup;
  return r;
}

std::vector<PopupMenu> Build() {
  return {
      {"pupColorPanel",
       {
           Item("setTextcolortoWhite1", "set Text Color to White"),
           Item("setTextcolortoBlack1", "set Text Color to Black"),
           Item("setTextColortoContrastColor1", "set Text Color to Contrast Color"),
           Item("setTextcolortotheinverseoftheBGcolor1", "set Text Color to the inverse of the BG Color"),
           Item("FindAATextColor1", "Find a text colour that passes AA"),
           Separator("N13"),
           Item("UseTextinColorFrame1", "Use Text in Color Frame", 0, true, true),
           Item("ChangeFont2", "Change Font"),
           Item("ChangeText1", "Change Text"),
           Separator("N15"),
           // An information line: the window writes the contrast into it.
           Item("ContrastRatio1", ""),
       }},
      {"pupPalette",
       {
           Item("SaveColorHere1", "Save Color here"),
           Item("SetasBackground1", "Set as Background Color"),
           Item("SetasTextColor1", "Set as Text Color"),
           Item("Copy1", "Copy Color Description"),
       }},
      // The sort items carry their sort key as the tag.
      {"mnuClosestColor",
       {
           Item("FindClosestColor1", "Find Closest Color"),
           Separator("N8"),
           SortItem("SortbyName1", "Sort by Name", kSortByName),
           Separator("N10"),
           SortItem("SortbyHue1", "Sort by Hue", kSortByHue),
           SortItem("SortbySaturation1", "Sort by Saturation", kSortBySaturation),
           SortItem("SortbyValue1", "Sort by Value", kSortByValue),
           Separator("N9"),
           SortItem("SortbyRed1", "Sort by Red", kSortByRed),
           SortItem("SortbyGreen1", "Sort by Green", kSortByGreen),
           SortItem("SortbyBlue1", "Sort by Blue", kSortByBlue),
           SortItem("SortbyBrightness1", "Sort by Brightness", kSortByBrightness),
           Separator("N12"),
           Item("Showonlyhtmlcolors", "Show only HTML Colors", 8, true),
       }},
  };
}

}  // namespace

const std::vector<PopupMenu>& PopupMenus() {
  static const std::vector<PopupMenu> menus = Build();
  return menus;
}

const PopupMenu& FindPopupMenu(std::string_view name) {
  for (const PopupMenu& m : PopupMenus())
    if (name == m.name) return m;
  throw std::out_of_range("no popup menu " + std::string(name));
}
