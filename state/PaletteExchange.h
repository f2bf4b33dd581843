// Palettes in other programs' formats: GIMP palettes (".gpl", also written
// by Inkscape and Krita) and Adobe Swatch Exchange files (".ase"), beside
// the program's own ".plt". Readers and writers work on bytes; the files
// themselves are platform/PaletteFiles'.
//
// These files carry any number of named colours. The slots take the first
// sixteen and the reader counts the rest, so the user can be told what was
// left out. A colour's name stays with its slot until the slot's colour
// changes; a slot without a name is written with its HTML code as name.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/PaletteFile.h"

enum class PaletteFormat { Plt, Gpl, Ase };

struct TPaletteFormatInfo {
  PaletteFormat format;
  const char* caption;    // the file dialog's filter caption
  const char* extension;  // without the dot
};

// In the order the file dialogs offer them; the program's own comes first.
std::span<const TPaletteFormatInfo> PaletteFormats();

// The format of a file to load or save: its extension when that is one of
// the formats' (letter case ignored), else the dialog filter the user chose
// (matched by its "*.ext" pattern), else the program's own.
PaletteFormat PaletteFormatFor(std::string_view fileName, std::string_view chosenFilter);

// A file larger than this is refused unread: even a palette of thousands of
// colours stays far below it.
constexpr std::size_t kExchangeReadLimit = 4 * 1024 * 1024;
// How many bytes from the start of a file a load in `format` reads: the
// program's own format kPaletteFileReadLimit, an exchange format one byte
// past kExchangeReadLimit, which tells a file that is too large from one
// that fits.
std::size_t PaletteReadLimit(PaletteFormat format);
// A name longer than this many characters is cut short.
constexpr std::size_t kPaletteNameLimit = 128;

struct TPaletteEntry {
  TColor color = 0;  // plain 0x00BBGGRR
  std::string name;  // valid UTF-8, no control characters; may be empty
  bool operator==(const TPaletteEntry&) const = default;
};

struct TPaletteImport {
  std::vector<TPaletteEntry> entries;  // the first kPaletteSlotCount colours
  std::size_t total = 0;               // every colour in the file
  std::string error;                   // empty when the file was read
  bool ok() const { return error.empty(); }
};

// Reads a palette of the given exchange format (Gpl or Ase) from bytes.
TPaletteImport ReadExchangePalette(PaletteFormat format, std::string_view bytes);
// The bytes of a palette in the given exchange format. `title` is the
// palette's own name where the format keeps one.
std::string FormatExchangePalette(PaletteFormat format, std::string_view title,
                                  const std::vector<TPaletteEntry>& entries);

// A name as the palette keeps it: invalid UTF-8 as U+FFFD, control
// characters as spaces, no spaces at either end, at most kPaletteNameLimit
// characters.
std::string CleanPaletteName(std::string_view text);

// What the user is told when a file has more colours than there are slots;
// empty when all fitted.
std::string LeftOutNotice(std::size_t total);

// The plain colour a slot value shows and exports as. Slots may hold the
// identifier table's references: system colours as 0xFF000000 + index, which
// resolve as the colour model's system colours; "clNone" and "clDefault" as
// the colour their low bytes give.
TColor SlotShownColor(TColor slot);

// The HTML code "#RRGGBB" a nameless slot is written with.
std::string HtmlCodeName(TColor plain);
