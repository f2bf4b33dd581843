// Colour-space conversions.
//
// Every routine rounds exactly as this program's colour rules say: real steps
// run in 80-bit long double, and a value marked "stored" below is rounded to
// double at that point, later steps starting from that double. Integer steps
// wrap at 32 bits; the wrapping is done on unsigned values so out-of-range
// inputs never reach signed-overflow UB.
#include "color/HSVLibrary.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <iterator>

namespace {

constexpr long double k255Percent = 2.55L;
constexpr long double kOneThird = 1.0L / 3;
constexpr long double kTwoThirds = 2.0L / 3;

// What a rounding step that leaves the 64-bit range (or meets NaN) yields:
// the lowest 64-bit integer.
constexpr long long kIntegerIndefinite = LLONG_MIN;

// 2^63 as long double, exact.
constexpr long double kTwoPow63 = 9223372036854775808.0L;

inline double Store(long double x) { return static_cast<double>(x); }

inline bool FitsInt64(long double x) { return x >= -kTwoPow63 && x < kTwoPow63; }

// Truncates toward zero, as a 64-bit integer.
long long TruncToInt64(long double x) {
  if (!FitsInt64(x)) return kIntegerIndefinite;  // also NaN
  return static_cast<long long>(x);
}

// Integer arithmetic that wraps at 32 bits.
inline std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
inline std::int32_t Sub32(std::int32_t a, std::int32_t b) { return Wrap(static_cast<std::int64_t>(a) - b); }
inline std::int32_t Mul32(std::int32_t a, std::int32_t b) { return Wrap(static_cast<std::int64_t>(a) * b); }

// Round to nearest, ties to even, reporting whether x fit the 64-bit range.
// Works from the truncated value rather than the FPU rounding mode, so a
// caller that changes the mode cannot change the colours.
long long RoundChecked(long double x, bool& inRange) {
  if (!FitsInt64(x)) {
    inRange = false;
    return kIntegerIndefinite;
  }
  const long long t = static_cast<long long>(x);             // toward zero
  const long double frac = x - static_cast<long double>(t);  // exact, in (-1, 1)
  if (frac > 0.5L || (frac == 0.5L && (t & 1) != 0)) {
    if (t == LLONG_MAX) {  // x in [2^63 - 0.5, 2^63) rounds to 2^63
      inRange = false;
      return kIntegerIndefinite;
    }
    return t + 1;
  }
  if (frac < -0.5L || (frac == -0.5L && (t & 1) != 0)) return t - 1;  // t > LLONG_MIN here
  return t;
}

// Round then keep the low 32 bits, as assigning the 64-bit result of Round to
// an Integer does.
inline int RoundToInt(long double x) { return static_cast<int>(RoundHalfEven(x)); }

std::atomic<SystemColorResolver> gResolver{nullptr};

// Plausible defaults of the classic desktop colour indices 0..30, 0x00BBGGRR.
constexpr TColor kDefaultSystemColors[31] = {
    0xC8C8C8,  //  0 scroll bar
    0x000000,  //  1 desktop background
    0xD1B499,  //  2 active caption
    0xDBCDBF,  //  3 inactive caption
    0xF0F0F0,  //  4 menu
    0xFFFFFF,  //  5 window
    0x646464,  //  6 window frame
    0x000000,  //  7 menu text
    0x000000,  //  8 window text
    0x000000,  //  9 caption text
    0xB4B4B4,  // 10 active border
    0xFCF7F4,  // 11 inactive border
    0xABABAB,  // 12 application workspace
    0xD77800,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xF0F0F0,  // 15 button face
    0xA0A0A0,  // 16 button shadow
    0x6D6D6D,  // 17 grey text
    0x000000,  // 18 button text
    0x000000,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x696969,  // 21 3-D dark shadow
    0xE3E3E3,  // 22 3-D light
    0x000000,  // 23 tooltip text
    0xE1FFFF,  // 24 tooltip background
    0x000000,  // 25 unassigned
    0xCC6600,  // 26 hot-tracked item
    0xEAD1B9,  // 27 active caption gradient
    0xF2E4D7,  // 28 inactive caption gradient
    0xFF9933,  // 29 menu highlight
    0xF0F0F0,  // 30 menu bar
};

// Which of (V, p, q, t) each hue sector puts in red, green and blue.
constexpr int kSectorPick[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};

// Shared by HueToChannel's three calls: the m1 and m2 of HSLToColor.
struct HslLevels {
  double m1;
  double m2;
};

long long HueToChannel(double h, const HslLevels& m, bool& inRange) {
  if (h < 0)
    h = Store(static_cast<long double>(h) + 1);
  else if (h > 1)
    h = Store(static_cast<long double>(h) - 1);
  const long double hx = h;
  const long double span = static_cast<long double>(m.m2) - m.m1;
  double v;
  if (6 * hx < 1)
    v = Store(span * hx * 6 + m.m1);
  else if (2 * hx < 1)
    v = m.m2;
  else if (3 * hx < 2)
    v = Store(span * (kTwoThirds - hx) * 6 + m.m1);
  else
    v = m.m1;
  return RoundChecked(static_cast<long double>(v) * 255, inRange);
}

TColor HSLToColorImpl(double H, double S, double L, bool& inRange) {
  inRange = true;
  const long double lx = L;
  const long double sx = S;
  if (S == 0) {
    const long long v = RoundChecked(lx * 255, inRange) & 0xFF;
    return static_cast<TColor>(v * 0x010101);
  }
  const double m2 = Store(L <= 0.5 ? lx * (1 + sx) : (lx + sx) - lx * sx);
  const double m1 = Store(2 * lx - m2);
  const HslLevels m{m1, m2};
  const double hRed = Store(static_cast<long double>(H) + kOneThird);
  const double hBlue = Store(static_cast<long double>(H) - kOneThird);
  bool ok[3] = {true, true, true};
  const long long r = HueToChannel(hRed, m, ok[0]);
  const long long g = HueToChannel(H, m, ok[1]);
  const long long b = HueToChannel(hBlue, m, ok[2]);
  inRange = ok[0] && ok[1] && ok[2];
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

}  // namespace

long long RoundHalfEven(long double x) {
  bool inRange = true;
  return RoundChecked(x, inRange);
}

TRGBTriple MakeRGBTriple(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  TRGBTriple t;
  t.rgbtBlue = B;
  t.rgbtGreen = G;
  t.rgbtRed = R;
  return t;
}

TRGBTriple HSVToTriple(int H, int S, int V) {
  // Integer-only, so the drawing code can call it per pixel.
  if (S == 0) return MakeRGBTriple(V & 0xFF, V & 0xFF, V & 0xFF);
  const std::int32_t h = H == 360 ? 0 : H;
  const std::int32_t f = h % 60;
  const std::int32_t i = h / 60;
  const std::int32_t vs = Mul32(V, S);
  const std::int32_t p = Sub32(V, vs / 255);
  const std::int32_t q = Sub32(V, Mul32(vs, f) / 15300);  // 15300 = 255 * 60
  const std::int32_t t = Sub32(V, Mul32(vs, 60 - f) / 15300);
  if (i < 0 || i > 5) return MakeRGBTriple(0, 0, 0);
  const std::int32_t picks[4] = {V, p, q, t};
  const int* sector = kSectorPick[i];
  return MakeRGBTriple(picks[sector[0]] & 0xFF, picks[sector[1]] & 0xFF, picks[sector[2]] & 0xFF);
}

void RGBToCMY(int R, int G, int B, int& C, int& M, int& Y) {
  C = Sub32(255, R);
  M = Sub32(255, G);
  Y = Sub32(255, B);
}

void RGBToCMYK(int R, int G, int B, int& C, int& M, int& Y, int& K) {
  RGBToCMY(R, G, B, C, M, Y);
  int k = C < M ? C : M;
  if (Y < k) k = Y;
  if (k == 255) {
    C = M = Y = 0;
  } else {
    const long double denom = static_cast<long double>(255) - k;
    auto scale = [&](int x) { return RoundToInt(static_cast<long double>(Mul32(Sub32(x, k), 100)) / denom); };
    C = scale(C);
    M = scale(M);
    Y = scale(Y);
  }
  K = RoundToInt(static_cast<long double>(k) / k255Percent);
}

void RGBToHSV(int R, int G, int B, double& H, double& S, double& V) {
  int mn = R < G ? R : G;
  if (B < mn) mn = B;
  int mx = R > G ? R : G;
  if (B > mx) mx = B;
  V = mx;
  const double delta = Store(static_cast<long double>(V) - mn);
  S = V == 0 ? 0.0 : Store(static_cast<long double>(delta) / V * 255);
  if (S == 0) {
    H = 0;
    return;
  }
  // The difference times 60 is a 32-bit product and wraps as one.
  const long double d = delta;
  if (R == mx)
    H = Store(static_cast<long double>(Mul32(Sub32(G, B), 60)) / d);
  else if (G == mx)
    H = Store(static_cast<long double>(Mul32(Sub32(B, R), 60)) / d + 120);
  else
    H = Store(static_cast<long double>(Mul32(Sub32(R, G), 60)) / d + 240);
  if (H < 0) H = Store(static_cast<long double>(H) + 360);
}

void HSVToRGB(double H, double S, double V, int& R, int& G, int& B) {
  const double s = Store(static_cast<long double>(S) / 255);
  if (s == 0) {
    R = G = B = static_cast<int>(TruncToInt64(V));
    return;
  }
  const double h = Store(static_cast<long double>(H == 360 ? 0.0 : H) / 60);
  // Only sectors 0..5 write anything; -1 < h < 0 truncates into sector 0.
  if (!(h > -1 && h < 6)) return;
  const int i = static_cast<int>(h);
  const long double f = Store(static_cast<long double>(h) - i);
  const long double sx = s;
  const long double vx = V;
  const double p = Store((1 - sx) * vx);
  const double q = Store((1 - sx * f) * vx);
  const double t = Store((1 - (1 - f) * sx) * vx);
  const int picks[4] = {RoundToInt(vx), RoundToInt(p), RoundToInt(q), RoundToInt(t)};
  const int* sector = kSectorPick[i];
  R = picks[sector[0]];
  G = picks[sector[1]];
  B = picks[sector[2]];
}

void ColorToHSL(TColor Color, double& H, double& S, double& L) {
  const double r = Store(static_cast<long double>(GetRValue(Color)) / 255);
  const double g = Store(static_cast<long double>(GetGValue(Color)) / 255);
  const double b = Store(static_cast<long double>(GetBValue(Color)) / 255);
  double mx = r > g ? r : g;
  if (b > mx) mx = b;
  double mn = r < g ? r : g;
  if (b < mn) mn = b;
  const long double mxx = mx;
  const long double mnx = mn;
  L = Store((mxx + mnx) / 2);
  if (mx == mn) {
    H = 0;
    S = 0;
    return;
  }
  const double delta = Store(mxx - mnx);
  if (L < 0.5)
    S = Store(delta / (mxx + mnx));
  else  // L = 0.5 lands here
    S = Store(delta / ((2 - mxx) - mnx));
  const long double d = delta;
  if (r == mx)
    H = Store((static_cast<long double>(g) - b) / d);
  else if (g == mx)
    H = Store((static_cast<long double>(b) - r) / d + 2);
  else
    H = Store((static_cast<long double>(r) - g) / d + 4);
  H = Store(static_cast<long double>(H) / 6);
  if (H < 0) H = Store(1 + static_cast<long double>(H));
}

TColor HSLToColor(double H, double S, double L) {
  bool inRange = true;
  return HSLToColorImpl(H, S, L, inRange);
}

bool TryHSLToColor(double H, double S, double L, TColor& colour) {
  bool inRange = true;
  const TColor c = HSLToColorImpl(H, S, L, inRange);
  if (inRange) colour = c;
  return inRange;
}

TColor InvertColor(TColor Color) { return (ColorToRGB(Color) ^ 0xFFFFFF) & 0xFFFFFF; }

TColor ColorToRGB(TColor Color) {
  const auto bits = static_cast<std::uint32_t>(Color);
  if ((bits & 0xFF000000u) == 0) return Color;
  if (const SystemColorResolver resolver = gResolver.load(std::memory_order_acquire))
    return resolver(Color) & 0xFFFFFF;
  const std::uint32_t index = bits & 0x00FFFFFFu;
  if ((bits & 0xFF000000u) == 0x80000000u && index < std::size(kDefaultSystemColors))
    return kDefaultSystemColors[index];
  return static_cast<TColor>(index);
}

void SetSystemColorResolver(SystemColorResolver resolver) {
  gResolver.store(resolver, std::memory_order_release);
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t num = static_cast<std::int64_t>(a) * b;
  const std::int64_t den = c;
  // |num| <= 2^62 and |den| <= 2^31: the magnitudes below cannot overflow.
  const std::uint64_t an = num < 0 ? 0 - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
  const std::uint64_t ad = den < 0 ? 0 - static_cast<std::uint64_t>(den) : static_cast<std::uint64_t>(den);
  const std::uint64_t q = (an + ad / 2) / ad;  // halves away from zero
  const bool negative = (num < 0) != (den < 0);
  if (q > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return -1;  // as the desktop does
  return negative ? static_cast<int>(-static_cast<std::int64_t>(q)) : static_cast<int>(q);
}
