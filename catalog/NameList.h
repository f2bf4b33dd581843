// The name list's arithmetic: sorting a copy of a catalogue table by one of
// eight keys, finding the entry nearest a colour, and which entry the list
// selects for the current colour. The window only shows the result.
#pragma once

#include <span>

#include "catalog/ColorNames.h"

// Sort keys, the Tag of the sort menu items. Any other value sorts by rising
// brightness (R + G + B).
enum TSortKey : int {
  kSortByName = 0,        // name (UTF-16 code units), then brightness rising
  kSortByHue = 1,         // hue, saturation, value, all rising
  kSortBySaturation = 2,  // saturation, hue, value, all rising
  kSortByValue = 3,       // value, saturation, hue, all rising
  kSortByRed = 4,         // red falling, then brightness rising
  kSortByGreen = 5,       // green falling, then brightness rising
  kSortByBlue = 6,        // blue falling, then brightness rising
  kSortByBrightness = 7,  // brightness falling
};

// Whole-number HSV keys of a plain colour, truncated from the exact
// quotients: hue 0..359 (0 for a grey), saturation 0..255, value = max.
struct THSVKeys {
  int hue;
  int saturation;
  int value;
};
THSVKeys SortKeysOf(TColor c);

// Compares the elements at positions i and j by `key`: negative when a[i]
// sorts first, positive when a[j] does, 0 when every criterion is equal.
int comparecolors(const TRColorArray& a, int i, int j, int key);

// Sorts a[low..high] by `key`. Quicksort on the middle element, which is
// followed when it is swapped; the order of entries with equal keys depends
// on exactly these steps, so the list reads the same on every run.
void sortcolors(TRColorArray& a, int low, int high, int key);

// A copy of `table` in table order, sorted by `key`.
TRColorArray SortedNameList(std::span<const RColor> table, int key);

// The first entry of `list` whose value is `colour`, or -1.
int FindColorIndex(std::span<const RColor> list, TColor colour);

// The entry the list should select for `colour`: the current selection when
// it already holds that colour (so a repeated name keeps its place), else the
// first entry with that value, else -1 (nothing selected).
int SyncListSelection(std::span<const RColor> list, int selected, TColor colour);

// The entry nearest to (r, g, b) in RGB space, scanning in list order from a
// best distance of 255: ties go to the earlier entry. Returns `selected` when
// no entry lies nearer than 255 (never, for the two catalogue tables, which
// both hold the eight corners of the RGB cube).
int FindClosestColorIndex(std::span<const RColor> list, int r, int g, int b, int selected);
