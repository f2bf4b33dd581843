// Palette files and the palette slots: the writer to the byte, the reader's
// rules and errors, and saving that never destroys the old file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/PaletteFile.h"
#include "state/PaletteSlots.h"
#include "tests/FileSupport.h"

namespace fs = std::filesystem;

namespace {

// Every slot is filled with this value before a read, so a slot that still holds it afterwards is
// one the read never wrote; no row expects it as a read result.
constexpr TColor kUntouched = 0x00ABCDEF;

// Each line is followed by `end`, the last one included, so Lines({"a", "b"}) gives "a\r\nb\r\n";
// pass "\n" or "\r" for other endings.
std::string Lines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const auto& l : lines) text += l + end;
  return text;
}

// Joins `times` copies of `line` with nothing between them; a count of zero or less gives an empty
// string.
std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// ASCII text as UTF-16 with its byte-order mark.
std::string Utf16(const std::string& ascii, bool bigEndian) {
  // The mark comes first; then each ASCII byte becomes two bytes, the zero byte leading for
  // big-endian and trailing for little-endian, so "A" big-endian is FE FF 00 41.
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

using file_test::ReadAll;
using file_test::WriteAll;

// mkdtemp replaces the trailing X's to create a new directory of its own; the destructor removes
// it with everything written inside, so each test starts and ends with nothing left behind.
class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/tw-palette-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Each row is checked both ways: the colour must format to exactly that text, and the text must
// parse back to the same colour. Named colours, clNone, clDefault and named system colours become
// identifiers; anything else becomes $ and eight upper-case hex digits, as the unnamed system
// index 0xFF000019 shows.
TEST(PaletteFile, WriterNamesTableColoursAndHexesTheRest) {
  struct Row {
    const char* name;
    TColor colour;
    const char* text;
  };
  const Row rows[] = {
      {"pure red", 0x000000FF, "clRed"},
      {"black", 0x00000000, "clBlack"},
      {"white", 0x00FFFFFF, "clWhite"},
      {"money green", 0x00C0DCC0, "clMoneyGreen"},
      {"plain colour", 0x00FF0080, "$00FF0080"},
      {"upper-case hex digits", 0x00726853, "$00726853"},
      {"none", 0x1FFFFFFF, "clNone"},
      {"default", 0x20000000, "clDefault"},
      {"system colour", static_cast<TColor>(0xFF00000F), "clBtnFace"},
      {"last system colour", static_cast<TColor>(0xFF00001E), "clMenuBar"},
      {"system index without a name", static_cast<TColor>(0xFF000019), "$FF000019"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ColorToIdentText(row.colour), row.text);
    EXPECT_EQ(IdentTextToColor(row.text), row.colour);  // and read back
  }
}

// Sixteen colours of nine characters, each followed by CR LF, give 16 × 11 = 176 bytes; the second
// check pins every byte.
TEST(PaletteFile, DefaultPaletteIs176Bytes) {
  const std::string text = FormatPaletteFile(TPaletteSlots::kDefaultColors);
  EXPECT_EQ(text.size(), 176u);
  EXPECT_EQ(text, Lines({"$00424200", "$00626200", "$00726853", "$00807F6E", "$00968983", "$0099A38D",
                         "$00D6EAF0", "$00E6F5FD", "$0016CAF4", "$002774F0", "$00424CEB", "$007B39CC",
                         "$00EB5794", "$00E78C31", "$00AAB220", "$0078C850"}));
}

// Each row reads raw bytes into sixteen slots and checks the error text and every slot. A bad or
// missing line among the first six is an error naming the line or the count read, with the earlier
// lines already stored. The eighth-line row shows a bad line after good ones ending the read
// quietly. Hex may use all 32 bits and wraps into negative values, while decimal must fit a signed
// 32-bit integer. Quoted text is cut to 64 characters plus an ellipsis, and bytes that are not
// printable show as '?'.
TEST(PaletteFile, ReaderRulesAndErrors) {
  // tail12 makes four meaningful lines up to sixteen; red4 then expects four red slots and twelve
  // black ones, all read, none untouched.
  const std::string tail12 = Repeat("clBlack\r\n", 12);
  const std::vector<TColor> red4 = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  struct Row {
    const char* name;
    std::string bytes;
    std::string error;             // empty when the read succeeds
    std::vector<TColor> expected;  // the first slots after the read; the rest stay untouched
  };
  const Row rows[] = {
      {"identifier in any case, $, decimal, leading space",
       Lines({"CLRED", "$ff", "255", " $0000FF"}) + tail12, "", red4},
      {"trailing space is an error",
       Lines({"255 "}) + Repeat("clRed\r\n", 15),
       "'255 ' is not a valid integer value",
       {}},
      {"LF endings", Repeat("clRed\n", 4) + Repeat("0\n", 12), "", red4},
      {"CR endings", Repeat("clRed\r", 4) + Repeat("0\r", 12), "", red4},
      {"no line end after the last line", Repeat("clRed\r\n", 4) + Repeat("0\r\n", 11) + "0", "", red4},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + Repeat("clRed\r\n", 4) + tail12, "", red4},
      {"UTF-16 LE byte-order mark", Utf16(Repeat("clRed\r\n", 4) + tail12, false), "", red4},
      {"UTF-16 BE byte-order mark", Utf16(Repeat("$FF\n", 4) + Repeat("0\n", 12), true), "", red4},
      {"every prefix and sign",
       Lines({"x1F", "X1f", "0x1F", "0X1f", "+$1F", "-1", "   31", "-$1"}),
       "",
       {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, -1, 0x1F, -1}},
      {"hex takes all 32 bits",
       Lines({"$FFFFFFFF", "-2147483648", "2147483647", "$80000000", "0", "0"}),
       "",
       {-1, INT32_MIN, INT32_MAX, INT32_MIN, 0, 0}},
      {"hex beyond 32 bits", Lines({"$100000000"}), "'$100000000' is not a valid integer value", {}},
      {"decimal beyond 32 bits", Lines({"2147483648"}), "'2147483648' is not a valid integer value", {}},
      {"prefix without digits", Lines({"0x"}), "'0x' is not a valid integer value", {}},
      {"system colours and none by name",
       Lines({"clnone", "CLDEFAULT", "clBtnFace", "0", "0", "0"}),
       "",
       {0x1FFFFFFF, 0x20000000, static_cast<TColor>(0xFF00000F), 0, 0, 0}},
      {"six lines keep the rest", Repeat("clRed\r\n", 6), "", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"five lines", Repeat("clRed\r\n", 5), "List index out of bounds (5)", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"empty file", "", "List index out of bounds (0)", {}},
      {"bad first line", Lines({"abc"}) + Repeat("clRed\r\n", 15), "'abc' is not a valid integer value", {}},
      {"bad third line",
       Lines({"clRed", "clRed", "clRed?"}),
       "'clRed?' is not a valid integer value",
       {0xFF, 0xFF}},
      {"empty line", Lines({"clRed", ""}), "'' is not a valid integer value", {0xFF}},
      {"bad eighth line ends quietly",
       Repeat("clRed\r\n", 7) + "junk\r\n" + Repeat("clRed\r\n", 8),
       "",
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"lines after the sixteenth are ignored", Repeat("clRed\r\n", 16) + "junk\r\n", "",
       std::vector<TColor>(16, 0xFF)},
      {"binary bytes are quoted readably",
       std::string("\0\x01\x7Fzz\r\n", 7),
       "'???zz' is not a valid integer value",
       {}},
      {"a long line is cut short",
       std::string(100, 'A'),
       "'" + std::string(64, 'A') + "\u2026' is not a valid integer value",
       {}},
      {"stray continuation bytes count as characters",
       std::string(300, '\xA3'),
       "'" + std::string(64, '?') + "\u2026' is not a valid integer value",
       {}},
      {"a character keeps its continuation bytes",
       "\xC3\xA9t\xC3\xA9",
       "'\xC3\xA9t\xC3\xA9' is not a valid integer value",
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh array per row, so one row's writes can't hide another row's untouched slots.
    TPaletteColors slots;
    slots.fill(kUntouched);
    const TPaletteRead read = ReadPaletteText(row.bytes, slots);
    EXPECT_EQ(read.error, row.error);
    // Slots are reported counting from 1.
    for (std::size_t i = 0; i < slots.size(); ++i)
      EXPECT_EQ(slots[i], i < row.expected.size() ? row.expected[i] : kUntouched) << "slot " << i + 1;
  }
}

// A save writes exactly FormatPaletteFile's bytes and names the palette after the file alone,
// without its directory; the directory count of one shows no temporary file stays beside it.
// Loading the file then restores both colours and name.
TEST(PaletteFile, SaveAndLoadThroughFiles) {
  TempDir dir;
  TPaletteSlots palette;
  palette.store(0, 0x000000FF);
  palette.store(1, 0x1FFFFFFF);
  fs::create_directory(dir.path() / "sub");
  const fs::path file = dir.path() / "sub" / "warm.plt";
  ASSERT_EQ(palette.save(file), "");
  EXPECT_EQ(palette.mpalette(), "warm.plt");
  EXPECT_EQ(ReadAll(file), FormatPaletteFile(palette.colors()));
  // The fifteen bytes are "clRed\r\n" (7) and "clNone\r\n" (8): the stored colours came out by
  // name.
  EXPECT_EQ(ReadAll(file).substr(0, 15), "clRed\r\nclNone\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "sub"), fs::directory_iterator()), 1);

  TPaletteSlots other;
  ASSERT_EQ(other.load(file), "");
  EXPECT_EQ(other.colors(), palette.colors());
  EXPECT_EQ(other.mpalette(), "warm.plt");

  // Errors name the file and the reason, and change neither slots nor name.
  const TPaletteColors before = other.colors();
  // Errors read 'Cannot open file' or 'Cannot create file', then the quoted path and the system's
  // message.
  EXPECT_EQ(other.load(dir.path() / "missing.plt"),
            "Cannot open file \"" + (dir.path() / "missing.plt").string() + "\". No such file or directory");
  EXPECT_EQ(other.save(dir.path() / "nowhere" / "x.plt"), "Cannot create file \"" +
                                                              (dir.path() / "nowhere" / "x.plt").string() +
                                                              "\". No such file or directory");
  EXPECT_EQ(other.colors(), before);
  EXPECT_EQ(other.mpalette(), "warm.plt");
}

// A save that fails part way must leave the old file byte for byte, keep the change mark, and
// leave no second file in the directory.
TEST(PaletteFile, FailedSaveKeepsTheOldFile) {
  TempDir dir;
  const fs::path file = dir.path() / "keep.plt";
  const std::string old = FormatPaletteFile(TPaletteSlots::kDefaultColors);
  WriteAll(file, old);
  TPaletteSlots palette;
  // restore gives the palette a name, so the differing colour stored in slot 3 sets the change
  // mark.
  palette.restore(TPaletteSlots::kDefaultColors, "keep.plt");
  palette.store(3, 0x00FF0080);
  ASSERT_TRUE(palette.mpalettechanged());

  // Files may grow to 100 bytes only: the write fails part way (also as root).
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG ("File too large") instead of
  // killing the process; the 176-byte palette can't fit in 100 bytes.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string error = palette.save(file);
  // Limit and handler go back right after the save, before any checks, so nothing else in the run
  // writes under them.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(error, "Cannot create file \"" + file.string() + "\". File too large");
  EXPECT_EQ(ReadAll(file), old);
  EXPECT_TRUE(palette.mpalettechanged());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no leftovers
}

// Four GiB of zero bytes: the first line is rejected, its zero bytes quoted as 64 '?' and an
// ellipsis, and the slots keep the defaults and the name stays empty.
TEST(PaletteFile, HugeFileFailsFromItsBeginning) {
  TempDir dir;
  const fs::path file = dir.path() / "huge.plt";
  WriteAll(file, "");
  fs::resize_file(file, std::uintmax_t{1} << 32);  // 4 GiB of zero bytes, sparse
  TPaletteSlots palette;
  const std::string error = palette.load(file);
  EXPECT_EQ(error, "'" + std::string(64, '?') + "\u2026' is not a valid integer value");
  EXPECT_EQ(palette.colors(), TPaletteSlots::kDefaultColors);
  EXPECT_EQ(palette.mpalette(), "");
}

// A store sets the mark only when the palette has a name and the colour differs from the slot's
// own. Once marked, nameToKeep is empty while mpalette still reports the name.
TEST(PaletteSlots, ChangeMarkAndKeptName) {
  TPaletteSlots palette;
  palette.store(0, 0x00123456);  // no palette name yet: never a mark
  EXPECT_FALSE(palette.mpalettechanged());
  EXPECT_EQ(palette.color(0), 0x00123456);

  palette.restore(TPaletteSlots::kDefaultColors, "warm.plt");
  palette.store(15, TPaletteSlots::kDefaultColors[15]);  // the colour it already has
  EXPECT_FALSE(palette.mpalettechanged());
  EXPECT_EQ(palette.nameToKeep(), "warm.plt");
  palette.store(15, 0x00000000);
  EXPECT_TRUE(palette.mpalettechanged());
  EXPECT_EQ(palette.nameToKeep(), "");  // a changed palette comes back unnamed
  EXPECT_EQ(palette.mpalette(), "warm.plt");
}

}  // namespace
