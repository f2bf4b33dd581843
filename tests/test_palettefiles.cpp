// Palette files on disk through platform/PaletteFiles: what a save writes
// and names, that a failed save never destroys the old file, that a load
// reads only a file's beginning, and the errors naming the file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/PaletteFiles.h"
#include "state/PaletteFile.h"
#include "tests/FileSupport.h"

namespace fs = std::filesystem;

namespace {

using file_test::ReadAll;
using file_test::WriteAll;

using file_test::TempDir;

TEST(PaletteFiles, SaveAndLoadThroughFiles) {
  TempDir dir;
  TPaletteSlots palette;
  palette.store(0, 0x000000FF);
  palette.store(1, 0x1FFFFFFF);
  fs::create_directory(dir.path() / "sub");
  const fs::path file = dir.path() / "sub" / "warm.plt";
  ASSERT_EQ(platform::SavePalette(palette, file), "");
  EXPECT_EQ(palette.mpalette(), "warm.plt");
  EXPECT_EQ(ReadAll(file), FormatPaletteFile(palette.colors()));
  EXPECT_EQ(ReadAll(file).substr(0, 15), "clRed\r\nclNone\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "sub"), fs::directory_iterator()), 1);

  TPaletteSlots other;
  ASSERT_EQ(platform::LoadPalette(other, file).error, "");
  EXPECT_EQ(other.colors(), palette.colors());
  EXPECT_EQ(other.mpalette(), "warm.plt");

  // Errors name the file and the reason, and change neither slots nor name.
  const TPaletteColors before = other.colors();
  EXPECT_EQ(platform::LoadPalette(other, dir.path() / "missing.plt").error,
            "Cannot open file \"" + (dir.path() / "missing.plt").string() + "\". No such file or directory");
  EXPECT_EQ(platform::SavePalette(other, dir.path() / "nowhere" / "x.plt"),
            "Cannot create file \"" + (dir.path() / "nowhere" / "x.plt").string() +
                "\". No such file or directory");
  EXPECT_EQ(other.colors(), before);
  EXPECT_EQ(other.mpalette(), "warm.plt");
}

TEST(PaletteFiles, FailedSaveKeepsTheOldFile) {
  TempDir dir;
  const fs::path file = dir.path() / "keep.plt";
  const std::string old = FormatPaletteFile(TPaletteSlots::kDefaultColors);
  WriteAll(file, old);
  TPaletteSlots palette;
  palette.restore(TPaletteSlots::kDefaultColors, "keep.plt");
  palette.store(3, 0x00FF0080);
  ASSERT_TRUE(palette.mpalettechanged());

  // Files may grow to 100 bytes only: the write fails part way (also as root).
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string error = platform::SavePalette(palette, file);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(error, "Cannot create file \"" + file.string() + "\". File too large");
  EXPECT_EQ(ReadAll(file), old);
  EXPECT_TRUE(palette.mpalettechanged());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no leftovers
}

TEST(PaletteFiles, HugeFileFailsFromItsBeginning) {
  TempDir dir;
  const fs::path file = dir.path() / "huge.plt";
  WriteAll(file, "");
  fs::resize_file(file, std::uintmax_t{1} << 32);  // 4 GiB of zero bytes, sparse
  TPaletteSlots palette;
  const std::string error = platform::LoadPalette(palette, file).error;
  EXPECT_EQ(error, "'" + std::string(64, '?') + "\u2026' is not a valid integer value");
  EXPECT_EQ(palette.colors(), TPaletteSlots::kDefaultColors);
  EXPECT_EQ(palette.mpalette(), "");
}

// The other formats through files: the file's stem is the palette's title,
// its name the palette's name; a file too large is refused from what a load
// reads, and no error changes the slots or the name.
TEST(PaletteFiles, OtherFormatsThroughFiles) {
  TempDir dir;
  TPaletteSlots palette;
  palette.store(0, 0x000000FF);
  const fs::path gpl = dir.path() / "warm.gpl";
  ASSERT_EQ(platform::SavePalette(palette, gpl, PaletteFormat::Gpl), "");
  EXPECT_EQ(palette.mpalette(), "warm.gpl");
  EXPECT_EQ(ReadAll(gpl), palette.save(PaletteFormat::Gpl, "warm"));
  EXPECT_TRUE(ReadAll(gpl).starts_with("GIMP Palette\nName: warm\n"));
  const fs::path ase = dir.path() / "cool.ase";
  ASSERT_EQ(platform::SavePalette(palette, ase, PaletteFormat::Ase), "");
  EXPECT_EQ(ReadAll(ase), palette.save(PaletteFormat::Ase, "cool"));

  TPaletteSlots other;
  const TPaletteLoad load = platform::LoadPalette(other, gpl, PaletteFormat::Gpl);
  EXPECT_EQ(load.error, "");
  EXPECT_EQ(load.notice, "");
  EXPECT_EQ(other.colors(), palette.colors());
  EXPECT_EQ(other.name(0), "#FF0000");
  EXPECT_EQ(other.mpalette(), "warm.gpl");

  const fs::path big = dir.path() / "big.ase";
  WriteAll(big, "");
  fs::resize_file(big, kExchangeReadLimit + 1);
  struct Row {
    const char* name;
    fs::path file;
    PaletteFormat format;
    std::string error;
  };
  const Row rows[] = {
      {"too large", big, PaletteFormat::Ase, "The file is larger than 4 MiB, too large for a palette"},
      {"missing", dir.path() / "none.ase", PaletteFormat::Ase,
       "Cannot open file \"" + (dir.path() / "none.ase").string() + "\". No such file or directory"},
      {"a GIMP palette read as swatches", gpl, PaletteFormat::Ase,
       "This is not an Adobe Swatch Exchange file: it does not begin with \"ASEF\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::LoadPalette(other, row.file, row.format).error, row.error);
    EXPECT_EQ(other.colors(), palette.colors());
    EXPECT_EQ(other.mpalette(), "warm.gpl");
  }
  EXPECT_EQ(platform::SavePalette(other, dir.path() / "nowhere" / "x.ase", PaletteFormat::Ase),
            "Cannot create file \"" + (dir.path() / "nowhere" / "x.ase").string() +
                "\". No such file or directory");
  EXPECT_EQ(other.mpalette(), "warm.gpl");
}

}  // namespace
