// The colour name catalogue and the name list's sorting, lookup and
// closest-colour search.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/ColorNames.h"
#include "catalog/NameList.h"

namespace {

// #RRGGBB as a TColor.
constexpr TColor Rgb(unsigned rgb) { return RGBToColor(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

std::string Ascii(std::u16string_view s) { return std::string(s.begin(), s.end()); }

std::vector<std::string> Names(const TRColorArray& list, std::size_t from, std::size_t count) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < from + count; ++i) out.push_back(Ascii(list[i].Name));
  return out;
}

TEST(Catalog, TablesHoldTheirEntriesWithOneValueEach) {
  struct Row {
    const char* name;
    std::span<const RColor> table;
    std::size_t count;
    std::u16string first, last;
    TColor firstValue, lastValue;
  };
  const Row rows[] = {
      {"descriptive", DescriptiveColors(), 1417, u"Absolute Zero", u"Zomp", Rgb(0x0048BA), Rgb(0x39A78E)},
      {"HTML", HTMLColors(), 139, u"AliceBlue", u"YellowGreen", Rgb(0xF0F8FF), Rgb(0x9ACD32)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(row.table.size(), row.count);
    EXPECT_EQ(row.table.front().Name, row.first);
    EXPECT_EQ(row.table.back().Name, row.last);
    EXPECT_EQ(row.table.front().Value, row.firstValue);
    EXPECT_EQ(row.table.back().Value, row.lastValue);
    std::set<TColor> values;
    for (const RColor& e : row.table) {
      EXPECT_EQ(e.Value & 0xFF000000, 0) << Ascii(e.Name);
      EXPECT_TRUE(values.insert(e.Value).second) << "repeated value of " << Ascii(e.Name);
    }
  }
}

TEST(Catalog, NamesAreKeptExactly) {
  struct Row {
    const char* name;
    std::span<const RColor> table;
    std::size_t index;
    std::u16string text;
    TColor value;
  };
  const Row rows[] = {
      {"curly apostrophe", DescriptiveColors(), 84, u"Big Dip O\u2019Ruby", Rgb(0x9C2542)},
      {"accent", DescriptiveColors(), 193, u"Caf\u00e9 Noir", Rgb(0x4B3621)},
      {"two accents", DescriptiveColors(), 559, u"Halay\u00e0 \u00fabe", Rgb(0x663854)},
      {"out of place", DescriptiveColors(), 1184, u"Kobe", Rgb(0x882D17)},
      {"first of a repeated name", DescriptiveColors(), 156, u"Bronze", Rgb(0x88540B)},
      {"second of a repeated name", DescriptiveColors(), 1117, u"Royal Blue", Rgb(0x4169E1)},
      {"trailing space", HTMLColors(), 53, u"IndianRed ", Rgb(0xCD5C5C)},
      {"another trailing space", HTMLColors(), 54, u"Indigo ", Rgb(0x4B0082)},
      {"two keywords", HTMLColors(), 19, u"Cyan / Aqua", Rgb(0x00FFFF)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.table[row.index].Name, row.text);
    EXPECT_EQ(row.table[row.index].Value, row.value);
  }
  for (const RColor& e : HTMLColors()) EXPECT_EQ(Ascii(e.Name).find("Grey"), std::string::npos);
  EXPECT_EQ(FindColorIndex(HTMLColors(), Rgb(0x4169E1)), 114);  // RoyalBlue
  EXPECT_EQ(HTMLColors()[114].Name, u"RoyalBlue");
  EXPECT_EQ(FindColorIndex(DescriptiveColors(), Rgb(0x4169E1)), 1117);
}

TEST(NameList, HTMLTableBeginsAndEndsByEveryKey) {
  struct Row {
    const char* name;
    int key;
    std::vector<std::string> begin, end;
  };
  const Row rows[] = {
      {"name",
       kSortByName,
       {"AliceBlue", "AntiqueWhite", "Aquamarine"},
       {"WhiteSmoke", "Yellow", "YellowGreen"}},
      {"hue",
       kSortByHue,
       {"Black", "DimGray", "Gray", "DarkGray", "Silver", "LightGray", "Gainsboro", "WhiteSmoke", "White"},
       {"PaleVioletRed", "Crimson", "Pink", "LightPink"}},
      {"saturation",
       kSortBySaturation,
       {"Black", "DimGray", "Gray", "DarkGray", "Silver", "LightGray", "Gainsboro", "WhiteSmoke", "White"},
       {"Purple", "DarkMagenta", "Magenta (Fuchsia)"}},
      {"value",
       kSortByValue,
       {"Black", "DarkSlateGray", "DarkGreen", "DimGray", "DarkOliveGreen"},
       {"SpringGreen", "Cyan / Aqua", "DeepSkyBlue", "Blue", "Magenta (Fuchsia)"}},
      {"red",
       kSortByRed,
       {"Red", "OrangeRed", "DarkOrange", "Orange", "DeepPink"},
       {"Blue", "Teal", "DarkCyan", "SpringGreen", "MediumSpringGreen", "DarkTurquoise", "DeepSkyBlue",
        "Cyan / Aqua"}},
      {"green (ties)",
       kSortByGreen,
       {"Lime", "Chartreuse", "SpringGreen", "GreenYellow", "Yellow", "Cyan / Aqua"},
       {"Indigo ", "MediumBlue", "Blue", "Red", "Purple", "DarkMagenta", "DarkViolet", "Magenta (Fuchsia)"}},
      {"blue",
       kSortByBlue,
       {"Blue", "DodgerBlue", "DeepSkyBlue", "Magenta (Fuchsia)", "Cyan / Aqua"},
       {"Orange", "Gold", "Yellow"}},
      {"brightness (ties)",
       kSortByBrightness,
       {"White", "Snow", "GhostWhite", "Ivory", "MintCream", "Azure", "FloralWhite", "AliceBlue"},
       {"Maroon", "Navy", "DarkGreen", "Black"}},
      {"key outside 0..7",
       8,
       {"Black", "DarkGreen", "Navy", "Green"},
       {"Ivory", "GhostWhite", "Snow", "White"}},
      {"negative key", -1, {"Black", "DarkGreen", "Navy", "Green"}, {"Ivory", "GhostWhite", "Snow", "White"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TRColorArray list = SortedNameList(HTMLColors(), row.key);
    ASSERT_EQ(list.size(), 139u);
    EXPECT_EQ(Names(list, 0, row.begin.size()), row.begin);
    EXPECT_EQ(Names(list, list.size() - row.end.size(), row.end.size()), row.end);
  }
}

TEST(NameList, NameOrderIsByCodeUnitsThenBrightness) {
  const TRColorArray list = SortedNameList(DescriptiveColors(), kSortByName);
  ASSERT_EQ(list.size(), 1417u);
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].Name, list[i].Name);
  // Equal names: the darker first.
  const int bronze = FindColorIndex(list, Rgb(0x88540B));
  EXPECT_EQ(list[bronze + 1].Name, u"Bronze");
  EXPECT_EQ(list[bronze + 1].Value, Rgb(0xCD7F32));
  // Upper case before lower, a prefix first, non-ASCII after every ASCII letter.
  EXPECT_LT(FindColorIndex(list, Rgb(0xA9ACB6)),
            FindColorIndex(list, Rgb(0xD2D9DB)));  // Aluminum, Aluminum foil
  EXPECT_EQ(list.back().Name, u"Zomp");
}

TEST(NameList, SortKeysTruncateExactQuotients) {
  struct Row {
    const char* name;
    TColor colour;
    int hue, saturation, value;
  };
  const Row rows[] = {
      {"black", 0x000000, 0, 0, 0},
      {"grey", RGBToColor(128, 128, 128), 0, 0, 128},
      {"saturation exactly 85", RGBToColor(3, 2, 2), 0, 85, 3},
      {"red with blue above green wraps", RGBToColor(255, 0, 1), 359, 255, 255},
      {"exactly 300", RGBToColor(255, 0, 255), 300, 255, 255},
      {"green sector", RGBToColor(0, 255, 0), 120, 255, 255},
      {"blue sector", RGBToColor(0, 0, 255), 240, 255, 255},
      {"chocolate", Rgb(0xD2691E), 25, 218, 210},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const THSVKeys k = SortKeysOf(row.colour);
    EXPECT_EQ(k.hue, row.hue);
    EXPECT_EQ(k.saturation, row.saturation);
    EXPECT_EQ(k.value, row.value);
  }
}

TEST(NameList, ClosestColourAndTies) {
  struct Row {
    const char* name;
    int key;
    int r, g, b;
    const char16_t* closest;
  };
  const Row rows[] = {
      {"chocolate", kSortByName, 200, 100, 50, u"Chocolate"},
      {"tie by name goes to Black", kSortByName, 64, 0, 0, u"Black"},
      {"tie by brightness goes to Maroon", kSortByBrightness, 64, 0, 0, u"Maroon"},
      {"exact entry", kSortByHue, 0x66, 0x33, 0x99, u"RebeccaPurple"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TRColorArray list = SortedNameList(HTMLColors(), row.key);
    const int found = FindClosestColorIndex(list, row.r, row.g, row.b, -1);
    ASSERT_GE(found, 0);
    EXPECT_EQ(list[found].Name, row.closest);
  }
  // Nothing nearer than 255 keeps the selection as it was.
  const TRColorArray two = {{u"a", 0x000000}, {u"b", 0x0000FF}};
  EXPECT_EQ(FindClosestColorIndex(two, 0, 255, 255, 1), 1);
  EXPECT_EQ(FindClosestColorIndex(two, 0, 255, 255, -1), -1);
}

TEST(NameList, SelectionFollowsTheColour) {
  const TRColorArray list = SortedNameList(HTMLColors(), kSortByName);
  const int white = FindColorIndex(list, 0xFFFFFF);
  struct Row {
    const char* name;
    int selected;
    TColor colour;
    int expected;
  };
  const Row rows[] = {
      {"keeps a matching selection", white, 0xFFFFFF, white},
      {"moves to the matching entry", 0, 0xFFFFFF, white},
      {"selects from nothing", -1, 0xFFFFFF, white},
      {"no entry has the colour", white, 0x010203, -1},
      {"selection out of range", 500, 0xFFFFFF, white},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SyncListSelection(list, row.selected, row.colour), row.expected);
  }
}

TEST(NameList, TableSwitchCarriesTheSelectionByValue) {
  struct Row {
    const char* name;
    TColor selectedValue;
    bool inDescriptive;
  };
  const Row rows[] = {
      {"same value in both (RoyalBlue)", Rgb(0x4169E1), true},
      {"HTML only (Azure)", Rgb(0xF0FFFF), false},
  };
  const TRColorArray descriptive = SortedNameList(DescriptiveColors(), kSortByHue);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int found = FindColorIndex(descriptive, row.selectedValue);
    EXPECT_EQ(found >= 0, row.inDescriptive);
  }
}

}  // namespace
