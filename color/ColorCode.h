// Colour codes: the current colour written as text in one of 14 notations,
// and the same notations read back. Platform-free.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "color/HSVLibrary.h"

// A colour code that cannot be read. The only error translatecolor throws.
class ColorConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The display format index (0..13) is the item index of the format list and
// the tag of the format menu items.
constexpr int kDisplayFormatCount = 14;

struct DisplayFormat {
  const char* listText;     // item of the format drop-down list
  const char* menuItem;     // object name of the menu item
  const char* menuCaption;  // caption of the menu item
  const char* shortcut;     // QKeySequence-style text, empty for none
};

extern const std::array<DisplayFormat, kDisplayFormatCount> kDisplayFormats;

// The colour code of `colour` (top byte ignored) in `format`; alpha (0..255)
// enters formats 12 and 13 only (its low byte, as two hex digits). An index
// outside 0..13 gives "". With upperCase false every letter is lower case;
// the "x" of "0x" is lower case either way.
std::string getcolorstring(TColor colour, int format, int alpha, bool upperCase);

// Reads `text` in `format`. Throws ColorConvertError on malformed input and
// then leaves `alpha` untouched; formats 12 and 13 write `alpha` only when all
// four hex pairs read. An index outside 0..13 gives white without failing.
TColor translatecolor(const std::string& text, int format, int& alpha);

// The command-line colour: the last six characters read as RRGGBB pieces of
// one or two hex digits (fewer where the text is shorter). False, and `colour`
// untouched, when a piece is empty or holds anything but hex digits.
bool ParseParamColor(const std::string& param, TColor& colour);
