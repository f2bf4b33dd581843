// Rules of the channel edit boxes and the brightness slider. Platform-free.
#pragma once

#include <stdexcept>
#include <string>

// A channel box whose text is not a whole number; the message is the
// desktop's usual "'%s' is not a valid integer value".
class IntegerConvertError : public std::runtime_error {
 public:
  explicit IntegerConvertError(const std::string& text);
};

// "" gives 0; otherwise a whole number in the signed 32-bit range (optional
// leading spaces and sign, decimal, or hex after "$" or "0x").
int TextToInt(const std::string& text);

// The number a channel box stands for: TextToInt cut to 0..max. The box only
// lets digits in, but pasted text may hold a sign; a negative number would
// otherwise leak into other channels of the packed colour.
int ReadChannelBox(const std::string& text, int max);

// The text a channel box gets when it is left: the maximum for a larger
// number, the plain decimal form within range, "0" for anything else.
std::string NormalizeChannelText(const std::string& text, int max);

// Whether a typed character may enter a channel box: digits and backspace.
bool IsChannelKey(char32_t ch);

// Moves r, g, b towards the brightness `br` (0..255): the channels that can
// still move share the distance from the current mean; 0 and 255 give black
// and white.
void ApplyBrightness(int& r, int& g, int& b, int br);

// Trunc((r + g + b) / 3): the brightness slider's place for a colour.
int BrightnessOf(int r, int g, int b);

// Level of column x of the grey ramp shown in brightness mode, for a ramp
// `width` pixels wide: Trunc(x * k) with k = 255 / width in single precision.
int BrightnessRampLevel(int x, int width);
