#include "app/VersionCheck.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace versioncheck {

namespace {

// Decimal with an optional sign, within 32 bits; anything else is 0.
int IntegerOr0(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return 0;
  }
  if (text.empty()) return 0;
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return 0;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Index of the first "CONTENT=" with letter case ignored, or npos.
std::size_t FindContent(std::string_view line) {
  constexpr std::string_view kContent = "CONTENT=";
  if (line.size() < kContent.size()) return std::string_view::npos;
  for (std::size_t i = 0; i + kContent.size() <= line.size(); ++i) {
    std::size_t k = 0;
    while (k < kContent.size() && AsciiUpper(line[i + k]) == kContent[k]) ++k;
    if (k == kContent.size()) return i;
  }
  return std::string_view::npos;
}

// Byte index of the `chars`-th character from `from` (UTF-8), or the end.
std::size_t AdvanceChars(std::string_view text, std::size_t from, std::size_t chars) {
  std::size_t i = from;
  while (i < text.size() && chars > 0) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    --chars;
  }
  return i;
}

}  // namespace

std::string BodyText(std::string_view body) {
  std::string text;
  text.reserve(body.size());
  for (std::size_t at = 0; at < body.size(); at += kReadBlock) {
    const std::string_view block = body.substr(at, kReadBlock);
    text.append(block.substr(0, block.find('\0')));
  }
  return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string KeyValue(const std::vector<std::string>& lines, std::string_view key) {
  const std::string* found = nullptr;
  for (const auto& line : lines)
    if (line.find(key) != std::string::npos) found = &line;
  if (found == nullptr) return {};
  const std::string_view line = *found;
  // Positions counted from 1: p is where "CONTENT=" starts, or 0 without
  // one; the value starts at p + 9, one past the opening quote. A line
  // without "CONTENT=" so reads from its ninth character.
  const std::size_t content = FindContent(line);
  const std::size_t start =
      content == std::string_view::npos ? AdvanceChars(line, 0, 8) : AdvanceChars(line, content, 9);
  if (start >= line.size()) return {};
  // The closing quote must lie within the 255 characters from the start.
  const std::size_t windowEnd = AdvanceChars(line, start, 255);
  const std::size_t quote = line.substr(start, windowEnd - start).find('"');
  if (quote == std::string_view::npos) return {};
  return std::string(line.substr(start, quote));
}

int MajorVersion(std::string_view version) {
  const std::size_t dot = version.find('.');
  if (dot == std::string_view::npos) return 0;
  return IntegerOr0(version.substr(0, dot));
}

int MinorVersion(std::string_view version) {
  const std::size_t dot = version.find('.');
  if (dot == std::string_view::npos) return IntegerOr0(version);
  return IntegerOr0(version.substr(dot + 1));
}

Verdict Compare(std::string_view running, std::string_view online) {
  const int a = MajorVersion(running), b = MinorVersion(running);
  const int c = MajorVersion(online), d = MinorVersion(online);
  if (a < c) return Verdict::MajorUpgrade;
  if (a == c && b < d) return Verdict::MinorUpgrade;
  return Verdict::UpToDate;
}

std::string NewsText(const std::vector<std::string>& lines) {
  std::string news;
  for (char digit = '1'; digit <= '4'; ++digit) {
    news += KeyValue(lines, std::string("whatsnew") + digit);
    news += "\r\n";
  }
  return news;
}

std::string_view VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::MajorUpgrade:
      return "Major upgrade found";
    case Verdict::MinorUpgrade:
      return "Minor upgrade found";
    case Verdict::UpToDate:
      break;
  }
  return "You are already using the latest version.";
}

CheckOutcome Evaluate(std::string_view body, std::string_view runningVersion) {
  const std::vector<std::string> lines = SplitLines(BodyText(body));
  CheckOutcome outcome;
  outcome.onlineVersion = KeyValue(lines, "Version");
  if (outcome.onlineVersion.empty()) throw std::runtime_error("incorrect data found");
  outcome.verdict = Compare(runningVersion, outcome.onlineVersion);
  outcome.news = NewsText(lines);
  return outcome;
}

std::string VersionFileUrl(std::string_view base) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  return std::string(base) + std::string(kVersionFilePath);
}

}  // namespace versioncheck
