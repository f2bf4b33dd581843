/*
 * Parses the text of the channel boxes and does the arithmetic of the brightness slider. TextToInt
 * and NormalizeChannelText both use ParseInteger: on bad text the first throws IntegerConvertError
 * and the second falls back to "0". ApplyBrightness moves the channels until their mean, as
 * BrightnessOf measures it, reaches the target.
 */
#include "state/ChannelRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

IntegerConvertError::IntegerConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value") {}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whole-number parse with the conventions of the desktop's string-to-integer
// routine; false for anything else or outside the 32-bit range.
bool ParseInteger(const std::string& text, int& out) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  // "$1F" and "0x1F" both read 31; "0x" alone fails below because no digit follows it.
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = HexDigit(text[i]);
    if (d < 0 || d >= base) return false;
    value = value * base + d;
    // Stopping just above 2^32 keeps the 64-bit value bounded; the exact int range is checked
    // after the sign, so "-2147483648" passes and "2147483648" does not.
    if (value > std::int64_t{std::numeric_limits<std::uint32_t>::max()} + 1) return false;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

int TextToInt(const std::string& text) {
  if (text.empty()) return 0;
  int value = 0;
  if (!ParseInteger(text, value)) throw IntegerConvertError(text);
  return value;
}

// "-5" gives 0 and "300" with max 255 gives 255; invalid text still throws.
int ReadChannelBox(const std::string& text, int max) { return std::clamp(TextToInt(text), 0, max); }

std::string NormalizeChannelText(const std::string& text, int max) {
  int value = 0;
  // "007" becomes "7" and "abc" becomes "0".
  if (text.empty() || !ParseInteger(text, value)) return "0";
  return std::to_string(std::clamp(value, 0, max));
}

// 8 is backspace.
bool IsChannelKey(char32_t ch) { return ch == 8 || (ch >= U'0' && ch <= U'9'); }

int BrightnessOf(int r, int g, int b) { return (r + g + b) / 3; }

void ApplyBrightness(int& r, int& g, int& b, int br) {
  int* channels[] = {&r, &g, &b};
  const int avg = BrightnessOf(r, g, b);
  if (br > avg) {
    const int n = static_cast<int>(
        std::count_if(std::begin(channels), std::end(channels), [](const int* c) { return *c < 255; }));
    // Channels stuck at 255 drop out, so the rest carry the whole gap. For r = 255, g = 100, b =
    // 50 and br = 165: avg is 135, n is 2 and step is 45, giving a mean of 165.
    const auto step = static_cast<int>((br - avg) * (3.0L / n));
    for (int* c : channels)
      if (*c < 255) *c = std::min(255, *c + step);
  } else if (br < avg) {
    const int n = static_cast<int>(
        std::count_if(std::begin(channels), std::end(channels), [](const int* c) { return *c > 0; }));
    const auto step = static_cast<int>((avg - br) * (3.0L / n));
    for (int* c : channels)
      if (*c > 0) *c = std::max(0, *c - step);
  }
  // The extremes are forced because the truncated step can leave channels short of pure black or
  // white.
  if (br == 0) r = g = b = 0;
  if (br == 255) r = g = b = 255;
}

int BrightnessRampLevel(int x, int width) {
  if (width <= 0) return 0;
  // k is computed in single precision, and its rounding carries into the level; width 255 gives k
  // = 1, so column 100 has level 100.
  const float k = 255.0f / static_cast<float>(width);
  return static_cast<int>(static_cast<long double>(x) * static_cast<long double>(k));
}
