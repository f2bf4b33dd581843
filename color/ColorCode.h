// Colour codes: the current colour written as text in one of 21 notations
// (the 14 classic ones, then the CSS Color 4 functions of CssColor.h), and
// the same notations read back. Platform-free.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "color/CssColor.h"
#include "color/HSVLibrary.h"

// A colour code that cannot be read. The only error translatecolor throws.
class ColorConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The display format index is the item index of the format list and the tag
// of the format menu items: 0..13 the classic notations, then from
// kFirstCssFormat the CSS ones in CssNotation order.
constexpr int kDisplayFormatCount = 14;
constexpr int kFirstCssFormat = kDisplayFormatCount;
constexpr int kNotationCount = kDisplayFormatCount + kCssNotationCount;

// The notation's name as the format drop-down list shows it. The menu items
// of the notations are the main menu's (app/MainMenu.h).
struct DisplayFormat {
  const char* listText;
};

extern const std::array<DisplayFormat, kNotationCount> kDisplayFormats;

// Short names of the notations for scripts, in index order ("html", "oklch").
extern const std::array<const char*, kNotationCount> kNotationNames;
// The index of a short name, letter case ignored; -1 for none.
int NotationByName(std::string_view name);

// The colour code of `colour` (top byte ignored) in `format`; alpha (0..255)
// enters formats 12 and 13 (its low byte, as two hex digits) and the CSS
// notations (as "/ alpha" when below 255). An index outside the notations
// gives "". With upperCase false every letter is lower case; the "x" of "0x"
// is lower case either way, and the CSS notations are always lower case.
std::string getcolorstring(TColor colour, int format, int alpha, bool upperCase);

// Reads `text` in `format`. Throws ColorConvertError on malformed input and
// then leaves `alpha` untouched; formats 12 and 13 write `alpha` only when all
// four hex pairs read, the CSS notations whenever they read (an omitted alpha
// is 255). An index outside the notations gives white without failing.
TColor translatecolor(const std::string& text, int format, int& alpha);

// The command-line colour: the last six characters read as RRGGBB pieces of
// one or two hex digits (fewer where the text is shorter). False, and `colour`
// untouched, when a piece is empty or holds anything but hex digits.
bool ParseParamColor(const std::string& param, TColor& colour);
