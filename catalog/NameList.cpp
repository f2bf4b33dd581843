#include "catalog/NameList.h"

#include <algorithm>
#include <utility>

namespace {

// Floor of n / d for d > 0.
int FloorDiv(int n, int d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

int Brightness(TColor c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

int Sign(int x) { return (x > 0) - (x < 0); }

}  // namespace

THSVKeys SortKeysOf(TColor c) {
  const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  const int mx = std::max({r, g, b});
  const int d = mx - std::min({r, g, b});
  if (mx == 0 || d == 0) return {0, 0, mx};
  // Integer arithmetic gives the exact quotients, so a saturation of exactly
  // 85 is 85 and a hue just under a whole degree is never rounded up into it.
  int hue;
  if (r == mx) {
    const int n = (g - b) * 60;
    hue = FloorDiv(n, d) + (n < 0 ? 360 : 0);
  } else if (g == mx) {
    hue = 120 + FloorDiv((b - r) * 60, d);
  } else {
    hue = 240 + FloorDiv((r - g) * 60, d);
  }
  return {hue, d * 255 / mx, mx};
}

int comparecolors(const TRColorArray& a, int i, int j, int key) {
  const TColor x = a[i].Value, y = a[j].Value;
  const auto rising = [](int p, int q) { return p - q; };
  switch (key) {
    case kSortByName: {
      const int byName = Sign(a[i].Name.compare(a[j].Name));
      return byName != 0 ? byName : rising(Brightness(x), Brightness(y));
    }
    case kSortByHue:
    case kSortBySaturation:
    case kSortByValue: {
      const THSVKeys p = SortKeysOf(x), q = SortKeysOf(y);
      const int h = rising(p.hue, q.hue), s = rising(p.saturation, q.saturation),
                v = rising(p.value, q.value);
      const int order[3][3] = {{h, s, v}, {s, h, v}, {v, s, h}};
      for (int c : order[key - kSortByHue])
        if (c != 0) return c;
      return 0;
    }
    case kSortByRed:
    case kSortByGreen:
    case kSortByBlue: {
      const int shift = 8 * (key - kSortByRed);
      const int channel = rising((y >> shift) & 0xFF, (x >> shift) & 0xFF);  // falling
      return channel != 0 ? channel : rising(Brightness(x), Brightness(y));
    }
    case kSortByBrightness:
      return rising(Brightness(y), Brightness(x));
    default:
      return rising(Brightness(x), Brightness(y));
  }
}

void sortcolors(TRColorArray& a, int low, int high, int key) {
  if (high <= low) return;  // nothing to order; also keeps an empty range in bounds
  int i;
  do {
    i = low;
    int j = high;
    int p = (low + high) / 2;
    do {
      while (comparecolors(a, i, p, key) < 0) ++i;
      while (comparecolors(a, j, p, key) > 0) --j;
      if (i <= j) {
        std::swap(a[i], a[j]);
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (low < j) sortcolors(a, low, j, key);
    low = i;
  } while (i < high);
}

TRColorArray SortedNameList(std::span<const RColor> table, int key) {
  TRColorArray list(table.begin(), table.end());
  sortcolors(list, 0, static_cast<int>(list.size()) - 1, key);
  return list;
}

int FindColorIndex(std::span<const RColor> list, TColor colour) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Value == colour) return static_cast<int>(i);
  return -1;
}

int SyncListSelection(std::span<const RColor> list, int selected, TColor colour) {
  if (selected >= 0 && selected < static_cast<int>(list.size()) && list[selected].Value == colour)
    return selected;
  return FindColorIndex(list, colour);
}

int FindClosestColorIndex(std::span<const RColor> list, int r, int g, int b, int selected) {
  // Squared distances order exactly as the distances do.
  int best = selected;
  long long bestDistance = 255 * 255;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TColor v = list[i].Value;
    const long long dr = GetRValue(v) - static_cast<long long>(r),
                    dg = GetGValue(v) - static_cast<long long>(g),
                    db = GetBValue(v) - static_cast<long long>(b);
    const long long distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}
