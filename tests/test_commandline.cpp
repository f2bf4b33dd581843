#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

TEST(IsHexParam, AcceptsOnlyHexDigitsAndHash) {
  struct Row {
    const char* text;
    bool expected;
  };
  const Row rows[] = {
      {"", true},        {"FF8000", true},  {"#ff8000", true},
      {"FF#800", true},  {"##", true},      {"0123456789abcdefABCDEF", true},
      {"FF80ZZ", false}, {"FF 800", false}, {"0xFF8000", false},
      {"-12", false},    {"/multi", false}, {"ff8000\n", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("text \"") + row.text + "\"");
    EXPECT_EQ(IsHexParam(row.text), row.expected);
  }
  // A non-ASCII byte (UTF-8 lead byte, negative as char) is no hex digit.
  EXPECT_FALSE(IsHexParam("FF\xC3\x84"));
}

TEST(ParseCommandLine, SwitchesAndColourArgument) {
  struct Row {
    const char* name;
    std::vector<std::string> args;  // without the program path
    bool singleInstance, allowClose, startHidden, noTray;
    std::string colorArg;
  };
  const Row rows[] = {
      {"no arguments", {}, true, false, false, false, ""},
      {"multi", {"/multi"}, false, false, false, false, ""},
      {"MULTI upper case", {"/MULTI"}, false, false, false, false, ""},
      {"Multi mixed case", {"/Multi"}, false, false, false, false, ""},
      {"multi=1 is no switch", {"/multi=1"}, true, false, false, false, ""},
      {"multi:1 is no switch", {"/multi:1"}, true, false, false, false, ""},
      {"dash multi is no switch", {"-multi"}, true, false, false, false, ""},
      {"allowclose", {"/allowclose"}, true, true, false, false, ""},
      {"autostart", {"/AutoStart"}, true, false, true, false, ""},
      {"notray", {"/notray"}, false, true, false, true, ""},
      {"notray cancels autostart", {"/notray", "/autostart"}, false, true, false, true, ""},
      {"autostart before notray", {"/autostart", "/NOTRAY"}, false, true, false, true, ""},
      {"all switches", {"/multi", "/allowclose", "/autostart"}, false, true, true, false, ""},
      {"colour", {"FF8000"}, true, false, false, false, "FF8000"},
      {"colour with hash", {"#FF8000"}, true, false, false, false, "#FF8000"},
      {"last colour wins", {"12", "FF8000"}, true, false, false, false, "FF8000"},
      {"short last colour wins", {"FF8000", "12"}, true, false, false, false, "12"},
      {"non-hex ignored", {"FF80ZZ"}, true, false, false, false, ""},
      {"non-hex after colour keeps it", {"ABCDE", "FF80ZZ"}, true, false, false, false, "ABCDE"},
      {"hash inside kept as given", {"FF#800"}, true, false, false, false, "FF#800"},
      {"colour beside switches", {"/multi", "abcdef", "/allowclose"}, false, true, false, false, "abcdef"},
      {"empty argument replaces colour", {"FF8000", ""}, true, false, false, false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args{"/usr/bin/tintwright"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const StartOptions o = ParseCommandLine(args);
    EXPECT_EQ(o.singleInstance, row.singleInstance);
    EXPECT_EQ(o.allowClose, row.allowClose);
    EXPECT_EQ(o.startHidden, row.startHidden);
    EXPECT_EQ(o.noTray, row.noTray);
    EXPECT_EQ(o.colorArg, row.colorArg);
  }
}

TEST(ParseCommandLine, ProgramPathIsReadToo) {
  // Index 0 is not skipped: a program path that happens to be hex, or to be a
  // switch, counts like any other argument.
  EXPECT_EQ(ParseCommandLine({"abc123"}).colorArg, "abc123");
  EXPECT_FALSE(ParseCommandLine({"/multi"}).singleInstance);
  EXPECT_EQ(ParseCommandLine({"abc123", "FF8000"}).colorArg, "FF8000");
  EXPECT_EQ(ParseCommandLine({}).colorArg, "");
}

}  // namespace
