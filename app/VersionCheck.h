// Reading the version file that the maker's web site publishes, and comparing
// its version with the running one. Platform-free: the fetch itself lives in
// platform/Http.
//
// The file is text in lines. A key's value is taken from the last line that
// contains the key (letter case kept); in that line the value follows
// "CONTENT=" (letter case ignored) and its opening double quote, up to the
// closing double quote, for example
//   <meta name="Version" content="3.4">
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace versioncheck {

// Where the version file lies below the web site's address.
inline constexpr std::string_view kVersionFilePath = "/version/tintwright.txt";
// The maker's web site and support address. The web site is also where the
// version file lies unless the settings say otherwise (app/SettingsTable).
inline constexpr const char* kDefaultWebsite = "https://tintwright.github.io/";
inline constexpr const char* kSupportEmail = "support@tintwright.github.io";

// The body is read in blocks of this many bytes; a zero byte ends the text of
// its block.
inline constexpr std::size_t kReadBlock = 1025;

// The text of a response body: each block of kReadBlock bytes is cut at its
// first zero byte.
std::string BodyText(std::string_view body);

// Splits at CR LF, LF or CR. A final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// The value of `key` (see above); empty when no line has it or the closing
// quote is missing within 255 characters.
std::string KeyValue(const std::vector<std::string>& lines, std::string_view key);

// Major: the integer before the first "."; 0 when that is not an integer
// (so also when there is no "."). Minor: the integer after the first "." to
// the end, or the whole text when there is no "."; 0 when not an integer.
int MajorVersion(std::string_view version);
int MinorVersion(std::string_view version);

enum class Verdict { MajorUpgrade, MinorUpgrade, UpToDate };

// A lower online version also counts as up to date.
Verdict Compare(std::string_view running, std::string_view online);

// The four news lines "whatsnew1" .. "whatsnew4", each followed by CR LF; a
// missing key gives an empty line.
std::string NewsText(const std::vector<std::string>& lines);

// What the result dialog says for a verdict.
std::string_view VerdictText(Verdict verdict);

struct CheckOutcome {
  std::string onlineVersion;  // the "Version" value, never empty
  Verdict verdict = Verdict::UpToDate;
  std::string news;
};

// Reads a fetched version file. Throws std::runtime_error("incorrect data
// found") when it has no non-empty "Version" value.
CheckOutcome Evaluate(std::string_view body, std::string_view runningVersion);

// The version file's address below a base address (a trailing "/" of the base
// is dropped).
std::string VersionFileUrl(std::string_view base);

}  // namespace versioncheck
