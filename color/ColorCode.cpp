// Colour codes in the 14 notations: writing (getcolorstring) and reading
// (translatecolor, ParseParamColor).
//
// Both directions sit on the hot path of palette hints and of every colour
// update, so they avoid iostreams, locales and heap allocation: codes are at
// most 15 characters and fit std::string's inline buffer. Parsing works on
// string_views and only throws once it knows the text is malformed.
#include "color/ColorCode.h"

#include <cstdint>
#include <string_view>

#include "color/CssColorTokens.h"

const std::array<DisplayFormat, kNotationCount> kDisplayFormats = {{
    {"HTML Hex"},
    {"Delphi Hex"},
    {"VB Hex"},
    {"C++ Hex"},
    {"RGB Values"},
    {"RGB %Values"},
    {"HSL"},
    {"HSV (HSB)"},
    {"CMY"},
    {"CMYK"},
    {"Photoshop"},
    {"Powerbuilder"},
    {"Android Transparent"},
    {"CSS RGBA"},
    {"CSS rgb()"},
    {"CSS hsl()"},
    {"CSS hwb()"},
    {"CSS lab()"},
    {"CSS lch()"},
    {"CSS oklab()"},
    {"CSS oklch()"},
}};

const std::array<const char*, kNotationCount> kNotationNames = {
    "html", "delphi", "vb",   "cpp",       "rgb-values",   "rgb-percent", "hsl-values",
    "hsv",  "cmy",    "cmyk", "photoshop", "powerbuilder", "android",     "css-rgba",
    "rgb",  "hsl",    "hwb",  "lab",       "lch",          "oklab",       "oklch",
};

int NotationByName(std::string_view name) {
  for (int i = 0; i < kNotationCount; ++i)
    if (EqualsIgnoringCase(name, kNotationNames[static_cast<std::size_t>(i)])) return i;
  return -1;
}

namespace {

// ---------------------------------------------------------------------------
// Formatting

class CodeWriter {
 public:
  explicit CodeWriter(bool upperCase)
      : digits_(upperCase ? "0123456789ABCDEF" : "0123456789abcdef"), upper_(upperCase) {}

  void Text(std::string_view s) {
    for (char c : s) buf_[len_++] = c;
  }
  void Char(char c) { buf_[len_++] = c; }
  // Exactly two hex digits of the low byte of v.
  void Hex2(int v) {
    buf_[len_++] = digits_[(v >> 4) & 0xF];
    buf_[len_++] = digits_[v & 0xF];
  }
  // Every decimal in a code is a non-negative number below 2^32.
  void Dec(long long v) {
    char digits[10];
    int n = 0;
    auto u = static_cast<std::uint32_t>(v);
    do {
      digits[n++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    while (n > 0) buf_[len_++] = digits[--n];
  }
  // The only letter in the codes besides hex digits and the fixed "x" of 0x.
  void HexMarker() { Char(upper_ ? 'H' : 'h'); }

  std::string Result() const { return std::string(buf_, static_cast<std::size_t>(len_)); }

 private:
  const char* digits_;
  bool upper_;
  char buf_[64];  // longest code is 15 characters
  int len_ = 0;
};

// ---------------------------------------------------------------------------
// Parsing

constexpr std::int64_t kInt32Min = -2147483648LL;
constexpr std::int64_t kInt32Max = 2147483647LL;

inline int HexDigit(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

inline std::string_view LastChars(std::string_view s, std::size_t n) {
  return s.size() <= n ? s : s.substr(s.size() - n);
}

// The (at most) two characters at 1-based position p as a hex number; -1 when
// no character is left or one is not a hex digit.
int HexPairAt(std::string_view s, std::size_t p) {
  if (p > s.size()) return -1;
  const int hi = HexDigit(s[p - 1]);
  if (hi < 0) return -1;
  if (p == s.size()) return hi;
  const int lo = HexDigit(s[p]);
  if (lo < 0) return -1;
  return hi * 16 + lo;
}

// Leading and trailing characters with codes up to 32 removed.
std::string_view Trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

// A trimmed whole number: optional sign, then decimal digits or hex digits
// after "$", "x", "X", "0x" or "0X"; must fit a signed 32-bit integer.
bool ReadIntField(std::string_view field, std::int32_t& out) {
  const std::string_view s = Trimmed(field);
  const std::size_t n = s.size();
  std::size_t i = 0;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    i += 1;
  } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == n) return false;
  // Bounded by 2^31 + 15 at every step, so leading zeros of any length are
  // fine and nothing overflows.
  std::int64_t magnitude = 0;
  const std::int64_t limit = negative ? -kInt32Min : kInt32Max;
  for (; i < n; ++i) {
    int d;
    if (hex) {
      d = HexDigit(s[i]);
    } else {
      d = (s[i] >= '0' && s[i] <= '9') ? s[i] - '0' : -1;
    }
    if (d < 0) return false;
    magnitude = magnitude * (hex ? 16 : 10) + d;
    if (magnitude > limit) return false;
  }
  out = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// n integer fields split at the first n-1 commas; the last field takes the
// rest, so a surplus comma makes it fail.
bool ReadCommaFields(std::string_view s, int n, std::int32_t* out) {
  for (int k = 0; k < n - 1; ++k) {
    const std::size_t comma = s.find(',');
    if (comma == std::string_view::npos) return false;
    if (!ReadIntField(s.substr(0, comma), out[k])) return false;
    s.remove_prefix(comma + 1);
  }
  return ReadIntField(s, out[n - 1]);
}

// Three hex pairs at p1, p2, p3 into r, g, b.
bool ReadHexChannels(std::string_view s, std::size_t pr, std::size_t pg, std::size_t pb, TColor& colour) {
  const int r = HexPairAt(s, pr);
  const int g = HexPairAt(s, pg);
  const int b = HexPairAt(s, pb);
  if (r < 0 || g < 0 || b < 0) return false;
  colour = RGBToColor(r, g, b);
  return true;
}

inline int LowInt(long long v) { return static_cast<int>(v); }  // modular, as Integer assignment

// The parse proper; false for malformed input. Writes alpha only for formats
// 12 and 13 and only on success.
bool ParseCode(std::string_view text, int format, TColor& colour, int& alpha) {
  std::int32_t f[4];
  switch (format) {
    case 0:
      return ReadHexChannels(LastChars(text, 6), 1, 3, 5, colour);
    case 1:
    case 2:
    case 3:
      return ReadHexChannels(LastChars(text, 6), 5, 3, 1, colour);
    case 4:
      if (!ReadCommaFields(text, 3, f)) return false;
      colour = RGBToColor(f[0], f[1], f[2]);
      return true;
    case 5: {
      if (!ReadCommaFields(text, 3, f)) return false;
      int ch[3];
      for (int k = 0; k < 3; ++k) {
        const std::int64_t product = static_cast<std::int64_t>(f[k]) * 255;
        if (product < kInt32Min || product > kInt32Max) return false;  // Integer overflow
        ch[k] = LowInt(RoundHalfEven(static_cast<long double>(product) / 100));
      }
      colour = RGBToColor(ch[0], ch[1], ch[2]);
      return true;
    }
    case 6: {
      bool ok;
      if (text.find('%') == std::string_view::npos) {
        ok = ReadCommaFields(text, 3, f);
      } else {
        std::string stripped;
        stripped.reserve(text.size());
        for (char c : text)
          if (c != '%') stripped.push_back(c);
        ok = ReadCommaFields(stripped, 3, f);
      }
      if (!ok) return false;
      const double h = static_cast<double>(static_cast<long double>(f[0]) / 360);
      const double s = static_cast<double>(static_cast<long double>(f[1]) / 100);
      const double l = static_cast<double>(static_cast<long double>(f[2]) / 100);
      return TryHSLToColor(h, s, l, colour);
    }
    case 7: {
      if (!ReadCommaFields(text, 3, f)) return false;
      int r = 0, g = 0, b = 0;  // stay black where HSVToRGB writes nothing
      HSVToRGB(f[0], f[1], f[2], r, g, b);
      colour = RGBToColor(r, g, b);
      return true;
    }
    case 8:
      if (!ReadCommaFields(text, 3, f)) return false;
      // 255 - c wraps at 32 bits; only the low byte is kept.
      colour = RGBToColor(static_cast<int>((255 - static_cast<std::int64_t>(f[0])) & 0xFF),
                          static_cast<int>((255 - static_cast<std::int64_t>(f[1])) & 0xFF),
                          static_cast<int>((255 - static_cast<std::int64_t>(f[2])) & 0xFF));
      return true;
    case 9: {
      if (!ReadCommaFields(text, 4, f)) return false;
      const std::int64_t black = 100 - static_cast<std::int64_t>(f[3]);
      if (black < kInt32Min || black > kInt32Max) return false;  // Integer overflow
      const long double x = static_cast<long double>(black) * 2.55L;
      int ch[3];
      for (int k = 0; k < 3; ++k)
        ch[k] = LowInt(RoundHalfEven(x * (1 - static_cast<long double>(f[k]) / 100)));
      colour = RGBToColor(ch[0], ch[1], ch[2]);
      return true;
    }
    case 10:
      return ReadHexChannels(Trimmed(text), 1, 3, 5, colour);
    case 11: {
      if (!ReadIntField(text, f[0])) return false;
      const std::int32_t n = f[0];
      if (n > 16777215) {
        colour = 0;
        return true;
      }
      const std::int32_t b = n / 65536;
      const std::int32_t g = (n - b * 65536) / 256;
      const std::int32_t r = n % 256;
      colour = RGBToColor(r, g, b);
      return true;
    }
    case 12:
    case 13: {
      const std::string_view tail = LastChars(text, 8);
      const bool alphaFirst = format == 12;
      TColor c;
      if (alphaFirst ? !ReadHexChannels(tail, 3, 5, 7, c) : !ReadHexChannels(tail, 1, 3, 5, c)) return false;
      const int a = HexPairAt(tail, alphaFirst ? 1 : 7);
      if (a < 0) return false;
      colour = c;
      alpha = a;
      return true;
    }
    default:
      if (format >= kFirstCssFormat && format < kNotationCount)
        return ParseCssColor(static_cast<CssNotation>(format - kFirstCssFormat), text, colour, alpha);
      colour = 0xFFFFFF;
      return true;
  }
}

}  // namespace

std::string getcolorstring(TColor colour, int format, int alpha, bool upperCase) {
  if (format >= kFirstCssFormat && format < kNotationCount)
    return CssColorString(static_cast<CssNotation>(format - kFirstCssFormat), colour, alpha & 0xFF);
  const int r = GetRValue(colour);
  const int g = GetGValue(colour);
  const int b = GetBValue(colour);
  CodeWriter w(upperCase);
  switch (format) {
    case 0:
      w.Char('#');
      w.Hex2(r), w.Hex2(g), w.Hex2(b);
      break;
    case 1:
      w.Text("$00");
      w.Hex2(b), w.Hex2(g), w.Hex2(r);
      break;
    case 2:
      w.Char('&');
      w.HexMarker();
      w.Hex2(b), w.Hex2(g), w.Hex2(r);
      break;
    case 3:
      w.Text("0x00");
      w.Hex2(b), w.Hex2(g), w.Hex2(r);
      break;
    case 4:
      w.Dec(r), w.Char(','), w.Dec(g), w.Char(','), w.Dec(b);
      break;
    case 5:
      w.Dec(RoundHalfEven(r / 2.55L)), w.Char(',');
      w.Dec(RoundHalfEven(g / 2.55L)), w.Char(',');
      w.Dec(RoundHalfEven(b / 2.55L));
      break;
    case 6: {
      double h, s, l;
      ColorToHSL(colour, h, s, l);
      w.Dec(RoundHalfEven(static_cast<long double>(h) * 360)), w.Text(", ");
      w.Dec(RoundHalfEven(static_cast<long double>(s) * 100)), w.Text("%, ");
      w.Dec(RoundHalfEven(static_cast<long double>(l) * 100)), w.Char('%');
      break;
    }
    case 7: {
      double h, s, v;
      RGBToHSV(r, g, b, h, s, v);
      w.Dec(RoundHalfEven(h)), w.Char(','), w.Dec(RoundHalfEven(s)), w.Char(','), w.Dec(RoundHalfEven(v));
      break;
    }
    case 8: {
      int c, m, y;
      RGBToCMY(r, g, b, c, m, y);
      w.Dec(c), w.Char(','), w.Dec(m), w.Char(','), w.Dec(y);
      break;
    }
    case 9: {
      int c, m, y, k;
      RGBToCMYK(r, g, b, c, m, y, k);
      w.Dec(c), w.Char(','), w.Dec(m), w.Char(','), w.Dec(y), w.Char(','), w.Dec(k);
      break;
    }
    case 10:
      w.Hex2(r), w.Hex2(g), w.Hex2(b);
      break;
    case 11:
      w.Dec(b * 65536 + g * 256 + r);
      break;
    case 12:
      w.Char('#');
      w.Hex2(alpha), w.Hex2(r), w.Hex2(g), w.Hex2(b);
      break;
    case 13:
      w.Char('#');
      w.Hex2(r), w.Hex2(g), w.Hex2(b), w.Hex2(alpha);
      break;
    default:
      break;
  }
  return w.Result();
}

TColor translatecolor(const std::string& text, int format, int& alpha) {
  TColor colour = 0;
  if (!ParseCode(text, format, colour, alpha)) throw ColorConvertError("Unable to convert color values.");
  return colour;
}

bool ParseParamColor(const std::string& param, TColor& colour) {
  // The HTML-hex rule, without its exception: the caller shows its own message.
  return ReadHexChannels(LastChars(param, 6), 1, 3, 5, colour);
}
