// Colour value and colour-space conversions.
//
// Platform-free: nothing here touches a window. The rounding of every routine
// is part of its contract, because the numbers are shown to the user and read
// back when typed in. Real arithmetic runs in 80-bit extended precision
// (long double on x86-64); values called "stored" are rounded to double.
#pragma once

#include <cstdint>

// 0x00BBGGRR: red in the low byte. A non-zero top byte names a system colour
// of the desktop, resolved with ColorToRGB.
using TColor = std::int32_t;

// One pixel of a 24-bit scan line, in memory order blue, green, red.
struct TRGBTriple {
  std::uint8_t rgbtBlue;
  std::uint8_t rgbtGreen;
  std::uint8_t rgbtRed;
};

constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
// Each channel is reduced to its low byte before packing.
constexpr TColor RGBToColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Round to nearest, ties to even, as every conversion here rounds. Outside
// the 64-bit range (or for NaN) it gives LLONG_MIN.
long long RoundHalfEven(long double x);

TRGBTriple MakeRGBTriple(std::uint8_t R, std::uint8_t G, std::uint8_t B);
// Integer HSV (H 0..360, 360 meaning 0; S, V 0..255) to a pixel.
TRGBTriple HSVToTriple(int H, int S, int V);
void RGBToCMY(int R, int G, int B, int& C, int& M, int& Y);
// C, M, Y, K as whole percentages.
void RGBToCMYK(int R, int G, int B, int& C, int& M, int& Y, int& K);
// H in degrees 0 <= H < 360; S and V on the 0..255 scale.
void RGBToHSV(int R, int G, int B, double& H, double& S, double& V);
// Leaves R, G, B untouched for a hue outside the six sectors (above 360, or
// -60 and below); callers rely on that.
void HSVToRGB(double H, double S, double V, int& R, int& G, int& B);
// H, S, L as fractions 0..1.
void ColorToHSL(TColor Color, double& H, double& S, double& L);
TColor HSLToColor(double H, double S, double L);
// HSLToColor for code that must reject input the desktop's rounding would
// refuse: false, and `colour` untouched, when a channel leaves the 64-bit
// integer range (only S or L far outside 0..1 get there).
bool TryHSLToColor(double H, double S, double L, TColor& colour);
TColor InvertColor(TColor Color);

// Turns a system-colour reference into the plain colour it stands for now;
// plain colours (top byte 0) pass unchanged. The desktop layer installs the
// resolver; without one a fixed table of common desktop defaults is used.
TColor ColorToRGB(TColor Color);
using SystemColorResolver = TColor (*)(TColor reference);
void SetSystemColorResolver(SystemColorResolver resolver);

// a * b / c with a 64-bit product, halves away from zero, as the desktop's
// MulDiv rounds. Gives -1 for c = 0 or a quotient outside 32 bits.
int MulDiv(int a, int b, int c);
