// The version file: key lookup, major and minor numbers, the verdict and the
// news lines.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/VersionCheck.h"

using namespace versioncheck;

namespace {

// The line has no break at its end, because these tests pass lines that are already split.
std::string Meta(const std::string& key, const std::string& value) {
  return "<meta name=\"" + key + "\" content=\"" + value + "\">";
}

TEST(VersionFile, SplitsAtEveryKindOfLineBreak) {
  // CR LF, LF and CR each end a line; LF followed by CR is two breaks with an empty line between
  // them; a final break adds no empty last line.
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\n\rb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
}

// The rows pin the lookup: the last matching line wins, and a key found inside another line's text
// matches too. CONTENT= is found in any letter case while the key is not. One character after
// CONTENT= is skipped, and the value ends at a closing quote within a 255-character window.
TEST(VersionFile, KeyLookup) {
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    const char* key;
    const char* value;
  };
  const std::string longValue(254, 'x');
  const std::string tooLong(255, 'x');
  const Row rows[] = {
      {"meta element", {Meta("Version", "3.4")}, "Version", "3.4"},
      {"absent key", {Meta("Version", "3.4")}, "whatsnew1", ""},
      {"later line wins", {Meta("Version", "3.4"), Meta("Version", "5.1")}, "Version", "5.1"},
      {"key inside a news text is a candidate too",
       {Meta("Version", "3.4"), Meta("whatsnew1", "New Version dialog")},
       "Version",
       "New Version dialog"},
      {"CONTENT= in lower case", {"Version content=\"3.4\""}, "Version", "3.4"},
      {"CONTENT= in mixed case", {"Version CoNtEnT=\"7.2\" trailing"}, "Version", "7.2"},
      {"key keeps its letter case", {Meta("version", "3.4")}, "Version", ""},
      {"first CONTENT= counts", {"Version content=\"1.1\" content=\"2.2\""}, "Version", "1.1"},
      {"character after CONTENT= is skipped whatever it is", {"Version content=x3.4\""}, "Version", "3.4"},
      {"no closing quote", {"Version content=\"3.4"}, "Version", ""},
      {"quote at the last place of the window",
       {"Version content=\"" + longValue + "\""},
       "Version",
       longValue.c_str()},
      {"quote past the window", {"Version content=\"" + tooLong + "\""}, "Version", ""},
      {"empty value", {"Version content=\"\""}, "Version", ""},
      {"value ends at CONTENT=", {"Version content="}, "Version", ""},
      // Without "CONTENT=" the value is read from the line's ninth character.
      {"no CONTENT= reads from the ninth character", {"Version=4.5\" here"}, "Version", "4.5"},
      {"no CONTENT=, quote at the ninth character", {"Version:\"4.5\""}, "Version", ""},
      {"multi-byte letters count as one character",
       {"Version content=\"\xC3\xA9t\xC3\xA9\""},
       "Version",
       "\xC3\xA9t\xC3\xA9"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(KeyValue(row.lines, row.key), row.value);
  }
}

TEST(VersionFile, WindowCountsCharactersNotBytes) {
  std::string value;
  // 254 two-byte characters plus the quote fit the 255-character window; one more character pushes
  // the quote out, and the value is empty.
  for (int i = 0; i < 254; ++i) value += "\xC3\xA9";  // 254 characters, 508 bytes
  EXPECT_EQ(KeyValue({"Version content=\"" + value + "\""}, "Version"), value);
  EXPECT_EQ(KeyValue({"Version content=\"" + value + "\xC3\xA9\""}, "Version"), "");
}

TEST(VersionNumbers, MajorAndMinor) {
  struct Row {
    const char* text;
    int major, minor;
  };
  // The part before the first dot gives the major and the part after it the minor, each 0 unless
  // it reads whole as a signed decimal int. 3.4.1 gives minor 0 because 4.1 is not an integer,
  // spaces and 0x10 give 0, and 99999999999 overflows to 0. With no dot, 4 is the minor and the
  // major is 0.
  const Row rows[] = {
      {"3.4", 3, 4},   {"3.10", 3, 10}, {"3.4.1", 3, 0}, {"4", 0, 4},      {"", 0, 0},
      {".5", 0, 5},    {"7.", 7, 0},    {"a.b", 0, 0},   {"-1.2", -1, 2},  {"+2.+3", 2, 3},
      {"+-2.1", 0, 1}, {" 3.4", 0, 4},  {"3.4 ", 3, 0},  {"0x10.2", 0, 2}, {"99999999999.1", 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(MajorVersion(row.text), row.major);
    EXPECT_EQ(MinorVersion(row.text), row.minor);
  }
}

// A higher major means a major upgrade, and a higher minor under the same major means a minor one;
// anything else is up to date. So 2.99 against 3.4 is not newer, and 4 against 3.4 reads as major
// 0.
TEST(VersionCompare, Verdicts) {
  struct Row {
    const char* running;
    const char* online;
    Verdict verdict;
  };
  const Row rows[] = {
      {"3.4", "4.0", Verdict::MajorUpgrade}, {"3.4", "3.10", Verdict::MinorUpgrade},
      {"3.4", "3.4", Verdict::UpToDate},     {"3.4", "2.9", Verdict::UpToDate},
      {"3.4", "3.3", Verdict::UpToDate},     {"3.3", "3.4.1", Verdict::UpToDate},
      {"3.4", "4", Verdict::UpToDate},       {"3.4", "2.99", Verdict::UpToDate},
      {"1.0", "1.1", Verdict::MinorUpgrade},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.running) + " against " + row.online);
    EXPECT_EQ(Compare(row.running, row.online), row.verdict);
  }
  EXPECT_EQ(VerdictText(Verdict::MajorUpgrade), "Major upgrade found");
  EXPECT_EQ(VerdictText(Verdict::MinorUpgrade), "Minor upgrade found");
  EXPECT_EQ(VerdictText(Verdict::UpToDate), "You are already using the latest version.");
}

TEST(VersionFile, NewsAlwaysHoldsFourLineBreaks) {
  // Each of whatsnew1 to whatsnew4 gives one line ending in CRLF, in key order whatever the file's
  // order, and an absent key leaves an empty line.
  EXPECT_EQ(NewsText({Meta("whatsnew2", "Faster grab")}), "\r\nFaster grab\r\n\r\n\r\n");
  EXPECT_EQ(NewsText({Meta("whatsnew1", "a"), Meta("whatsnew4", "d"), Meta("whatsnew3", "c")}),
            "a\r\n\r\nc\r\nd\r\n");
  EXPECT_EQ(NewsText({}), "\r\n\r\n\r\n\r\n");
}

TEST(VersionFile, ZeroByteDropsTheRestOfItsBlock) {
  // A zero byte drops only the rest of its kReadBlock-sized block: 10 a's survive from the first
  // block, and the next block, tail, is still read.
  std::string body(kReadBlock, 'a');
  body[10] = '\0';
  body += "tail";
  EXPECT_EQ(BodyText(body), std::string(10, 'a') + "tail");
  EXPECT_EQ(BodyText(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(BodyText(std::string(2 * kReadBlock, 'b')).size(), 2 * kReadBlock);
}

TEST(VersionFile, EvaluateWholeFile) {
  const std::string body = "<html>\r\n" + Meta("Version", "3.10") + "\r\n" + Meta("whatsnew1", "Names") +
                           "\n" + Meta("whatsnew3", "Palette") + "\r</html>";
  const CheckOutcome outcome = Evaluate(body, "3.4");
  EXPECT_EQ(outcome.onlineVersion, "3.10");
  EXPECT_EQ(outcome.verdict, Verdict::MinorUpgrade);
  EXPECT_EQ(outcome.news, "Names\r\n\r\nPalette\r\n\r\n");

  // An empty body, no Version key or an empty Version value makes Evaluate throw.
  for (const char* bad : {"", "<html>no version here</html>", "Version content=\"\""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Evaluate(bad, "3.4"), std::runtime_error);
  }
}

TEST(VersionFile, AddressBelowTheBase) {
  EXPECT_EQ(VersionFileUrl("https://example.test/"), "https://example.test/version/tintwright.txt");
  EXPECT_EQ(VersionFileUrl("http://127.0.0.1:8080"), "http://127.0.0.1:8080/version/tintwright.txt");
  // Trailing slashes on the base collapse to one before version/tintwright.txt is appended, and a
  // slash is added when the base has none.
  EXPECT_EQ(VersionFileUrl("http://host/sub//"), "http://host/sub/version/tintwright.txt");
}

}  // namespace
