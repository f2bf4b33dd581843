// Palettes in other programs' formats: GIMP palettes and Adobe Swatch
// Exchange files read and written byte by byte, their errors, and the slots
// loading and saving them (names, colours left out, nothing changed on error).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "state/PaletteAse.h"
#include "state/PaletteExchange.h"
#include "state/PaletteGpl.h"
#include "state/PaletteSlots.h"
#include "tests/FileSupport.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using file_test::ReadAll;
using file_test::WriteAll;

// mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable array. The destructor
// removes the directory with everything written into it.
class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/tw-exchange-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Line i holds red = i and the name "c<i>", so entry i reads back as RGBToColor(i, 0, 0). This
// holds only while colours stays at or below 256.
std::string Gpl(int colours) {
  std::string text = "GIMP Palette\n";
  for (int i = 0; i < colours; ++i) text += std::to_string(i) + " 0 0\tc" + std::to_string(i) + "\n";
  return text;
}

// Swatch-file bytes built field by field, big-endian.
struct Ase {
  std::string bytes;
  // The high byte goes first; only the low 16 bits of v are written.
  Ase& u16(std::uint32_t v) {
    bytes += static_cast<char>((v >> 8) & 0xFF);
    bytes += static_cast<char>(v & 0xFF);
    return *this;
  }
  // The high half goes first, so 0x00010002 becomes the bytes 00 01 00 02.
  Ase& u32(std::uint32_t v) { return u16(v >> 16).u16(v & 0xFFFF); }
  // The float's IEEE bit pattern is written as a big-endian 32-bit word.
  Ase& f32(float v) { return u32(std::bit_cast<std::uint32_t>(v)); }
  Ase& raw(std::string_view s) {
    bytes += s;
    return *this;
  }
  // An ASCII name with its length and closing zero unit.
  Ase& name(std::string_view ascii) {
    // The length counts the closing zero unit, and each ASCII byte becomes one UTF-16 unit. So "a"
    // is written as 0002 0061 0000, which is six bytes.
    u16(static_cast<std::uint32_t>(ascii.size() + 1));
    for (char c : ascii) u16(static_cast<unsigned char>(c));
    return u16(0);
  }
};

// The header is the magic, major version 1 and minor version 0, then the block count. Nothing
// checks the count against the blocks appended afterwards, so tests can claim more blocks than the
// file holds.
Ase AseHeader(std::uint32_t blocks) { return Ase().raw("ASEF").u16(1).u16(0).u32(blocks); }

// One colour block: name, model, values, kind.
std::string AseColour(std::string_view name, std::string_view model, std::vector<float> values) {
  Ase body;
  body.name(name).raw(model);
  for (float v : values) body.f32(v);
  body.u16(2);
  return Ase().u16(0x0001).u32(static_cast<std::uint32_t>(body.bytes.size())).raw(body.bytes).bytes;
}

// A group start is type 0xC001 with only a name as its body; the matching end is type 0xC002 with
// an empty body.
std::string AseGroup(std::string_view name) {
  Ase body;
  body.name(name);
  return Ase().u16(0xC001).u32(static_cast<std::uint32_t>(body.bytes.size())).raw(body.bytes).bytes;
}

const std::string kAseGroupEnd = Ase().u16(0xC002).u32(0).bytes;

// Entries turns a braced list into a vector so it can stand where a std::vector<TPaletteEntry> is
// compared or passed.
std::vector<TPaletteEntry> Entries(std::initializer_list<TPaletteEntry> list) { return list; }

// ChannelDistance is the largest difference over the three channels, so a tolerance of 1 allows
// one unit per channel.
int ChannelDistance(TColor a, TColor b) {
  return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                   std::abs(GetBValue(a) - GetBValue(b))});
}

// A .gpl, .ase or .plt extension, matched without regard to case, decides the format. Any other
// extension or none falls back to the filter, and with an empty filter to Plt. "warm.gpl.bak" ends
// in .bak, so only the fallback applies.
TEST(PaletteExchange, FormatFollowsTheExtensionThenTheFilter) {
  struct Row {
    const char* name;
    const char* file;
    const char* filter;
    PaletteFormat format;
  };
  const Row rows[] = {
      {"gpl extension", "/p/warm.gpl", "", PaletteFormat::Gpl},
      {"extension in capitals", "/p/WARM.ASE", "", PaletteFormat::Ase},
      {"extension beats the filter", "/p/warm.ase", "GIMP Palette (*.gpl)", PaletteFormat::Ase},
      {"own extension beats the filter", "/p/warm.plt", "Adobe Swatch Exchange (*.ase)", PaletteFormat::Plt},
      {"other extension: the filter", "/p/warm.txt", "GIMP Palette (*.gpl)", PaletteFormat::Gpl},
      {"no extension: the filter", "/p/warm", "Adobe Swatch Exchange (*.ase)", PaletteFormat::Ase},
      {"neither: the program's own", "/p/warm.gpl.bak", "", PaletteFormat::Plt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PaletteFormatFor(row.file, row.filter), row.format);
  }
}

// TColor keeps red in the low byte, so "255 0 0" becomes 0x0000FF and "0 128 64" becomes 0x408000.
// The reader skips blank lines, "#" comments and the Name and Columns headers. It also skips a
// byte-order mark, and it accepts CR, CR LF and LF line ends. Gaps inside a name become single
// spaces, bytes that are not valid UTF-8 become U+FFFD, and a name is cut to 128 bytes. Under 16
// colours, total equals the number of entries.
TEST(PaletteExchange, GplReaderTakesWhatGimpInkscapeAndKritaWrite) {
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<TPaletteEntry> entries;
  };
  const Row rows[] = {
      {"headers, comments, blank lines, aligned numbers",
       "GIMP Palette\nName: Warm\nColumns: 4\n#\n# a comment\n\n255   0   0\tRed\n  0 128  64\tDeep Sea "
       "Green\n",
       {{0x0000FF, "Red"}, {0x408000, "Deep Sea Green"}}},
      {"byte-order mark, CR LF, tabs, no name",
       "\xEF\xBB\xBFGIMP Palette\r\n1\t2\t3\r\n4 5 6   \r\n",
       {{0x030201, ""}, {0x060504, ""}}},
      {"CR line ends and trailing blanks on the first line", "GIMP Palette  \r7 8 9 x\r", {{0x090807, "x"}}},
      {"name keeps inner spaces and tabs",
       "GIMP Palette\n1 1 1  Sky  blue\tid 7 \n",
       {{0x010101, "Sky  blue id 7"}}},
      {"name as UTF-8, broken bytes replaced",
       "GIMP Palette\n1 1 1 Gr\xC3\xBCn \xFF\x01x\n",
       {{0x010101, "Gr\xC3\xBCn \xEF\xBF\xBD x"}}},
      {"long name cut short",
       "GIMP Palette\n1 1 1 " + std::string(300, 'n') + "\n",
       {{0x010101, std::string(128, 'n')}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TPaletteImport read = ReadGplPalette(row.bytes);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.entries, row.entries);
    EXPECT_EQ(read.total, row.entries.size());
  }
}

TEST(PaletteExchange, GplReaderErrorsNameTheLine) {
  struct Row {
    const char* name;
    std::string bytes;
    std::string error;
  };
  const std::string notColour =
      " of the GIMP palette is not a color (three numbers from 0 to 255, then a name): '";
  const Row rows[] = {
      {"another format", "JASC-PAL\n0100\n",
       "This is not a GIMP palette: its first line is not \"GIMP Palette\""},
      {"empty file", "", "This is not a GIMP palette: its first line is not \"GIMP Palette\""},
      {"no colours", "GIMP Palette\nName: x\n#\n", "The GIMP palette holds no colors"},
      {"above 255", "GIMP Palette\n1 2 3\r\n256 0 0 big\r\n", "Line 3" + notColour + "256 0 0 big'"},
      {"negative", "GIMP Palette\n-1 0 0\n", "Line 2" + notColour + "-1 0 0'"},
      {"two numbers", "GIMP Palette\n\n10 20\n", "Line 3" + notColour + "10 20'"},
      {"letters glued to a number", "GIMP Palette\n1 2 3x\n", "Line 2" + notColour + "1 2 3x'"},
      {"many digits", "GIMP Palette\n99999999999999999999 0 0\n",
       "Line 2" + notColour + "99999999999999999999 0 0'"},
      {"binary line quoted short", "GIMP Palette\n" + std::string(100, '\x01'),
       "Line 2" + notColour + std::string(64, '?') + "\u2026'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TPaletteImport read = ReadGplPalette(row.bytes);
    EXPECT_EQ(read.error, row.error);
    EXPECT_TRUE(read.entries.empty());
  }
}

TEST(PaletteExchange, GplWriterAndRoundTrip) {
  const std::vector<TPaletteEntry> entries =
      Entries({{0x0000FF, "Red"}, {0x78C850, "#50C878"}, {0x010203, ""}});
  // Each channel is right-aligned in three columns, then a tab and the name, and an empty name
  // still gets its tab. 0x78C850 has red 0x50 = 80, green 0xC8 = 200 and blue 0x78 = 120.
  EXPECT_EQ(FormatGplPalette("warm", entries),
            "GIMP Palette\nName: warm\nColumns: 8\n#\n"
            "255   0   0\tRed\n"
            " 80 200 120\t#50C878\n"
            "  3   2   1\t\n");
  const TPaletteImport back = ReadGplPalette(FormatGplPalette("warm", entries));
  EXPECT_EQ(back.entries, entries);
  // A title or name with line breaks cannot break the file.
  EXPECT_EQ(FormatGplPalette("a\nb", Entries({{0, "c\r\nd"}})),
            "GIMP Palette\nName: a b\nColumns: 8\n#\n  0   0   0\tc  d\n");
}

// Both readers keep at most 16 entries, the number of slots, while total counts every colour in
// the file.
TEST(PaletteExchange, LongerFilesKeepTheFirstSixteenAndCountTheRest) {
  const TPaletteImport gpl = ReadGplPalette(Gpl(40));
  ASSERT_EQ(gpl.entries.size(), 16u);
  EXPECT_EQ(gpl.total, 40u);
  EXPECT_EQ(gpl.entries[15], (TPaletteEntry{RGBToColor(15, 0, 0), "c15"}));

  std::string ase = AseHeader(20).bytes;
  // Red is i/255, so each value comes back as exactly i after scaling.
  for (int i = 0; i < 20; ++i) ase += AseColour(std::to_string(i) + "s", "RGB ", {i / 255.0f, 0, 0});
  const TPaletteImport swatches = ReadAsePalette(ase);
  ASSERT_EQ(swatches.entries.size(), 16u);
  EXPECT_EQ(swatches.total, 20u);
  EXPECT_EQ(swatches.entries[15], (TPaletteEntry{RGBToColor(15, 0, 0), "15s"}));

  // The notice stays empty up to 16 colours and uses "was" for one colour left out and "were" for
  // more.
  EXPECT_EQ(LeftOutNotice(16), "");
  EXPECT_EQ(LeftOutNotice(17), "The palette has 17 colors. The slots took the first 16; 1 was left out.");
  EXPECT_EQ(LeftOutNotice(40), "The palette has 40 colors. The slots took the first 16; 24 were left out.");
}

TEST(PaletteExchange, AseReaderTakesEveryModelInAndOutOfGroups) {
  struct Row {
    const char* name;
    std::string model;
    std::vector<float> values;
    TColor expected;
  };
  // RGB values are scaled by 255 and rounded, so 0.5 gives 128 and 0.2 gives 51, and values
  // outside 0..1 are clamped. CMYK with half black gives 127.5, read as 128, and gray 0.75 gives
  // 191. The model matches regardless of case. A LAB lightness of 1 reads as white, so the file's
  // lightness runs from 0 to 1.
  const Row rows[] = {
      {"RGB", "RGB ", {1, 0.5f, 0}, RGBToColor(255, 128, 0)},
      {"RGB out of range is clamped", "RGB ", {2, -1, 0.2f}, RGBToColor(255, 0, 51)},
      {"CMYK red", "CMYK", {0, 1, 1, 0}, RGBToColor(255, 0, 0)},
      {"CMYK half black", "CMYK", {0, 0, 0, 0.5f}, RGBToColor(128, 128, 128)},
      {"Gray: 1 is white", "Gray", {0.75f}, RGBToColor(191, 191, 191)},
      {"model in capitals", "GRAY", {0}, RGBToColor(0, 0, 0)},
      {"LAB white", "LAB ", {1, 0, 0}, RGBToColor(255, 255, 255)},
      {"LAB black", "LAB ", {0, 0, 0}, RGBToColor(0, 0, 0)},
  };
  // The header count is the rows plus three: the group start, the group end and the unknown block,
  // 8+3 = 11 here.
  std::string bytes =
      AseHeader(static_cast<std::uint32_t>(std::size(rows)) + 3).bytes + AseGroup("Group one");
  for (const Row& row : rows) bytes += AseColour(row.name, row.model, row.values);
  // The unknown 0x7777 block is skipped by its stated length of 3 bytes.
  bytes += kAseGroupEnd + Ase().u16(0x7777).u32(3).raw("abc").bytes;  // an unknown block is skipped
  const TPaletteImport read = ReadAsePalette(bytes);
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.entries.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(read.entries[i], (TPaletteEntry{rows[i].expected, rows[i].name}));
  }
}

TEST(PaletteExchange, LabD50ConvertsAsPublished) {
  // web-platform-tests css/css-color: lab-004.html gives lab(50 50 0) as
  // rgb(75.62% 30.45% 47.56%), lab-006.html lab(70 0 70) as
  // rgb(76.62% 66.36% 5.58%); sRGB red is lab(54.29 80.82 69.88) in CSS
  // Color 4. One unit of 255 covers the rounding of the published figures.
  struct Row {
    const char* name;
    double L, a, b;
    TColor expected;
  };
  // Scaling the published percentages gives these values; for example 75.62%, 30.45% and 47.56% of
  // 255 round to 193, 78 and 121.
  const Row rows[] = {
      {"lab-004", 50, 50, 0, RGBToColor(193, 78, 121)},
      {"lab-006", 70, 0, 70, RGBToColor(195, 169, 14)},
      {"sRGB red", 54.29, 80.82, 69.88, RGBToColor(255, 0, 0)},
      {"mid grey", 50, 0, 0, RGBToColor(119, 119, 119)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_LE(ChannelDistance(LabD50ToColor(row.L, row.a, row.b), row.expected), 1);
  }
}

// Every failure leaves no entries and a total of 0. Swatches are numbered among colours only, and
// the name is quoted only when it is not empty. A huge block count fails at the first block that
// is missing. A block length past the end of the file, or a name length of 0xFFFF inside a 4-byte
// block, counts as cut short. A block length of 10 covers only the name and model, so the values
// are missing. NaN and infinity are both rejected.
TEST(PaletteExchange, AseReaderErrors) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    const char* name;
    std::string bytes;
    std::string error;
  };
  const Row rows[] = {
      {"another format", "GIMP Palette\n",
       "This is not an Adobe Swatch Exchange file: it does not begin with \"ASEF\""},
      {"header cut short", "ASEF\0\1"s, "The swatch file is cut short in its header"},
      {"version 2", Ase().raw("ASEF").u16(2).u16(0).u32(0).bytes,
       "Adobe Swatch Exchange version 2.0 is not supported; only version 1 is"},
      {"no colours", AseHeader(1).bytes + AseGroup("empty"), "The swatch file holds no colors"},
      {"more blocks counted than present", AseHeader(2).bytes + AseColour("a", "RGB ", {0, 0, 0}),
       "The swatch file is cut short in block 2 of 2"},
      {"a huge count", AseHeader(0xFFFFFFFF).bytes + AseColour("a", "RGB ", {0, 0, 0}),
       "The swatch file is cut short in block 2 of 4294967295"},
      {"block longer than the file", AseHeader(1).u16(1).u32(0x7FFFFFFF).raw("xx").bytes,
       "The swatch file is cut short in block 1 of 1"},
      {"name longer than its block", AseHeader(1).u16(1).u32(4).u16(0xFFFF).raw("ab").bytes,
       "Swatch 1 is cut short"},
      {"values missing", AseHeader(1).u16(1).u32(10).name("a").raw("RGB ").bytes,
       "Swatch 1 (\"a\") is cut short"},
      {"unknown model", AseHeader(1).bytes + AseColour("Hue", "HSB ", {0, 0, 0}),
       "Swatch 1 (\"Hue\") has the color model 'HSB '; only RGB, CMYK, Gray and LAB are read"},
      {"not a number", AseHeader(2).bytes + AseColour("ok", "Gray", {0}) + AseColour("", "RGB ", {0, nan, 0}),
       "Swatch 2 has a value that is not a number"},
      {"infinity", AseHeader(1).bytes + AseColour("inf", "Gray", {std::numeric_limits<float>::infinity()}),
       "Swatch 1 (\"inf\") has a value that is not a number"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TPaletteImport read = ReadAsePalette(row.bytes);
    EXPECT_EQ(read.error, row.error);
    EXPECT_TRUE(read.entries.empty());
    EXPECT_EQ(read.total, 0u);
  }
  // The size limit is checked before any parsing: kExchangeReadLimit + 1 zero bytes fail on size,
  // not on the missing "ASEF".
  EXPECT_EQ(ReadExchangePalette(PaletteFormat::Ase, std::string(kExchangeReadLimit + 1, '\0')).error,
            "The file is larger than 4 MiB, too large for a palette");
}

TEST(PaletteExchange, AseWriterAndRoundTrip) {
  // One entry: header, block type and length, name "Ré" in UTF-16BE with its
  // zero unit, "RGB ", three floats, kind normal.
  const std::string one = FormatAsePalette(Entries({{0x0000FF, "R\xC3\xA9"}}));
  const std::string expected = AseHeader(1)
                                   .u16(0x0001)
                                   .u32(2 + 6 + 4 + 12 + 2)
                                   .u16(3)
                                   .u16('R')
                                   .u16(0xE9)
                                   .u16(0)
                                   .raw("RGB ")
                                   .f32(1)
                                   .f32(0)
                                   .f32(0)
                                   .u16(2)
                                   .bytes;
  EXPECT_EQ(one, expected);

  // Every 8-bit value and a name outside the basic plane come back unchanged.
  std::vector<TPaletteEntry> entries;
  // Stepping by 17 gives 0, 17, ... 255, which is exactly the 16 entries a reader keeps. The emoji
  // needs a surrogate pair in UTF-16.
  for (int v = 0; v < 256; v += 17)
    entries.push_back({RGBToColor(v, 255 - v, v / 2), "\xF0\x9F\x8E\xA8 " + std::to_string(v)});
  // Each grey level goes out as a float and must round back to the same byte.
  for (int v = 0; v < 256; ++v) {
    const TPaletteImport back = ReadAsePalette(FormatAsePalette(Entries({{RGBToColor(v, v, v), ""}})));
    ASSERT_EQ(back.entries.at(0).color, RGBToColor(v, v, v)) << v;
  }
  EXPECT_EQ(ReadAsePalette(FormatAsePalette(entries)).entries, entries);
}

TEST(PaletteExchange, SlotsLoadAndSaveOtherFormats) {
  TempDir dir;
  TPaletteSlots palette;
  // A system colour stored in a slot is written as SlotShownColor's value, named with that
  // colour's HTML code.
  palette.store(2, static_cast<TColor>(0xFF000005));  // a system colour: exported as it shows

  // Saved as a GIMP palette: names for every slot, the file's stem as title.
  const fs::path gpl = dir.path() / "warm.gpl";
  // A slot without a name is written with its HTML code as the name, and mpalette() then holds the
  // saved file's name.
  ASSERT_EQ(palette.save(gpl, PaletteFormat::Gpl), "");
  EXPECT_EQ(palette.mpalette(), "warm.gpl");
  const std::string text = ReadAll(gpl);
  EXPECT_TRUE(text.starts_with(
      "GIMP Palette\nName: warm\nColumns: 8\n#\n  0  66  66\t#004242\n  0  98  98\t#006262\n"))
      << text;
  const TColor window = SlotShownColor(static_cast<TColor>(0xFF000005));
  EXPECT_NE(text.find(HtmlCodeName(window)), std::string::npos);

  // A longer file fills all slots, keeps its names and says what was left out.
  const fs::path many = dir.path() / "many.gpl";
  WriteAll(many, Gpl(20));
  // Twenty colours fill all 16 slots, and the notice matches LeftOutNotice(20).
  TPaletteLoad load = palette.load(many, PaletteFormat::Gpl);
  EXPECT_EQ(load.error, "");
  EXPECT_EQ(load.notice, LeftOutNotice(20));
  EXPECT_EQ(palette.color(15), RGBToColor(15, 0, 0));
  EXPECT_EQ(palette.name(15), "c15");
  EXPECT_EQ(palette.mpalette(), "many.gpl");

  // Names go round through a swatch file; a changed slot loses its name.
  palette.store(1, 0x00ABCDEF);
  EXPECT_EQ(palette.name(1), "");
  palette.store(0, palette.color(0));
  EXPECT_EQ(palette.name(0), "c0");
  const fs::path ase = dir.path() / "warm.ase";
  ASSERT_EQ(palette.save(ase, PaletteFormat::Ase), "");
  TPaletteSlots other;
  load = other.load(ase, PaletteFormat::Ase);
  EXPECT_EQ(load.error, "");
  EXPECT_EQ(load.notice, "");
  EXPECT_EQ(other.colors(), palette.colors());
  EXPECT_EQ(other.name(0), "c0");
  // Slot 1 had no name, so the save wrote "#EFCDAB", and reading the file back makes that a real
  // name. Red is the low byte of 0x00ABCDEF.
  EXPECT_EQ(other.name(1), "#EFCDAB");

  // A shorter file fills the first slots only; loading the program's own
  // format, which has no names, clears them.
  WriteAll(many, Gpl(3));
  ASSERT_EQ(other.load(many, PaletteFormat::Gpl).error, "");
  // Slots beyond the file's three entries keep their colours and names, so slot 3 still has "c3"
  // from the swatch file.
  EXPECT_EQ(other.color(3), palette.color(3));
  EXPECT_EQ(other.name(3), "c3");
  const fs::path plt = dir.path() / "own.plt";
  ASSERT_EQ(other.save(plt), "");
  // The program's own format carries no names, so loading it clears every slot's name.
  ASSERT_EQ(other.load(plt, PaletteFormat::Plt).error, "");
  EXPECT_EQ(other.name(3), "");

  // Errors change nothing: not the slots, not the name.
  const TPaletteColors before = other.colors();
  const fs::path big = dir.path() / "big.ase";
  WriteAll(big, "");
  // resize_file gives a file of kExchangeReadLimit + 1 bytes without writing them, enough to trip
  // the size limit.
  fs::resize_file(big, kExchangeReadLimit + 1);
  struct Row {
    const char* name;
    fs::path file;
    PaletteFormat format;
    std::string error;
  };
  WriteAll(dir.path() / "bad.gpl", "GIMP Palette\n1 2 3\nzz\n");
  const Row rows[] = {
      {"too large", big, PaletteFormat::Ase, "The file is larger than 4 MiB, too large for a palette"},
      {"missing", dir.path() / "none.ase", PaletteFormat::Ase,
       "Cannot open file \"" + (dir.path() / "none.ase").string() + "\". No such file or directory"},
      {"bad line after a good one", dir.path() / "bad.gpl", PaletteFormat::Gpl,
       "Line 3 of the GIMP palette is not a color (three numbers from 0 to 255, then a name): 'zz'"},
      {"a GIMP palette read as swatches", many, PaletteFormat::Ase,
       "This is not an Adobe Swatch Exchange file: it does not begin with \"ASEF\""},
  };
  // After each failed load, the colours still equal the snapshot and mpalette() still names the
  // last file that loaded.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(other.load(row.file, row.format).error, row.error);
    EXPECT_EQ(other.colors(), before);
    EXPECT_EQ(other.mpalette(), "own.plt");
  }
}

}  // namespace
