// Palette files (".plt"): sixteen text lines, one colour each, line n for
// slot n. Written as plain ASCII with CR LF after every line: a colour that
// has a name in the identifier table is written by that name ("clRed",
// "clNone", "clBtnFace"), any other as "$" and eight upper-case hex digits.
// Read back forgivingly: byte-order marks, CR, LF or CR LF line ends,
// identifiers in any letter case, integers in decimal or hex. Bytes only:
// the files themselves are platform/PaletteFiles'.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "color/HSVLibrary.h"

constexpr int kPaletteSlotCount = 16;
constexpr const char* kPaletteExtension = ".plt";
using TPaletteColors = std::array<TColor, kPaletteSlotCount>;
// Only this much of a palette file is read: sixteen real lines are a few
// hundred bytes, so a huge or binary file fails at once.
constexpr std::size_t kPaletteFileReadLimit = 64 * 1024;

// The identifier of `c` when the table has one, else "$" and eight hex digits.
std::string ColorToIdentText(TColor c);

// One line of a palette file: an identifier of the table (any letter case,
// the whole line), or an integer: leading spaces, an optional sign, then
// decimal digits or hex digits after "$", "x" or "0x" (either case), and
// nothing after them. Hex covers all 32 bits ($FFFFFFFF is -1).
std::optional<TColor> IdentTextToColor(std::string_view line);

// The sixteen lines with CR LF after each.
std::string FormatPaletteFile(const TPaletteColors& colors);

struct TPaletteRead {
  std::string error;  // empty when the palette was read
  bool ok() const { return error.empty(); }
};

// Reads a palette from the bytes of a file into `slots`, slot by slot in
// file order. Lines 1 to 6 must all be colours: a missing or unreadable line
// stops the read there with an error (the slots before it keep their new
// colours). A missing or unreadable line among 7 to 16 ends the read quietly;
// later lines are never looked at.
TPaletteRead ReadPaletteText(std::string_view bytes, TPaletteColors& slots);
