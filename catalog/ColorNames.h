// The built-in colour name catalogue: 1,417 descriptive names and the 139
// HTML names, constant for the life of the program. Within each table every
// value occurs once, so a colour identifies at most one entry of a table;
// names may repeat. Names are shown exactly as stored (two HTML names end in
// a space).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "color/HSVLibrary.h"

// An entry names static text: the catalogue's tables live as long as the
// program, so sorted copies of the list never copy a name.
struct RColor {
  std::u16string_view Name;
  TColor Value;  // 0x00BBGGRR, top byte always 0
};

using TRColorArray = std::vector<RColor>;

constexpr int kDescriptiveColorCount = 1417;
constexpr int kHTMLColorCount = 139;

// Entries in table order. The first call builds the table; later calls are free.
std::span<const RColor> DescriptiveColors();
std::span<const RColor> HTMLColors();

// The table the name list shows: HTML when `html` is set.
inline std::span<const RColor> ShownColors(bool html) { return html ? HTMLColors() : DescriptiveColors(); }
